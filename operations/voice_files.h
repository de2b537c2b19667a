#pragma once
// Voice files: the 256-byte image on disk, and the Save box.
#include <functional>
#include <string>

#include "voice/voice_image.h"

enum { fileNameSize = 256 };  // a file's real name and its terminator
constexpr const char voiceFileExtension[] = ".p01";
// Asked before any file the user named is replaced.
constexpr const char overwriteQuestion[] = "File exists. Overwrite? (Y/N)";

// Why a name typed for a file cannot be a file of the current directory (one
// that would leave it, be hidden, or look like no name), or null: the one
// rule of every box that asks for a file's name.
const char* fileNameRefusal(const char* name);

// Reads the named file into image: 256 bytes, 0xFF for each byte past the
// file's end. A file that cannot be opened leaves image as it was (false).
bool readVoiceFile(const char* fileName, VoiceImage image);

// Writes image to the named file as a complete data set (see
// voice/voice_data_set.h: header, checksum and end byte made valid, the
// parameter bytes as they are) through the safe replacement of the platform,
// so an old file stays whole when anything fails; image itself is not
// changed. Every voice written to a file goes through here. False with a
// short reason ("Permission denied").
bool writeVoiceFile(const char* fileName, const VoiceImage image, std::string* reason);
// The same data set in a new file of the current directory, RESCUE1.p01,
// RESCUE2.p01, ... (the first free name; nothing is ever replaced), its name
// stored in fileName (fileNameSize bytes). False with the reason.
bool writeRescueFile(const VoiceImage image, char* fileName, std::string* reason);

// The name box: asks for a name in the current directory until one is given
// that may be written (a plain name, not hidden, not only blanks; an existing
// file only after Y; a refusal says what is refused), and stores the full
// file name: extension added to the name typed, and to "D10" when none is.
// offered stands in the entry first (console.h: conEditLine). message, when
// not empty, stands in the box first. Returns false when the user gave up
// with Esc, which only mayGiveUp allows.
bool askFileName(const char* title, const char* extension, const char* message, bool mayGiveUp, char* fileName,
                 const char* offered = "");
// The name box until a file is written: write(fileName, &reason) writes it;
// when it fails, the reason stands in the box with "(Esc: give up)" and the
// name is asked again. False when the box was left with Esc, which the first
// asking allows only when mayGiveUp; fileName holds the name written.
bool saveAskingName(const char* title, const char* extension, bool mayGiveUp, char* fileName,
                    const std::function<bool(const char* fileName, std::string* reason)>& write);
// The box for a voice file (.p01).
bool askVoiceFileName(const char* title, const char* message, bool mayGiveUp, char* fileName, const char* offered);

// The Save command; the display is in text mode. Offers the name of the
// voice's file (voice/kept_voice.h), or the timbre name's first 8 letters;
// asks again after a failed write, showing why; Esc leaves without saving. A
// voice written is the kept one. Returns the name written, empty for none.
std::string saveVoiceFile();
// The same box at the end of a session, offering no name (Enter saves
// D10.p01); leaving it with Esc while the voice has unsaved changes first
// asks "Leave without saving? (Y/N)", and N goes back to the name.
void saveVoiceAtEnd();
