#include "operations/whole_d10_screen.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "operations/bank_chooser.h"
#include "operations/librarian_grid.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/played_areas.h"
#include "operations/session_memory.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "operations/whole_memory.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/voice_session.h"

namespace {

// The areas as read, then a rule and the notes; or the file's areas under a heading.
constexpr int firstAreaRow = librarianFirstLine, noteRule = 13, firstNoteRow = 14;
constexpr int fileHeadingRow = librarianFirstLine, firstFileAreaRow = 6, fileNoteRule = 14, firstFileNoteRow = 15;
// Both end lines belong to the list, hence the + 1 in listRows.
constexpr int nameWidth = 20, holdingWidth = 22, listRows = librarianLastLine - librarianFirstLine + 1;

const char footer[] = "B Back Up   R Restore   V Compare   Tab Next   Esc Back";
const char differencesFooter[] = "Up/Down PgUp/PgDn  Left/Right: area  Enter: tone parameters  Esc Back";
const char listFooter[] = "Up/Down  PgUp/PgDn   Esc Back";
constexpr const char dumpExtension[] = ".syx";

// What the last command said, below the areas, and the file last chosen to
// restore or compare, shown area by area against the instrument until a
// backup, are operations.wholeD10; chosenName empty: the areas as read.

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

const MemoryArea& areaAt(int place) { return dumpMemoryArea(place); }

// What the file holds of an area, in its column: "128 patches", "12 of 85
// keys", "50 bytes", "10 whole, 1 in part", "nothing".
std::string holdingText(const MemoryDump& file, int place) {
  const MemoryArea& area = areaAt(place);
  DumpHolding holding = dumpHolding(file);
  int known = holding.bytes[place], size = dumpAreaSize(place), whole = holding.whole[place];
  int inPart = int(holding.inPart.records[place].size());
  if (known == 0) return "nothing";
  if (area.recordCount == 1)
    return (known == size ? "" : groupedNumber(known) + " of ") + groupedNumber(size) + " bytes";
  std::string partText = inPart == 0 ? "" : ", " + std::to_string(inPart) + " in part";
  if (!dumpAreaWords(place).several && inPart > 0) return std::to_string(whole) + " keys" + partText;
  if (!dumpAreaWords(place).several)
    return (whole == area.recordCount ? "" : std::to_string(whole) + " of ") + std::to_string(area.recordCount) + " keys";
  if (whole == 0) return std::to_string(inPart) + " " + (inPart == 1 ? dumpAreaWords(place).one : dumpAreaWords(place).several) + " in part";
  if (inPart > 0) return std::to_string(whole) + " whole" + partText;
  return std::to_string(whole) + " " + (whole == 1 ? dumpAreaWords(place).one : dumpAreaWords(place).several);
}

// How the file's bytes of an area stand against the instrument's as this
// session read them: "the same", "2 differ: A12, A17", "3 bytes differ".
std::string againstText(const MemoryDump& file, int place, int width) {
  if (knownAreaBytes(file, place) == 0) return "";
  if (operations.sessionAreaUnanswered[place]) return "not answered";
  int offset = dumpAreaOffset(place), bytes = 0;
  for (int i = 0; i < dumpAreaSize(place); ++i)
    if (file.known[offset + i] && !operations.sessionMemory.known[offset + i]) return "not read yet";
  const MemoryArea& area = areaAt(place);
  std::vector<int> records;
  for (int i = 0; i < dumpAreaSize(place); ++i) {
    if (!file.known[offset + i] || (file.bytes[offset + i] & 0x7F) == operations.sessionMemory.bytes[offset + i]) continue;
    ++bytes;
    int record = i / area.recordStride;
    if (records.empty() || records.back() != record) records.push_back(record);
  }
  if (bytes == 0) return "the same";
  if (area.recordCount == 1) return groupedNumber(bytes) + (bytes == 1 ? " byte differs" : " bytes differ");
  std::string text = std::to_string(records.size()) + (records.size() == 1 ? " differs:" : " differ:");
  for (std::size_t i = 0; i < records.size(); ++i) {
    char label[recordLabelSize];
    recordLabel(area, records[i], label);
    std::string next = (i == 0 ? " " : ", ") + std::string(label);
    bool last = i + 1 == records.size();
    if (int(text.size() + next.size()) > width - (last ? 0 : 5)) return text + (i == 0 ? " ..." : ", ...");
    text += next;
  }
  return text;
}

// The model's areas, one a line; one it has not (an MT-32's rhythm composer) is left out.
void drawAreas() {
  for (int place = 0, line = 0; place < dumpAreaCount; ++place) {
    const MemoryArea& area = areaAt(place);
    if (area.recordCount == 0) continue;
    const char* state = operations.sessionAreaRead[place] ? "read" : operations.sessionAreaUnanswered[place] ? "not answered" : "not read";
    char text[librarianLineWidth + 1];
    std::snprintf(text, sizeof text, "%-24s %02X %02X %02X  %8s bytes   %s", capitalised(area.name).c_str(),
                  rolandDigit(area.start, 0), rolandDigit(area.start, 1), rolandDigit(area.start, 2),
                  groupedNumber(areaSize(area)).c_str(), state);
    putLibrarianLine(firstAreaRow + line++, text);
  }
}

// The chosen file area by area: what it holds and how that stands against
// the instrument.
void drawFileAreas() {
  char line[librarianLineWidth + 1];
  std::string in = "In " + operations.wholeD10.chosenName;
  std::snprintf(line, sizeof line, "%-*s %-*.*s %s", nameWidth, "Area", holdingWidth, holdingWidth, in.c_str(), ("Against " + theInstrument()).c_str());
  putLibrarianLine(fileHeadingRow, line);
  int againstWidth = int(librarianLineWidth) - nameWidth - holdingWidth - 2;
  for (int place = 0, row = firstFileAreaRow; place < dumpAreaCount; ++place) {
    if (areaAt(place).recordCount == 0) continue;
    std::snprintf(line, sizeof line, "%-*s %-*s %s", nameWidth, capitalised(areaAt(place).name).c_str(), holdingWidth,
                  holdingText(operations.wholeD10.chosenFile, place).c_str(), againstText(operations.wholeD10.chosenFile, place, againstWidth).c_str());
    putLibrarianLine(row++, line);
  }
}

void drawScreen(const char* status) {
  drawLibrarianPanel(("The Whole " + std::string(modelName())).c_str(), footer);
  bool fileShown = !operations.wholeD10.chosenName.empty();
  if (fileShown) drawFileAreas();
  else drawAreas();
  int rule = fileShown ? fileNoteRule : noteRule, first = fileShown ? firstFileNoteRow : firstNoteRow;
  drawLibrarianRule(rule);
  int rows = librarianLastLine - first + 1, count = int(operations.wholeD10.notes.size());
  for (int i = 0; i < rows && i < count; ++i) {
    bool cut = i == rows - 1 && count > rows;
    std::string more = "... " + std::to_string(count - i) + " more lines: Enter shows the whole report";
    putLibrarianLine(first + i, cut ? more.c_str() : operations.wholeD10.notes[i].c_str());
  }
  showStatus(status);
}

// Serves as the progress hook of each exchange here: false, after Esc, asks the exchange to stop.
bool screenProgress(const MemoryProgress& progress) {
  showStatus((progressText(progress) + "   (Esc: stop)").c_str());
  return !escapePressed();
}

// What a read found, into the session's record of the instrument: the
// bytes it brought, and the areas it found missing.
void noteRead(const MemoryRead& read, const MemoryDump& dump) {
  noteDumpRead(dump);
  for (int place = 0; place < dumpAreaCount; ++place)
    if (read.unanswered[place]) noteAreaUnanswered(place);
}

std::string unansweredNote(int place, const char* consequence) {
  return "The " + std::string(modelName()) + " did not answer for the " + areaAt(place).name + ": " + consequence;
}

void backUp() {
  operations.wholeD10.notes.clear();
  operations.wholeD10.chosenName.clear();
  drawScreen("");
  auto instrumentHeld = std::make_unique<MemoryDump>();  // off the stack
  MemoryDump& instrument = *instrumentHeld;
  MemoryRead result = readInstrumentMemory(nullptr, &instrument, screenProgress);
  noteRead(result, instrument);
  for (int place = 0; place < dumpAreaCount; ++place)
    if (result.unanswered[place]) operations.wholeD10.notes.push_back(unansweredNote(place, "left out"));
  if (result.result != linkDone) {
    drawScreen(backupRefusalText(result.result).c_str());
    return;
  }
  char fileName[fileNameSize];
  bool saved = saveAskingName("Back Up To Disk", dumpExtension, true, fileName, [&instrument](const char* name, std::string* reason) {
    return saveDumpFile(name, instrument, voiceSession.unitDeviceId, reason);
  });
  int bytes = 0;
  for (int place = 0; place < dumpAreaCount; ++place) bytes += knownAreaBytes(instrument, place);
  std::string source = linkedInstrumentText(), from = source.empty() ? "" : " from " + source;
  std::string status = saved ? "Backed up to " + std::string(fileName) + from + ": " + groupedNumber(bytes) + " bytes"
                             : "Read" + from + ", not saved";
  drawScreen(status.c_str());
}

// Lines below the areas, each wrapped to the frame.
void addNotes(const std::vector<std::string>& lines) {
  constexpr int continuedIndent = 2;
  for (const std::string& line : lines) {
    int indent = line.empty() || line[0] != ' ' ? continuedIndent : int(line.find_first_not_of(' '));
    for (const std::string& part : wrappedLines(line, librarianLineWidth, indent)) operations.wholeD10.notes.push_back(part);
  }
}

// A dump file of the current directory, chosen under the title that says
// what for and read into chosenFile, which the screen then shows area by
// area; false, said, when there is none.
bool chooseDump(const char* chooserTitle) {
  char fileName[fileNameSize];
  bool noFiles = false;
  if (!chooseBankFile(chooserTitle, fileName, &noFiles)) {
    drawScreen(noFiles ? "No .syx or .mid file in this directory" : "");
    return false;
  }
  DumpReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  if (!loadDumpFile(fileName, &operations.wholeD10.chosenFile, &counts, &problem, &converted)) {
    drawScreen((std::string(fileName).substr(0, 30) + ": " + problem).c_str());
    return false;
  }
  operations.wholeD10.chosenName = fileName;
  operations.wholeD10.notes.clear();
  addNotes(converted);  // a file of another model: its conversion
  std::string skipped = dumpSkippedText(counts);
  if (!skipped.empty()) operations.wholeD10.notes.push_back(capitalised(skipped));
  return true;
}

// The status line after a restore: the outcome, which the notes above tell
// in full; cut at an item that fits.
std::string restoreOutcome(const RestoreReport& report) {
  if (report.result == linkDone && report.notTaken.empty() && !restoreVerified(report))
    return "Restored in part: " + theInstrument() + " did not answer for every area";
  std::string outcome = restoreOutcomeText(report, linkedInstrumentText());
  constexpr std::size_t statusWidth = 80;
  if (outcome.size() <= statusWidth) return outcome;
  std::size_t cut = outcome.rfind(", ", statusWidth - 5);
  return outcome.substr(0, cut == std::string::npos ? statusWidth - 5 : cut) + ", ...";
}

void restore() {
  if (!chooseDump(("Restore " + theInstrument() + " From a File").c_str())) return;
  const MemoryDump& file = operations.wholeD10.chosenFile;
  int areas = 0;
  for (int place = 0; place < dumpAreaCount; ++place) areas += knownAreaBytes(file, place) > 0;
  char question[librarianLineWidth + 1];
  std::snprintf(question, sizeof question, "Restore %d area%s to %s? (Y/N)", areas, areas == 1 ? "" : "s",
                theInstrument().c_str());
  drawScreen(question);
  if (!readYesOrNo()) {
    drawScreen("");
    return;
  }
  auto instrumentHeld = std::make_unique<MemoryDump>();  // off the stack
  const MemoryDump& instrument = *instrumentHeld;
  RestoreReport report = restoreMemory(file, screenProgress, instrumentHeld.get());
  noteRead(report.read, instrument);
  // The system is what the instrument plays: the parts page shows it as it now stands.
  constexpr int systemPlace = dumpPlaceOfArea(systemArea);
  if (report.fileHolds[systemPlace] && knownAreaBytes(instrument, systemPlace) == dumpAreaSize(systemPlace))
    instrumentHolds(editedSystem, 0, dumpAreaBytes(instrument, systemPlace), dumpAreaSize(systemPlace),
                    theInstrument().c_str());
  for (int place = 0; place < dumpAreaCount; ++place)
    if (report.result != linkDone && !report.sent.records[place].empty()) forgetArea(place);  // not read back
  addNotes(restoreReportLines(report, linkedInstrumentText()));
  drawScreen(restoreOutcome(report).c_str());
}

// An entry of a tone's differences as the list's lines: a long entry's
// values stand on a line of their own, and a line wider than the frame goes
// on below, indented, from its last blank that fits.
void addListLines(const std::string& entry, std::vector<std::string>* lines) {
  constexpr int continuedIndent = 9;
  std::size_t split = entry.find('\n');
  for (std::string line : {entry.substr(0, split), split == std::string::npos ? "" : entry.substr(split + 1)})
    if (!line.empty())
      for (const std::string& part : wrappedLines(line, librarianLineWidth, continuedIndent)) lines->push_back(part);
}

// A list a page at a time, with a highlighted line; the line chosen with
// Enter, or -1 for Esc. With the area of each line, Left and Right go to the
// first line of the area before and after.
int showList(const std::string& heading, const std::vector<std::string>& lines, int selected, const char* footer = listFooter,
             const std::vector<int>* areas = nullptr) {
  int pages = (int(lines.size()) + listRows - 1) / listRows;
  for (;;) {
    int page = selected / listRows;
    char pageText[32];
    std::snprintf(pageText, sizeof pageText, "   Page %d of %d", page + 1, pages > 0 ? pages : 1);
    drawLibrarianPanel((heading + pageText).c_str(), footer);
    for (int i = 0; i < listRows && page * listRows + i < int(lines.size()); ++i) {
      int line = page * listRows + i;
      putLibrarianLine(librarianFirstLine + i, lines[line].c_str(), line == selected);
    }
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
    if (areas && scan == rightScan) {
      int next = selected;
      while (next < last && (*areas)[next] == (*areas)[selected]) ++next;
      if ((*areas)[next] != (*areas)[selected]) selected = next;
    }
    if (areas && scan == leftScan && selected > 0) {
      int area = (*areas)[selected - 1];  // the start of this area, or of the one before when already there
      while (selected > 0 && (*areas)[selected - 1] == area) --selected;
    }
  }
}

void compare() {
  auto heldHeld = std::make_unique<MemoryDump>();
  MemoryDump& held = *heldHeld;
  if (!chooseDump(("Compare a File With " + theInstrument()).c_str())) return;
  const MemoryDump& file = operations.wholeD10.chosenFile;
  const char* fileName = operations.wholeD10.chosenName.c_str();
  drawScreen("");
  MemoryRead read = readWhatTheFileHolds(file, &held, screenProgress);
  noteRead(read, held);
  if (read.result != linkDone) {
    drawScreen((std::string("Not compared: ") + memoryLinkProblem(read.result)).c_str());
    return;
  }
  std::vector<MemoryDifference> differences = instrumentDifferences(file, held, fileName);
  std::vector<std::string> lines;
  std::vector<int> areas;
  for (const MemoryDifference& difference : differences) {
    lines.push_back(difference.text);  // one line: its Enter picks it
    areas.push_back(difference.place);
  }
  if (lines.empty()) lines.push_back("No differences"), areas.push_back(-1);
  std::string instrument = linkedInstrumentText().empty() ? theInstrument() : linkedInstrumentText();
  std::string heading = std::string(fileName) + " -> " + instrument;  // which way the arrows go
  for (int chosen = 0; (chosen = showList(heading, lines, chosen, differencesFooter, &areas)) >= 0;) {
    if (differences.empty() || differences[chosen].record < 0) continue;
    std::vector<std::string> parameters;
    for (const std::string& entry : toneDifferences(file, held, differences[chosen].record)) addListLines(entry, &parameters);
    showList(differences[chosen].text, parameters, 0);
  }
  drawScreen(differences.empty() ? "No differences" : "");
}

}  // namespace

bool showWholeD10() {
  operations.wholeD10.chosenName.clear();  // the areas as read first
  operations.wholeD10.notes.clear();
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
    } else if (key == enterKey && !operations.wholeD10.notes.empty()) {
      showList("The last report", operations.wholeD10.notes, 0);
      drawScreen("");
    }
  }
}
