/*
 * Shows patches or timbres in a grid and carries them, singly or as a whole area, between that
 * view, the instrument and files. screenIndex picks a row of kinds, from which the area, the
 * cursor and the wording follow, so one set of functions serves both screens. showRecordMemory
 * fills the shown dump and then runs the key loop, whose commands work on it. Both areas live in
 * that one dump, each at its own offset and with a known flag per byte. An empty shownSource means
 * that the records are the instrument's.
 */
#include "operations/record_memory_screen.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "operations/bank_chooser.h"
#include "operations/instrument_commands.h"
#include "operations/librarian_grid.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/played_areas.h"
#include "operations/record_store.h"
#include "operations/session_memory.h"
#include "operations/text_box.h"
#include "operations/tone_memory_screen.h"
#include "operations/voice_files.h"
#include "operations/whole_memory.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/link_result.h"
#include "voice/memory_exchange.h"
#include "voice/roland_link.h"
#include "voice/record_maps.h"
#include "voice/record_name.h"
#include "voice/voice_session.h"

namespace {

enum { textSize = 96, recordsPerPage = gridCells };

struct ScreenKind {
  int place;                  // of the memory area in dumpAreas
  MemoryAreaId temporary;     // where Enter sends a record and W takes it from
  RecordWords InstrumentModel::*words;  // what the model calls its records; nullptr: patches on every model
};
// Indexed by screenIndex, so the order must match the values of RecordScreen. The first number is
// the area's index in dumpAreas.
const ScreenKind kinds[] = {
    {2, patchTemporaryArea, nullptr},
    {1, timbreTemporaryArea, &InstrumentModel::timbreWords},
};
RecordWords wordsOf(const ScreenKind& screen) {
  return screen.words ? currentModel().*screen.words : RecordWords{"patch", "patches", "Patch"};
}

const char footer[] = "Enter Take  W Write  S Save  L Load  D Send  G Get  PgUp/PgDn  Esc";
constexpr const char dumpExtension[] = ".syx";

// What the screens show is operations.recordMemory; the kind of the one shown:
const ScreenKind* kind() { return &kinds[operations.recordMemory.screenIndex]; }

const MemoryArea& area() { return dumpMemoryArea(kind()->place); }
int recordCount() { return area().recordCount; }
// The way to a record goes from its number to its address and from there to an index in the dump;
// the same index serves the bytes and the known flags.
uint8_t* recordBytes(int record) { return operations.recordMemory.shown.bytes + dumpIndexOf(recordAddress(area(), record)); }
// The flag of the record's first byte stands for the whole record.
bool recordKnown(int record) { return operations.recordMemory.shown.known[dumpIndexOf(recordAddress(area(), record))]; }

// A text longer than 95 characters is cut to fit, not written past the buffer.
template <typename... Values>
void showStatusf(const char* format, Values... values) {
  char text[textSize];
  std::snprintf(text, sizeof text, format, values...);
  showStatus(text);
}

// A patch's name where the model's patch has it (the D-10's at 21, the D-110's at 0).
std::string patchName(const uint8_t* patch) {
  // The offset and size come from the current model's record map, so the name is found wherever
  // that model keeps it. A map without a name parameter gives an empty text.
  RecordMap map = recordMapOf(patchMemoryArea);
  for (int p = 0; p < map.count; ++p)
    if (map.parameters[p].kind == patchNameKind || map.parameters[p].kind == nameKind)
      return shownName(patch + map.parameters[p].offset, map.parameters[p].size);
  return "";
}


// A timbre's tone, with its name where the tone memory screen has read it.
std::string timbreTone(const uint8_t* timbre) {
  std::string tone = toneReference(timbre[0], timbre[1]);
  // The slot number is checked against toneSlotCount before it indexes filled. Without a name to
  // show, the reference stands alone.
  if (timbre[0] == 2 && timbre[1] < toneSlotCount && operations.toneMemory.shownBank.filled[timbre[1]]) {
    tone += ' ' + shownName(operations.toneMemory.shownBank.slot[timbre[1]] + nameOffset, nameLength);
    // Trailing blanks of the name go, and with an all-blank name the separating blank goes too.
    // questionName depends on this, as it takes a blank to mean that a name follows.
    tone.erase(tone.find_last_not_of(' ') + 1);
  }
  return tone;
}

std::string recordText(int record) {
  char label[recordLabelSize];
  recordLabel(area(), record, label);
  if (!recordKnown(record)) return label;
  return std::string(label) + " " + (operations.recordMemory.screenIndex == patchMemoryScreen ? patchName(recordBytes(record)) : timbreTone(recordBytes(record)));
}

// A record as W's question names it: a patch by its name, a timbre by its
// tone; a name in quotes, as the tone memory's question has it.
std::string questionName(const uint8_t* record) {
  if (operations.recordMemory.screenIndex == patchMemoryScreen) return "'" + patchName(record) + "'";
  std::string tone = timbreTone(record);
  // The first blank parts the reference from the name, so blanks within the name stay inside the
  // quotes.
  std::size_t blank = tone.find(' ');
  return blank == std::string::npos ? tone : tone.substr(0, blank) + " '" + tone.substr(blank + 1) + "'";
}

// Returned by reference, so that assigning to cursor() moves it. Each screen has its own, and a
// switch of screen leaves the other's where it was.
int& cursor() { return operations.recordMemory.cursors[operations.recordMemory.screenIndex]; }

// A cell, and when it is the cursor's, its whole text below the grid.
void drawCell(int record) {
  // A record on another page has no cell on the screen now.
  if (record / recordsPerPage != cursor() / recordsPerPage) return;
  std::string text = recordText(record);
  drawGridCell(record, text.c_str(), record == cursor());
  if (record == cursor()) showGridSelection(text.c_str());
}

void drawScreen(const char* status) {
  std::string heading = operations.recordMemory.shownSource[operations.recordMemory.screenIndex].empty() ? std::string(modelName()) + " " + titleWords(area().name) : operations.recordMemory.shownSource[operations.recordMemory.screenIndex];
  char page[32];
  // The page count is rounded up, so that a last page that is only partly filled still counts.
  std::snprintf(page, sizeof page, "   Page %d of %d", cursor() / recordsPerPage + 1, (recordCount() + recordsPerPage - 1) / recordsPerPage);
  drawLibrarianFrame((heading + page).c_str(), footer);
  int first = cursor() / recordsPerPage * recordsPerPage;
  for (int record = first; record < first + recordsPerPage; ++record) drawCell(record);
  showStatus(status);
}

bool confirm(const char* question) {
  showStatus(question);
  return readYesOrNo();
}

bool readingProgress(int arrived) {
  // The bytes arrived are turned into the number of the record now being read: with a stride of
  // 38, 76 bytes mean two records are in and the third is shown. Returning false on Esc is what
  // stops the read.
  showStatusf("Reading %s %d of %d   (Esc: stop)", wordsOf(*kind()).one, arrived / area().recordStride + 1, recordCount());
  return !escapePressed();
}

void fetchFromInstrument() {
  int offset = dumpAreaOffset(kind()->place), size = dumpAreaSize(kind()->place);
  // The flags are cleared first, so that after a read that stops halfway only the records that did
  // arrive show as known, and none is left over from a file or an earlier read.
  std::memset(operations.recordMemory.shown.known + offset, 0, static_cast<std::size_t>(size));
  // From here on the records count as the instrument's, and the heading changes with the next
  // drawing.
  operations.recordMemory.shownSource[operations.recordMemory.screenIndex].clear();
  drawScreen("");
  LinkResult result = readMemoryRange(area().start, size, operations.recordMemory.shown.bytes + offset, operations.recordMemory.shown.known + offset, readingProgress);
  if (result == linkDone) noteAreaRead(kind()->place, operations.recordMemory.shown.bytes + offset);  // a read that did not end is tried again on the next visit
  int read = 0;
  for (int record = 0; record < recordCount(); ++record) read += recordKnown(record);
  // The grid is drawn again before the outcome is shown, because drawScreen ends by setting the
  // status line itself.
  drawScreen("");
  if (result == linkDone) showStatusf("%d %s read from %s", read, wordsOf(*kind()).several, theInstrument().c_str());
  else if (result == linkStopped) showStatusf("Stopped: %d of %d %s read", read, recordCount(), wordsOf(*kind()).several);
  else showStatusf("%d of %d %s read: %s", read, recordCount(), wordsOf(*kind()).several, linkProblem(result).c_str());
}

// The temporary area's record: of the edited part for a timbre.
int temporaryAddress() {
  const MemoryArea& temporary = modelArea(kind()->temporary);
  // The edited part counts from 1 and records from 0. The patch temporary area is addressed at its
  // record 0.
  return recordAddress(temporary, kind()->temporary == timbreTemporaryArea ? voiceSession.editedPart - 1 : 0);
}

// The cursor's record into the temporary area: what the instrument plays, so
// the pages show it (kept, as safe in its slot or file), and a tone it names
// for the part being edited is fetched, after asking when that tone has
// unsaved changes.
void takeRecord() {
  if (!recordKnown(cursor())) {
    showStatus("Nothing there to take");
    return;
  }
  bool timbre = kind()->temporary == timbreTemporaryArea;
  EditedArea played = timbre ? editedTimbres : editedPatch;
  int offset = timbre ? (voiceSession.editedPart - 1) * modelArea(timbreTemporaryArea).recordStride : 0;
  int size = area().recordSize;
  // next is the whole area as it would be after the change. Only the bytes of this record differ
  // from the working copy, so the two can be compared at the same offsets before anything is sent.
  uint8_t next[editedAreaLargest];
  std::memcpy(next, voiceSession.areaWorking[played], editedAreaLargest);
  std::memcpy(next + offset, recordBytes(cursor()), static_cast<std::size_t>(size));
  // Asked before sending, since the instrument loads the new tone as soon as the record reaches
  // it.
  if (!mayReplaceEditedTone(played, voiceSession.areaWorking[played], next, confirm)) {
    showStatus("");
    return;
  }
  LinkResult result = sendRolandDataSet(temporaryAddress(), recordBytes(cursor()), size);
  char label[recordLabelSize];
  recordLabel(area(), cursor(), label);
  if (result != linkDone) {
    showStatusf("Not sent: %s", linkProblem(result).c_str());
    return;
  }
  // This must be worked out before instrumentHolds copies next into areaWorking; afterwards both
  // sides would be equal and the new tone would not be fetched.
  bool toneChanged = changesEditedTone(played, voiceSession.areaWorking[played], next);
  // Names where the bytes are also safe, such as a slot's label "of" the instrument or of a file.
  // Passing it on makes the record the kept one too, so it does not count as an unsaved change.
  std::string from = std::string(label) + " of " + (operations.recordMemory.shownSource[operations.recordMemory.screenIndex].empty() ? theInstrument() : operations.recordMemory.shownSource[operations.recordMemory.screenIndex]);
  instrumentHolds(played, offset, next + offset, size, from.c_str());
  if (toneChanged && !fetchVoice()) return;  // the link's notice says why
  if (timbre) showStatusf("%s sent to part %d", label, voiceSession.editedPart);
  else showStatusf("%s sent to the patch temporary area", label);
}

// The slot's first count bytes as read back, into the screen (the session's
// record has them, or reads the area again, from the store).
void showReadBack(int record, const uint8_t* held, int count, LinkResult result) {
  int address = recordAddress(area(), record), index = dumpIndexOf(address);
  // These two results come with bytes read back from the slot. When the store did not take, the
  // cell then shows what the slot really holds, not what was meant for it. After other results the
  // shown record stays as it was.
  if (result != linkDone && result != linkNotStored) return;
  std::memcpy(operations.recordMemory.shown.bytes + index, held, static_cast<std::size_t>(count));
  std::memset(operations.recordMemory.shown.known + index, 1, static_cast<std::size_t>(count));
  drawCell(record);
}

// The temporary area's record into the slot, as every store goes.
void writeRecord() {
  char label[recordLabelSize], question[textSize];
  recordLabel(area(), cursor(), label);
  uint8_t record[64] = {}, held[storedBytesMost] = {};
  bool known[64] = {};
  int size = area().recordSize;
  // Fetched first, so that the question names what would be written.
  showStatusf("Fetching the %s being worked on ...", wordsOf(*kind()).one);
  LinkResult result = readMemoryRange(temporaryAddress(), size, record, known, nullptr);
  if (result != linkDone) {
    showStatusf("Not stored: %s", linkProblem(result).c_str());
    return;
  }
  std::string worked = questionName(record);
  // The record to be lost is named only where it is known; for a slot not read yet the question
  // gives just its label.
  if (recordKnown(cursor()))
    std::snprintf(question, sizeof question, "Write %s over %s %s? (Y/N)", worked.c_str(), label,
                  questionName(recordBytes(cursor())).c_str());
  else
    std::snprintf(question, sizeof question, "Write %s to %s? (Y/N)", worked.c_str(), label);
  if (!confirm(question)) {
    showStatus("");
    return;
  }
  // The result is judged after the read-back: showReadBack updates the cell first, then the status
  // line says how the store went.
  result = storeRecords(dumpAreas[kind()->place].area, cursor(), 1, record, held);
  showReadBack(cursor(), held, size, result);
  showStatus(storeOutcomeText(result, label).c_str());
}

// The shown area alone, as a dump.
void shownAreaOnly(MemoryDump* dump) {
  // The shown dump holds both screens' areas, so copying this one into an empty dump keeps the
  // other out of the file or the transfer. The known flags go along, so a partly read area stays
  // partly known.
  clearDump(dump);
  int offset = dumpAreaOffset(kind()->place), size = dumpAreaSize(kind()->place);
  std::memcpy(dump->bytes + offset, operations.recordMemory.shown.bytes + offset, static_cast<std::size_t>(size));
  std::memcpy(dump->known + offset, operations.recordMemory.shown.known + offset, static_cast<std::size_t>(size));
}

void saveShown() {
  auto fileHeld = std::make_unique<MemoryDump>();  // off the stack
  MemoryDump& file = *fileHeld;
  shownAreaOnly(&file);
  // Checked before a name is asked for, so that an empty file is not offered.
  if (knownAreaBytes(file, kind()->place) == 0) {
    showStatusf("No %s to save", wordsOf(*kind()).one);
    return;
  }
  char fileName[fileNameSize], title[40];
  std::snprintf(title, sizeof title, "Save %s To Disk", titleWords(wordsOf(*kind()).several).c_str());
  bool saved = saveAskingName(title, dumpExtension, true, fileName, [&file](const char* name, std::string* reason) {
    return saveDumpFile(name, file, voiceSession.unitDeviceId, reason);
  });
  drawScreen("");
  if (saved) showStatusf("Saved %.60s", fileName);
  else showStatus("Not saved");
}

void loadShown() {
  auto fileHeld = std::make_unique<MemoryDump>();
  MemoryDump& file = *fileHeld;
  char fileName[fileNameSize], title[40];
  bool noFiles = false;
  std::snprintf(title, sizeof title, "Load %s From a File", titleWords(wordsOf(*kind()).several).c_str());
  if (!chooseBankFile(title, fileName, &noFiles)) {
    drawScreen(noFiles ? "No .syx or .mid file in this directory" : "");
    return;
  }
  DumpReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  // The file is read into a dump of its own, so a failed load, or a file without records for this
  // screen, leaves the records shown as they were. An empty problem at this point means that the
  // file was read but had none of this kind.
  if (!loadDumpFile(fileName, &file, &counts, &problem, &converted) || knownAreaBytes(file, kind()->place) == 0) {
    drawScreen("");
    showStatusf("%.30s: %s", fileName, problem.empty() ? (std::string("no ") + wordsOf(*kind()).several + " in it").c_str() : problem.c_str());
    return;
  }
  int offset = dumpAreaOffset(kind()->place), size = dumpAreaSize(kind()->place);
  // Bytes and flags are both replaced over the whole area, so records missing from the file become
  // unknown and do not keep the earlier content.
  std::memcpy(operations.recordMemory.shown.bytes + offset, file.bytes + offset, static_cast<std::size_t>(size));
  std::memcpy(operations.recordMemory.shown.known + offset, file.known + offset, static_cast<std::size_t>(size));
  // The name marks the area as a file's. Later visits show it as it is, without reading the
  // instrument, until G clears the name.
  operations.recordMemory.shownSource[operations.recordMemory.screenIndex] = fileName;
  drawScreen("");
  std::string skipped = dumpSkippedText(counts);
  // Only the first line of the conversion's report fits here: the one that names the file's model.
  if (!converted.empty()) skipped = converted.front() + (skipped.empty() ? "" : "; " + skipped);
  showStatusf("%s%s%s", areaHoldingText(file, kind()->place).c_str(), skipped.empty() ? "" : "; ", skipped.c_str());
}

void sendShown() {
  auto fileHeld = std::make_unique<MemoryDump>(), heldHeld = std::make_unique<MemoryDump>();
  MemoryDump &file = *fileHeld, &held = *heldHeld;
  shownAreaOnly(&file);
  if (knownAreaBytes(file, kind()->place) == 0) {
    showStatusf("No %s to send", wordsOf(*kind()).one);
    return;
  }
  char question[textSize];
  std::snprintf(question, sizeof question, "Send the %s shown to %s? (Y/N)", wordsOf(*kind()).several, theInstrument().c_str());
  if (!confirm(question)) {
    showStatus("");
    return;
  }
  LinkResult result = linkDone;
  // Done before the first packet, because the session's copy is out of date from then on. If
  // sending fails, the area stays forgotten and is not taken for what the instrument holds.
  forgetArea(kind()->place);  // until it has been read back
  for (const DumpPacket& packet : dumpPackets(file)) {
    showStatusf("Sending %s   (Esc: stop)", groupedNumber(packet.address - area().start).c_str());
    // Esc ends the sending but not the check: the area is still read back, so the count at the end
    // says how much was stored.
    if (escapePressed()) break;
    if ((result = sendRolandDataSet(packet.address, file.bytes + dumpIndexOf(packet.address), packet.count)) != linkDone) {
      showStatusf("Not sent: %s", linkProblem(result).c_str());
      return;
    }
  }
  // Read into a dump of its own, so that it can be compared with what was sent and the records
  // shown stay in place.
  clearDump(&held);
  int offset = dumpAreaOffset(kind()->place);
  result = readMemoryRange(area().start, dumpAreaSize(kind()->place), held.bytes + offset, held.known + offset, nullptr);
  if (result != linkDone) {
    showStatusf("Sent, not checked: %s", linkProblem(result).c_str());
    return;
  }
  // The session remembers the bytes read back, not those sent, as the two differ where a record
  // was not stored.
  noteAreaRead(kind()->place, held.bytes + offset);
  int sent = 0, stored = 0;
  for (int record = 0; record < recordCount(); ++record) {
    // Records that were not known were not sent, so they are left out of both counts. With 10
    // known and 7 equal after the read-back, the line says 7 of 10 and adds the hint about memory
    // protect.
    if (!recordKnown(record)) continue;
    ++sent;
    int index = dumpIndexOf(recordAddress(area(), record));
    stored += std::memcmp(held.bytes + index, file.bytes + index, static_cast<std::size_t>(area().recordSize)) == 0;
  }
  showStatusf("Stored %d of %d %s%s", stored, sent, wordsOf(*kind()).several, stored < sent ? " (memory protect?)" : "");
}

void moveCursor(int scan) {
  int moved = moveInGrid(cursor(), scan, recordCount(), wrapsOnThePage);
  if (moved == cursor()) return;
  int previous = cursor();
  // The cursor is moved before drawing, as drawCell compares with it: the previous cell is then
  // drawn plain and the new one highlighted. Within a page these two cells are enough.
  cursor() = moved;
  if (previous / recordsPerPage != moved / recordsPerPage) {
    drawScreen("");
  } else {
    drawCell(previous);
    drawCell(moved);
  }
  showStatus("");  // what was said was of the record before
}

}  // namespace

// True asks the caller for the next screen, as after Tab; false means that Esc was pressed.
bool showRecordMemory(RecordScreen screen) {
  // Set first, because recordCount, kind and the offsets below depend on it.
  operations.recordMemory.screenIndex = screen;
  if (recordCount() == 0) return true;  // a model without this memory (an MT-32 has no 38-byte patches): the next screen
  int offset = dumpAreaOffset(kind()->place), size = dumpAreaSize(kind()->place);
  // A file's records come first, then the session's copy, and the instrument is read only when
  // neither is there. This keeps a loaded file on screen across visits and spares a second read
  // over the link.
  if (!operations.recordMemory.shownSource[operations.recordMemory.screenIndex].empty()) {
    drawScreen("");  // a file's records, as loaded
  } else if (operations.sessionAreaRead[kind()->place]) {
    // Read already, here or on another screen: as the instrument holds them now.
    std::memcpy(operations.recordMemory.shown.bytes + offset, operations.sessionMemory.bytes + offset, static_cast<std::size_t>(size));
    std::memset(operations.recordMemory.shown.known + offset, 1, static_cast<std::size_t>(size));
    drawScreen("");
  } else {
    fetchFromInstrument();
  }
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      // An extended key arrives as a prefix and a second code. A prefix with nothing behind it is
      // dropped, so that the loop does not take the next key typed for a cursor movement.
      if (keyWaiting()) moveCursor(readKeyCode());
    } else if (key == escapeKey || key == tabKey) {
      return key == tabKey;
    } else if (key == enterKey) {
      takeRecord();
    } else if (key == 'W' || key == 'w') {
      writeRecord();
    } else if (key == 'S' || key == 's') {
      saveShown();
    } else if (key == 'L' || key == 'l') {
      loadShown();
    } else if (key == 'D' || key == 'd') {
      sendShown();
    } else if (key == 'G' || key == 'g') {
      fetchFromInstrument();
    }
  }
}
