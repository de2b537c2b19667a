#pragma once
// Voice files: the 256-byte image on disk, and the Save box.

void saveVoiceFile();  // the Save command; the display is in text mode
