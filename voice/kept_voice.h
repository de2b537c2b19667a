#pragma once
// The voice as it was last loaded from a file, fetched from the instrument,
// taken from the tone memory or written to a file; all zero, like the
// working voice, until one of them happens. Leaving loses an edit only when
// the working voice differs from it, and Compare and the list of differences
// set the working voice against it.
#include <string>

#include "voice/voice_image.h"

// The kept voice, its origin (noKeptVoice before any) and its file are the
// session's (voice/voice_session.h: keptVoice, keptVoiceOrigin, keptVoiceFile).
constexpr const char noKeptVoice[] = "the all-zero voice";

// image is now safe in the instrument (fetched) or its tone memory (taken).
void keepVoice(const VoiceImage image, const std::string& origin);
// image is as the voice file of that name holds it (loaded or saved).
void keepVoiceFile(const VoiceImage image, const std::string& fileName);
// The parameter bytes differ from the kept ones (header, checksum and end
// byte do not count: edits leave them as they are).
bool hasUnsavedChanges(const VoiceImage image);
