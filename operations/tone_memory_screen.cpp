/*
 * Shows a bank of tones as a grid and moves tones between it, the instrument, bank files and the
 * working voice. showToneMemory decides what to show first, then its key loop hands each command
 * to one function, which works on the shared operations.toneMemory (bank, filled flags, cursor,
 * title and source) and ends with a line of status. Complete reads of the instrument are also
 * noted in the session's memory, which other screens share. Drawing the whole screen sets the
 * status line too, so an outcome has to be shown after the redraw.
 */
#include "operations/tone_memory_screen.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "operations/bank_chooser.h"
#include "operations/bank_file_access.h"
#include "operations/librarian_grid.h"
#include "operations/library_screen.h"
#include "operations/record_memory_screen.h"
#include "operations/record_store.h"
#include "operations/session_memory.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "operations/whole_d10_screen.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screens/link_notices.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/record_name.h"
#include "voice/tone_memory_exchange.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

enum { textSize = 96 };

const char screenFooter[] = "Enter Take   W Write   S Save   L Load   D Send Bank   Esc Back";
constexpr const char bankFileExtension[] = ".syx";

// The tone area's place in the session's memory; the same number indexes sessionAreaRead and goes
// to noteAreaRead and forgetArea.
constexpr int tonePlace = dumpPlaceOfArea(toneMemoryArea);
static_assert(sizeof operations.toneMemory.shownBank.slot >= mostAreaSize(toneMemoryArea), "a bank holds any model's tone memory");

// The tones as this session has read them (here or on another screen).
void takeSessionTones() {
  std::memcpy(operations.toneMemory.shownBank.slot, dumpAreaBytes(operations.sessionMemory, tonePlace), dumpAreaSize(tonePlace));  // the slots lie one after another
  // The session notes the area only after a complete read, so every slot counts as filled.
  for (bool& filled : operations.toneMemory.shownBank.filled) filled = true;
  operations.toneMemory.shownTitle = std::string(modelName()) + " " + toneMemoryTitle();
  operations.toneMemory.shownSource = theInstrument();
  operations.toneMemory.shownThisSession = true;
}

// The name is written from text + 3, so the label has to fill exactly the first three characters.
// A slot not filled shows its label alone.
void drawCell(int slot) {
  char text[gridCellWidth + 1];
  slotLabel(slot, text);
  if (operations.toneMemory.shownBank.filled[slot]) {
    std::snprintf(text + 3, sizeof text - 3, " %s", nameText(operations.toneMemory.shownBank.slot[slot] + nameOffset, nameLength).c_str());
  }
  drawGridCell(slot, text, slot == operations.toneMemory.cursor);
}

void drawScreen(const char* status) {
  drawLibrarianFrame(operations.toneMemory.shownTitle.c_str(), screenFooter);
  for (int slot = 0; slot < toneSlotCount; ++slot) drawCell(slot);
  showStatus(status);
}

// The values go to snprintf as they are, so a std::string has to be passed as its c_str(). Text
// beyond 95 characters is cut.
template <typename... Values>
void showStatusf(const char* format, Values... values) {
  char text[textSize];
  std::snprintf(text, sizeof text, format, values...);
  showStatus(text);
}

// The question stays on the status line after the answer; the caller replaces it.
bool confirm(const char* question) {
  showStatus(question);
  return readYesOrNo();
}

int filledCount(const ToneBank& bank) {
  int count = 0;
  for (bool filled : bank.filled) count += filled;
  return count;
}

// While the tones come in: the one that has just arrived shows at once.
bool readingProgress(int tone) {
  // tone counts from 1 and is the one about to be read: at the call for tone 5, the fourth has
  // arrived, which is slot 3. The last tone gets no such call and appears with the full redraw
  // after the read.
  if (tone > 1) drawCell(tone - 2);
  showStatusf("Reading %s %d of %d   (Esc: stop)", toneWord(), tone, toneSlotCount);
  return !escapePressed();
}

void fetchFromInstrument() {
  // Emptied first, so the grid starts with labels only and the filled flags afterwards tell which
  // tones this read brought.
  clearBank(&operations.toneMemory.shownBank);
  operations.toneMemory.shownTitle = std::string(modelName()) + " " + toneMemoryTitle();
  operations.toneMemory.shownSource = theInstrument();
  drawScreen("");
  LinkResult result = readToneMemory(operations.toneMemory.shownBank.slot, operations.toneMemory.shownBank.filled, readingProgress);
  operations.toneMemory.shownThisSession = result == linkDone;  // a read that did not end is tried again on the next visit
  // Only a complete read is noted, because takeSessionTones marks every slot as filled without
  // looking further.
  if (result == linkDone) noteAreaRead(tonePlace, &operations.toneMemory.shownBank.slot[0][0]);
  showLinkResult(result);
  int read = filledCount(operations.toneMemory.shownBank);
  // Redrawn before the outcome is shown, since drawScreen blanks the status line. Tones from a
  // read cut short stay on the screen, and the count tells how many there are.
  drawScreen("");
  if (result == linkDone) showStatusf("%d %s read from %s", read, tonesWord(), theInstrument().c_str());
  else if (result == linkStopped) showStatusf("Stopped: %d of %d %s read", read, toneSlotCount, tonesWord());
  else showStatusf("%d of %d %s read: %s", read, toneSlotCount, tonesWord(), linkProblem(result).c_str());
}

static_assert(int(toneSlotCount) == int(gridCells), "the tone memory fills one page of the grid");

void moveCursor(int scan) {
  int moved = moveInGrid(operations.toneMemory.cursor, scan, toneSlotCount, wrapsOnThePage);
  if (moved == operations.toneMemory.cursor) return;
  int previous = operations.toneMemory.cursor;
  // The cursor has to change before the cells are drawn: drawCell highlights whichever slot equals
  // it, so the first call clears the old cell and the second marks the new one.
  operations.toneMemory.cursor = moved;
  drawCell(previous);
  drawCell(operations.toneMemory.cursor);
}

// A timbre name as the question quotes it: as its cell shows it, without
// the blanks that pad it.
std::string quotedName(const uint8_t* name) { return "'" + shownName(name, nameLength) + "'"; }

void writeVoiceToSlot() {
  char label[slotLabelSize], question[textSize];
  slotLabel(operations.toneMemory.cursor, label);
  std::string voice = quotedName(voiceSession.workingVoice + commonBlockOffset + nameOffset);
  // A slot that is not filled has no name to quote. It may simply be unread, after a stopped read
  // for instance, so the question then gives only the label.
  if (operations.toneMemory.shownBank.filled[operations.toneMemory.cursor]) {
    std::snprintf(question, sizeof question, "Write %s over %s %s? (Y/N)", voice.c_str(), label,
                  quotedName(operations.toneMemory.shownBank.slot[operations.toneMemory.cursor] + nameOffset).c_str());
  } else {
    std::snprintf(question, sizeof question, "Write %s to %s? (Y/N)", voice.c_str(), label);
  }
  if (!confirm(question)) {
    showStatus("");
    return;
  }
  showStatusf("Writing the voice to %s ...", label);
  uint8_t held[storedBytesMost];
  LinkResult result = storeRecords(toneMemoryArea, operations.toneMemory.cursor, 1, voiceSession.workingVoice + commonBlockOffset, held);
  // With linkNotStored the cell is updated as well, so it shows what the instrument kept and not
  // what was sent. This holds for a bank file on the screen too: its tone is replaced in the shown
  // bank, while the file on disk stays as it was.
  if (result == linkDone || result == linkNotStored) {
    std::memcpy(operations.toneMemory.shownBank.slot[operations.toneMemory.cursor], held, toneSlotSize);  // what the instrument holds now
    operations.toneMemory.shownBank.filled[operations.toneMemory.cursor] = true;
    drawCell(operations.toneMemory.cursor);
  }
  showStatus(storeOutcomeText(result, label).c_str());
}

void saveShownBank() {
  int count = filledCount(operations.toneMemory.shownBank);
  if (count == 0) {
    showStatusf("No %s to save", toneWord());
    return;
  }
  char fileName[fileNameSize];
  // saveAskingName calls this for each name entered, until a write succeeds or the box is left;
  // the reason for a failure is shown in the box for the next try.
  bool saved = saveAskingName("Save Bank To Disk", bankFileExtension, false, fileName, [](const char* name, std::string* reason) {
    return saveBankFile(name, operations.toneMemory.shownBank, voiceSession.unitDeviceId, reason);
  });
  drawScreen("");
  // The name is held to 60 letters so the count behind it still fits the status text.
  if (saved) showStatusf("Saved %.60s: %d tones", fileName, count);
  else showStatus("Not saved");
}

void loadBank() {
  char fileName[fileNameSize];
  bool noFiles = false;
  bool chosen = chooseBankFile("Load a Bank File", fileName, &noFiles);
  if (!chosen) {
    drawScreen(noFiles ? "No .syx or .mid file in this directory" : "");
    return;
  }
  BankReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  if (loadBankFile(fileName, &operations.toneMemory.shownBank, &counts, &problem, &converted) != bankLoaded) {
    drawScreen("");
    showStatusf("%.30s: %s", fileName, problem.c_str());
    return;
  }
  // The source is used twice later: takeTone names the kept voice after it, and showToneMemory
  // compares it with theInstrument(), so that session tones do not replace a file's bank already
  // shown in this session.
  operations.toneMemory.shownTitle = operations.toneMemory.shownSource = fileName;
  std::string skipped = skippedText(counts);
  // Only the first conversion note is shown, ahead of the skipped text, to keep to one line.
  if (!converted.empty()) skipped = converted.front() + (skipped.empty() ? "" : "; " + skipped);
  drawScreen("");
  showStatusf("%d tones%s%s", counts.tones, skipped.empty() ? "" : "; ", skipped.c_str());
}

bool checkingProgress(int tone) {
  showStatusf("Checking tone %d of %d   (Esc: stop)", tone, toneSlotCount);
  return !escapePressed();
}

// Every filled slot of the shown bank to the instrument, then every slot read
// back: how many the instrument holds as sent.
void sendShownBank() {
  int count = filledCount(operations.toneMemory.shownBank);
  if (count == 0) {
    showStatusf("No %s to send", toneWord());
    return;
  }
  char question[textSize];
  if (count == toneSlotCount) std::snprintf(question, sizeof question, "Send all %d %s to %s? (Y/N)", count, tonesWord(), theInstrument().c_str());
  else std::snprintf(question, sizeof question, "Send the %d %s shown to %s? (Y/N)", count, tonesWord(), theInstrument().c_str());
  if (!confirm(question)) {
    showStatus("");
    return;
  }
  bool sent[toneSlotCount] = {};
  int sentCount = 0;
  // From the first send on, the session's copy may differ from the instrument. Forgetting it
  // before the loop also covers the return after a failed send.
  forgetArea(tonePlace);  // until it has been read back
  for (int slot = 0; slot < toneSlotCount; ++slot) {
    if (!operations.toneMemory.shownBank.filled[slot]) continue;
    showStatusf("Sending tone %d of %d   (Esc: stop)", sentCount + 1, count);
    // Esc leaves only the loop, so the tones already sent are still checked below. The totals
    // there use sentCount: stopped after 3 of 10, they speak of 3.
    if (escapePressed()) break;
    LinkResult result = sendToneSlot(slot, operations.toneMemory.shownBank.slot[slot], toneSlotSize);
    if (result != linkDone) {
      showStatusf("Not sent: %s", linkProblem(result).c_str());
      return;
    }
    sent[slot] = true;
    ++sentCount;
  }
  auto held = std::make_unique<uint8_t[][toneSlotSize]>(toneSlotCount);  // off the stack
  bool heldFilled[toneSlotCount] = {};
  LinkResult result = readToneMemory(held.get(), heldFilled, checkingProgress);
  // The check reads the whole area, slots not sent included, so a complete one also serves as the
  // session's fresh copy.
  if (result == linkDone) noteAreaRead(tonePlace, &held[0][0]);
  showLinkResult(result);
  int stored = 0, checked = 0;
  for (int slot = 0; slot < toneSlotCount; ++slot) {
    // A slot counts only when it was sent and has been read back; others say nothing about this
    // send.
    if (!sent[slot] || !heldFilled[slot]) continue;
    bool same = true;
    // MIDI data bytes carry seven bits, so a bank byte of 0x85 comes back as 0x05 and has to be
    // masked to match. Only the first toneDataSize bytes of a slot are compared.
    for (int i = 0; i < toneDataSize && same; ++i) same = held[slot][i] == (operations.toneMemory.shownBank.slot[slot][i] & 0x7F);
    stored += same;
    ++checked;
  }
  // Only a tone read back counts: one not checked may well be stored.
  if ((result == linkDone || result == linkStopped) && checked < sentCount) {
    // With 10 sent, 6 read back and 5 of them equal, the last form gives "Checked 6 of 10, 5
    // stored (memory protect?); 4 not checked".
    if (checked == 0) {
      showStatusf("Checked 0 of %d; %d not checked", sentCount, sentCount);
    } else if (stored == checked) {
      showStatusf("Checked %d of %d, all stored; %d not checked", checked, sentCount, sentCount - checked);
    } else {
      showStatusf("Checked %d of %d, %d stored (memory protect?); %d not checked", checked, sentCount, stored,
                  sentCount - checked);
    }
  } else if (result == linkDone || result == linkStopped) {
    // Every tone sent has been read back here, even if Esc stopped the check later, among slots
    // that were not sent.
    showStatusf("Stored %d of %d %s%s", stored, sentCount, tonesWord(), stored < sentCount ? " (memory protect?)" : "");
  } else {
    showStatusf("Sent %d %s, not checked: %s", sentCount, tonesWord(), linkProblem(result).c_str());
  }
}

}  // namespace

// The slot has to be a filled one; this is not checked here but by the key loop before it calls.
void takeTone(int slot) {
  for (int i = 0; i < toneDataSize; ++i) voiceSession.workingVoice[commonBlockOffset + i] = operations.toneMemory.shownBank.slot[slot][i] & 0x7F;
  editedToneHeader(voiceSession.workingVoice);  // as a Get reply comes: the part's temporary area, a correct checksum
  // Comes after the data and the header are in place, because the checksum has to match the
  // finished bytes.
  completeDataSet(voiceSession.workingVoice);
  char label[slotLabelSize];
  slotLabel(slot, label);
  // The tone is in the instrument's memory or a bank file: loaded, like a voice file.
  keepVoice(voiceSession.workingVoice, std::string(label) + " of " + operations.toneMemory.shownSource);
  // The voice is already in place and kept, so a failed send does not undo the take.
  saySendResult(sendVoice(voiceSession.workingVoice));
}

// The reference returned is to operations.toneMemory.shownBank itself, so a later visit changes
// what it shows.
const ToneBank& showToneMemory() {
  // The instrument's tones as this session last read them, here or elsewhere;
  // a bank file shown stays.
  if (operations.sessionAreaRead[tonePlace] && (!operations.toneMemory.shownThisSession || operations.toneMemory.shownSource == theInstrument())) takeSessionTones();
  // A read that was stopped or failed left shownThisSession false, so the next visit reads again
  // unless the session has the tones from elsewhere.
  if (operations.toneMemory.shownThisSession) drawScreen("");
  else fetchFromInstrument();
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      if (keyWaiting()) moveCursor(readKeyCode());
    } else if (key == escapeKey) {
      return operations.toneMemory.shownBank;
    } else if (key == enterKey) {
      if (operations.toneMemory.shownBank.filled[operations.toneMemory.cursor]) {
        takeTone(operations.toneMemory.cursor);
        return operations.toneMemory.shownBank;
      }
      showStatusf("No %s there to take", toneWord());
    } else if (key == 'W' || key == 'w') {
      writeVoiceToSlot();
    } else if (key == 'S' || key == 's') {
      saveShownBank();
    } else if (key == 'L' || key == 'l') {
      loadBank();
    } else if (key == 'D' || key == 'd') {
      sendShownBank();
    } else if (key == 'G' || key == 'g') {
      // This also drops a bank file being shown, since the fetch empties the shown bank first.
      fetchFromInstrument();
    } else if (key == tabKey) {
      // The librarian's other screens in turn: Tab goes on to the next and
      // from the last back here, Esc leaves the librarian.
      if (!showRecordMemory(patchMemoryScreen) || !showRecordMemory(timbreMemoryScreen) || !showWholeD10() || !showLibrary()) return operations.toneMemory.shownBank;
      // Reached only when each screen in the chain returned true. They have drawn over the grid,
      // which is put back from operations.toneMemory without a new read.
      drawScreen("");
    }
  }
}
