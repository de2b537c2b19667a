#pragma once
// Voice files: the 256-byte image on disk, and the Save box.
#include "voice/voice_image.h"

enum { fileNameSize = 256 };  // a file's real name and its terminator
constexpr const char voiceFileExtension[] = ".p01";

// Reads the named file into image: 256 bytes, 0xFF for each byte past the
// file's end. A file that cannot be opened leaves image as it was.
void readVoiceFile(const char* fileName, VoiceImage image);

// The name box: asks for a name in the current directory until one is given
// that may be written (a plain name; an existing file only after Y), and
// stores the full file name. message, when not empty, stands in the box
// first. Returns false when the user gave up with Esc, which only mayGiveUp
// allows.
bool askVoiceFileName(const char* title, const char* message, bool mayGiveUp, char* fileName);

// The Save command; the display is in text mode. Asks again after a failed
// write, showing why; after a failure Esc ends it without saving.
void saveVoiceFile();
