#include "operations/whole_d10_screen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "operations/bank_chooser.h"
#include "operations/librarian_grid.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/session_memory.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "operations/whole_memory.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_unit.h"

namespace {

enum { frameLeft = 2, frameRight = 79, textColumn = 4, textWidth = 74 };
enum { titleRow = 3, firstAreaRow = 5, noteRule = 13, firstNoteRow = 14, lastNoteRow = 20, footerRow = 22 };
enum { firstListRow = 5, listRows = 16 };

const char title[] = "The Whole D-10";
const char footer[] = "B Back Up   R Restore   V Compare   Tab Next   Esc Back";
const char listFooter[] = "Up/Down  PgUp/PgDn   Enter: a tone's parameters   Esc Back";
constexpr const char dumpExtension[] = ".syx";

std::vector<std::string> notes;  // what the last command said, below the areas

void putRow(int row, const std::string& text) {
  conGotoXY(textColumn, row);
  useNormalColours();
  conPrintf("%-*.*s", int(textWidth), int(textWidth), text.c_str());
}

void drawFrame(const char* heading, const char* keys) {
  conWindow(1, 1, consoleColumns, consoleRows);
  useNormalColours();
  conClear();
  drawFrameRow(2, frameLeft, frameRight, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawFrameRow(titleRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  std::string shown = std::string(heading).substr(0, textWidth);
  conGotoXY((frameLeft + frameRight + 1 - int(shown.size())) / 2, titleRow);
  conPuts(shown.c_str());
  drawFrameRow(4, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  for (int row = 5; row <= 20; ++row) drawFrameRow(row, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  drawFrameRow(21, frameLeft, frameRight, doubleLeftTee, doubleHorizontal, doubleRightTee);
  drawFrameRow(footerRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  conGotoXY(textColumn, footerRow);
  conPuts(keys);
  drawFrameRow(23, frameLeft, frameRight, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

void drawScreen(const char* status) {
  drawFrame(title, footer);
  for (int place = 0; place < dumpAreaCount; ++place) {
    const MemoryArea& area = memoryAreas[dumpAreas[place].area];
    const char* state = sessionAreaRead[place] ? "read" : sessionAreaUnanswered[place] ? "not answered" : "not read";
    char line[textWidth + 1];
    std::snprintf(line, sizeof line, "%-24s %02X %02X %02X  %8s bytes   %s", capitalised(area.name).c_str(),
                  rolandDigit(area.start, 0), rolandDigit(area.start, 1), rolandDigit(area.start, 2),
                  groupedNumber(areaSize(area)).c_str(), state);
    putRow(firstAreaRow + place, line);
  }
  drawFrameRow(noteRule, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  for (int i = 0; i < lastNoteRow - firstNoteRow + 1 && i < int(notes.size()); ++i) putRow(firstNoteRow + i, notes[i]);
  showStatus(status);
}

bool screenProgress(const MemoryProgress& progress) {
  showStatus((progressText(progress) + "   (Esc: stop)").c_str());
  return !escapePressed();
}

// What a read found, into the session's record of the instrument.
void noteRead(const MemoryRead& read, const MemoryDump& dump) {
  for (int place = 0; place < dumpAreaCount; ++place) {
    if (read.answered[place]) noteAreaRead(place, dumpAreaBytes(dump, place));
    if (read.unanswered[place]) noteAreaUnanswered(place);
  }
}

std::string unansweredNote(int place, const char* consequence) {
  return std::string("The D-10 did not answer for the ") + memoryAreas[dumpAreas[place].area].name + ": " + consequence;
}

void backUp() {
  notes.clear();
  drawScreen("");
  static MemoryDump instrument;
  MemoryRead result = readInstrumentMemory(nullptr, &instrument, screenProgress);
  noteRead(result, instrument);
  for (int place = 0; place < dumpAreaCount; ++place)
    if (result.unanswered[place]) notes.push_back(unansweredNote(place, "left out"));
  if (result.result != linkDone) {
    drawScreen((std::string("Not backed up: ") + memoryLinkProblem(result.result)).c_str());
    return;
  }
  char fileName[fileNameSize];
  std::string failure;
  bool saved = false;
  while (askFileName("Back Up To Disk", dumpExtension, failure.c_str(), true, fileName)) {
    std::string reason;
    if (saveDumpFile(fileName, instrument, unitDeviceId, &reason)) {
      saved = true;
      break;
    }
    failure = reason + " (Esc: give up)";
  }
  int bytes = 0;
  for (int place = 0; place < dumpAreaCount; ++place) bytes += knownAreaBytes(instrument, place);
  char status[textWidth + 1];
  if (saved) std::snprintf(status, sizeof status, "Backed up to %.40s: %s bytes", fileName, groupedNumber(bytes).c_str());
  else std::snprintf(status, sizeof status, "Read, not saved");
  drawScreen(status);
}

// A dump file of the current directory, chosen and read; false, said, when there is none.
bool chooseDump(MemoryDump* dump, char* fileName) {
  bool noFiles = false;
  if (!chooseBankFile(fileName, &noFiles)) {
    drawScreen(noFiles ? "No .syx or .mid file in this directory" : "");
    return false;
  }
  DumpReadCounts counts;
  std::string problem;
  if (!loadDumpFile(fileName, dump, &counts, &problem)) {
    drawScreen((std::string(fileName).substr(0, 30) + ": " + problem).c_str());
    return false;
  }
  notes = {std::string(fileName) + " holds:"};
  for (int place = 0; place < dumpAreaCount; ++place) {
    std::string holding = areaHoldingText(*dump, place);
    if (!holding.empty()) notes.back() += (notes.back().back() == ':' ? " " : ", ") + holding;
  }
  std::string skipped = dumpSkippedText(counts);
  if (!skipped.empty()) notes.push_back(capitalised(skipped));
  return true;
}

void restore() {
  static MemoryDump file;
  char fileName[fileNameSize];
  if (!chooseDump(&file, fileName)) return;
  int areas = 0;
  for (int place = 0; place < dumpAreaCount; ++place) areas += knownAreaBytes(file, place) > 0;
  char question[textWidth + 1];
  std::snprintf(question, sizeof question, "Restore %d area%s to the D-10? (Y/N)", areas, areas == 1 ? "" : "s");
  drawScreen(question);
  if (!readYesOrNo()) {
    drawScreen("");
    return;
  }
  RestoreReport report = restoreMemory(file, screenProgress);
  noteRead(report.read, restoredMemory());
  for (int place = 0; place < dumpAreaCount; ++place)
    if (report.result != linkDone && !report.sent.records[place].empty()) forgetArea(place);  // not read back
  std::vector<std::string> lines = restoreReportLines(report);
  notes.insert(notes.end(), lines.begin(), lines.end());
  drawScreen(restoreVerified(report) ? "Restored and verified" : lines.back().c_str());
}

// A list a page at a time, with a highlighted line; the line chosen with
// Enter, or -1 for Esc.
int showList(const std::string& heading, const std::vector<std::string>& lines, int selected) {
  int pages = (int(lines.size()) + listRows - 1) / listRows;
  for (;;) {
    drawFrame(heading.c_str(), listFooter);
    int page = selected / listRows;
    for (int i = 0; i < listRows && page * listRows + i < int(lines.size()); ++i) {
      int line = page * listRows + i;
      conGotoXY(textColumn, firstListRow + i);
      if (line == selected) putHighlighted(lines[line].substr(0, textWidth).c_str());
      else conPuts(lines[line].substr(0, textWidth).c_str());
    }
    char pageText[32];
    std::snprintf(pageText, sizeof pageText, "Page %d of %d", page + 1, pages > 0 ? pages : 1);
    conGotoXY(frameRight - 1 - int(std::string(pageText).size()), footerRow);
    conPuts(pageText);
    showStatus("");
    int key = readKeyCode();
    if (key == escapeKey) return -1;
    if (key == enterKey && !lines.empty()) return selected;
    if (key != extendedPrefix || !keyWaiting()) continue;
    int scan = readKeyCode(), last = int(lines.size()) - 1;
    if (scan == upScan && selected > 0) --selected;
    if (scan == downScan && selected < last) ++selected;
    if (scan == pageUpScan) selected = selected >= listRows ? selected - listRows : 0;
    if (scan == pageDownScan) selected = selected + listRows <= last ? selected + listRows : (last > 0 ? last : 0);
  }
}

void compare() {
  static MemoryDump file, held;
  char fileName[fileNameSize];
  if (!chooseDump(&file, fileName)) return;
  drawScreen("");
  bool wanted[dumpAreaCount];
  for (int place = 0; place < dumpAreaCount; ++place) wanted[place] = knownAreaBytes(file, place) > 0;
  MemoryRead read = readInstrumentMemory(wanted, &held, screenProgress);
  noteRead(read, held);
  if (read.result != linkDone) {
    drawScreen((std::string("Not compared: ") + memoryLinkProblem(read.result)).c_str());
    return;
  }
  std::vector<MemoryDifference> differences = memoryDifferences(file, held, fileName, "the D-10");
  std::vector<std::string> lines;
  for (const MemoryDifference& difference : differences) lines.push_back(difference.text);
  if (lines.empty()) lines.push_back("No differences");
  std::string heading = std::string(fileName) + " and the D-10";
  for (int chosen = 0; (chosen = showList(heading, lines, chosen)) >= 0;) {
    if (differences.empty() || differences[chosen].record < 0) continue;
    std::vector<std::string> parameters;
    for (const std::string& entry : toneDifferences(file, held, differences[chosen].record)) {
      std::size_t split = entry.find('\n');  // a long entry's values stand on a line of their own
      parameters.push_back(entry.substr(0, split));
      if (split != std::string::npos) parameters.push_back(entry.substr(split + 1));
    }
    showList(differences[chosen].text, parameters, 0);
  }
  drawScreen(differences.empty() ? "No differences" : "");
}

}  // namespace

void resetWholeD10Screen() { notes.clear(); }

bool showWholeD10() {
  drawScreen("");
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      if (keyWaiting()) readKeyCode();
    } else if (key == escapeKey || key == tabKey) {
      return key == tabKey;
    } else if (key == 'B' || key == 'b') {
      backUp();
    } else if (key == 'R' || key == 'r') {
      restore();
    } else if (key == 'V' || key == 'v') {
      compare();
    }
  }
}
