#pragma once
// The voice as it was last loaded from a file, fetched from the instrument or
// written to a file; all zero, like the working voice, until one of them
// happens. Leaving loses an edit only when the working voice differs from it.
#include "voice/voice_image.h"

extern VoiceImage keptVoice;

void keepVoice(const VoiceImage image);  // image is now safe in a file or the instrument
// The parameter bytes differ from the kept ones (header, checksum and end
// byte do not count: edits leave them as they are).
bool hasUnsavedChanges(const VoiceImage image);
