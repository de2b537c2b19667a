#include "operations/voice_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "operations/text_box.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/kept_voice.h"
#include "voice/record_name.h"
#include "voice/voice_data_set.h"
#include "voice/voice_session.h"

namespace {

// The box, in screen coordinates, and places inside it (window-relative).
enum { boxLeft = 19, boxTop = 8, boxRight = 61, boxBottom = 12, boxWidth = 42 };
enum { promptRow = 3, entryColumn = 33, messageRow = 4, messageColumn = 3, messageWidth = 38 };
enum { baseNameLength = 8 };

const char defaultBaseName[] = "D10";
const char leaveQuestion[] = "Leave without saving? (Y/N)";
const char saveTitle[] = "Save Voice To Disk";
// Rescue files are RESCUE1.p01 to RESCUE99.p01: names of at most 8 letters.
const char rescueBaseName[] = "RESCUE";
enum { lastRescueNumber = 99 };

void drawBox(const char* title) {
  conWindow(boxLeft, boxTop, boxRight, boxBottom);
  useNormalColours();
  conClear();
  conGotoXY(1, 1);
  conPutChar(doubleTopLeft);
  putRepeated(doubleHorizontal, 9);
  putRepeated(fullBlock, 22);
  putRepeated(doubleHorizontal, 9);
  conPutChar(doubleTopRight);
  conGotoXY(13, 1);
  putHighlighted(title);
  for (int row = 2; row <= 4; ++row) drawFrameSides(row, 1, boxWidth);
  drawFrameRow(5, 1, boxWidth, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

void showMessage(const char* message) {
  conGotoXY(messageColumn, messageRow);
  conPrintf("%-*.*s", messageWidth, messageWidth, message);
}

// The Save box's offer: the name of the voice's file when the box can write
// it again (at most 8 letters of the code page, the usual extension), else
// the timbre name's first 8 letters, without the blanks around them and with
// "-" for a slash, so the offer is a name the box takes.
std::string offeredVoiceName() {
  const std::string& file = voiceSession.keptVoiceFile;
  const std::size_t extensionLength = std::strlen(voiceFileExtension);
  if (file.size() > extensionLength && file.compare(file.size() - extensionLength, extensionLength, voiceFileExtension) == 0) {
    std::string onDisk = file.substr(0, file.size() - extensionLength);
    std::string base = utf8ToCp437(onDisk, '?');
    if (base.size() <= baseNameLength && cp437ToUtf8(base) == onDisk && !fileNameRefusal(base.c_str())) return base;
  }
  std::string name = nameText(&commonByte(voiceSession.workingVoice, nameOffset), nameLength);
  for (char& c : name)
    if (c == '/' || c == '\\') c = '-';
  name.erase(0, name.find_first_not_of(' '));
  if (name.size() > baseNameLength) name.resize(baseNameLength);
  name.erase(name.find_last_not_of(' ') + 1);
  return fileNameRefusal(name.c_str()) ? "" : name;
}

bool answersYes(const char* question) {
  showMessage(question);
  return readYesOrNo();
}

bool confirmOverwrite() { return answersYes(overwriteQuestion); }

void completedCopy(const VoiceImage image, VoiceImage file) {
  copyBytes(file, image, voiceImageSize);
  completeDataSet(file);
}

// The Save box until the voice is written or the box is left with Esc (after
// a failure, the reason stands in the box); the name written, or empty. Save
// offers a name.
// Leaving at the end of a session asks first when the voice has unsaved
// changes; N goes back to the name.
std::string runSaveBox(bool endOfSession) {
  char fileName[fileNameSize];
  std::string failure, saved;
  std::string offered = endOfSession ? "" : offeredVoiceName();  // the end box keeps Enter for D10.p01
  for (;;) {
    if (askVoiceFileName(saveTitle, failure.c_str(), true, fileName, offered.c_str())) {
      std::string reason;
      if (writeVoiceFile(fileName, voiceSession.workingVoice, &reason)) {
        keepVoiceFile(voiceSession.workingVoice, fileName);
        saved = fileName;
        break;
      }
      failure = reason + " (Esc: give up)";
      continue;
    }
    if (!endOfSession) break;
    takeEndRequest();  // a close of the window: this Esc was its answer
    if (!hasUnsavedChanges(voiceSession.workingVoice) || answersYes(leaveQuestion)) break;
    failure.clear();
  }
  conWindow(1, 1, consoleColumns, consoleRows);
  conClear();
  return saved;
}

}  // namespace

const char* fileNameRefusal(const char* name) {
  if (std::strchr(name, '/')) return "No \"/\" in a file name";
  if (std::strchr(name, '\\')) return "No \"\\\" in a file name";
  if (name[0] == '.') return "A file name may not begin with \".\"";
  if (name[0] != '\0' && name[std::strspn(name, " ")] == '\0') return "A file name may not be only blanks";
  return nullptr;
}

bool readVoiceFile(const char* fileName, VoiceImage image) {
  DosFile* file = dosOpenRead(fileName);
  if (!file) return false;
  for (int i = 0; i < voiceImageSize; ++i) image[i] = static_cast<uint8_t>(dosReadByte(file));  // -1 gives 0xFF
  dosClose(file);
  return true;
}

bool askFileName(const char* title, const char* extension, const char* message, bool mayGiveUp, char* fileName,
                 const char* offered) {
  drawBox(title);
  showMessage(message);
  for (;;) {
    conGotoXY(messageColumn, promptRow);
    conPuts("Enter Filename (No Extension):        ");
    conGotoXY(entryColumn, promptRow);
    char name[baseNameLength + 1];
    std::snprintf(name, sizeof name, "%s", offered);
    int length = conEditLine(name, baseNameLength, mayGiveUp);
    if (length < 0) return false;
    if (const char* refusal = fileNameRefusal(name)) {
      showMessage(refusal);
      continue;
    }
    // The name is typed in code page 437 and written in UTF-8, as the browser reads names.
    std::string onDisk = length == 0 ? defaultBaseName : cp437ToUtf8(name);
    std::snprintf(fileName, fileNameSize, "%s%s", onDisk.c_str(), extension);
    if (dosFileExists(fileName) && !confirmOverwrite()) {
      showMessage("");
      continue;
    }
    return true;
  }
}

bool saveAskingName(const char* title, const char* extension, bool mayGiveUp, char* fileName,
                    const std::function<bool(const char* fileName, std::string* reason)>& write) {
  std::string failure;
  while (askFileName(title, extension, failure.c_str(), mayGiveUp || !failure.empty(), fileName)) {
    std::string reason;
    if (write(fileName, &reason)) return true;
    failure = reason + " (Esc: give up)";
  }
  return false;
}

bool writeVoiceFile(const char* fileName, const VoiceImage image, std::string* reason) {
  VoiceImage file;
  completedCopy(image, file);
  return dosReplaceFile(fileName, file, voiceImageSize, reason);
}

bool writeRescueFile(const VoiceImage image, char* fileName, std::string* reason) {
  VoiceImage file;
  completedCopy(image, file);
  for (int n = 1; n <= lastRescueNumber; ++n) {
    std::snprintf(fileName, fileNameSize, "%s%d%s", rescueBaseName, n, voiceFileExtension);
    if (dosFileExists(fileName)) continue;
    if (dosCreateFile(fileName, file, voiceImageSize, reason)) return true;
    if (!dosFileExists(fileName)) return false;  // the write failed; the name was not taken meanwhile
  }
  *reason = std::string(rescueBaseName) + "1 to " + rescueBaseName + std::to_string(lastRescueNumber) + " are all taken";
  return false;
}

bool askVoiceFileName(const char* title, const char* message, bool mayGiveUp, char* fileName, const char* offered) {
  return askFileName(title, voiceFileExtension, message, mayGiveUp, fileName, offered);
}

std::string saveVoiceFile() { return runSaveBox(false); }
void saveVoiceAtEnd() { runSaveBox(true); }
