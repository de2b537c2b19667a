/*
 * Runs a modal setup screen on which the user picks a MIDI link from a list and sets five values,
 * all passed to the host in one go. Arrow keys change a working copy of the choice, and Enter
 * hands that copy to the host and then reads back what is really in force. One cursor runs through
 * the list entries and on into the value rows, and the screen is redrawn after each key it acts
 * on. The outer program learns of a changed display through a flag in the shared setup state,
 * which also supplies the host and a notice to show once at start.
 */
#include "operations/setup_screen.h"

#include <algorithm>

#include "operations/text_box.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "screens/link_notices.h"
#include "voice/instrument_model.h"

SetupState setupState;

namespace {

enum { frameLeft = 4, frameRight = 77, labelColumn = 7, listColumn = 9, stripColumn = 16 };
// The rows must fit together: the list takes 6 to 13, the values 14 to 18, and row 19 is the
// border above the help line. One more value row would run into that border.
enum { firstListRow = 6, listRows = 8, firstValueRow = 14, helpRow = 20, outcomeRow = 22, bottomRow = 24 };
// The order here is the order on screen and must match valueLabels.
enum ValueRow { unitRow, partRow, channelRow, displayRow, modelRow, valueRows };
// 67 columns, 9 to 75, which leaves column 76 free for the scroll arrows.
constexpr int listWidth = frameRight - listColumn - 1;
const char* const valueLabels[valueRows] = {"Unit", "Part", "Channel", "Display", "Model"};
const char simulatedLink[] = "virtual", noLink[] = "none";
const unsigned char inForceMark = 0xAF;  // »

struct SetupScreen {
  std::vector<SetupPort> entries;
  std::vector<std::string> displays;
  SetupChoice inForce, shown;  // shown: the values as the arrows have set them
  // With 12 entries, 0 to 11 are entries and 12 to 16 are the value rows.
  int cursor = 0;              // an entry, then the value rows after the last entry
  int top = 0;                 // the first entry in the list's rows
  std::string outcome;
};

std::vector<std::string> numbers(int first, int last) {
  std::vector<std::string> texts;
  for (int n = first; n <= last; ++n) texts.push_back(std::to_string(n));
  return texts;
}

std::vector<std::string> choicesOf(const SetupScreen& screen, int row) {
  switch (row) {
    case unitRow: return numbers(17, 32);
    case partRow: return numbers(1, 8);
    case channelRow: return numbers(1, 16);
    case modelRow: {
      std::vector<std::string> names;
      for (const InstrumentModel& model : instrumentModels) names.push_back(model.shownName);
      return names;
    }
    // The display row, whose choices come from the host when the screen opens.
    default: return screen.displays;
  }
}

// The text choices' value in a choice: the display's name, the model's.
std::string* textOf(SetupChoice* choice, int row) { return row == displayRow ? &choice->display : row == modelRow ? &choice->model : nullptr; }

// Any row other than unit or part yields the channel, so callers try textOf first and come here
// only when it gives null.
int* numberOf(SetupChoice* choice, int row) {
  return row == unitRow ? &choice->unit : row == partRow ? &choice->part : &choice->channel;
}

int chosenIndex(const SetupScreen& screen, int row) {
  std::vector<std::string> choices = choicesOf(screen, row);
  // A copy, because textOf and numberOf hand out pointers for writing and the screen is const
  // here.
  SetupChoice shown = screen.shown;
  std::string value = textOf(&shown, row) ? *textOf(&shown, row) : std::to_string(*numberOf(&shown, row));
  auto found = std::find(choices.begin(), choices.end(), value);
  // A value missing from the choices counts as the first. Unit 20 is found at index 3, since the
  // units start at 17.
  return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

void choose(SetupScreen* screen, int row, int index) {
  std::vector<std::string> choices = choicesOf(*screen, row);
  // The number rows' choices are made by numbers(), so stoi always gets plain digits. The index
  // must lie within the choices.
  if (std::string* text = textOf(&screen->shown, row)) *text = choices[index];
  else *numberOf(&screen->shown, row) = std::stoi(choices[index]);
}

int entryCount(const SetupScreen& screen) { return static_cast<int>(screen.entries.size()); }

void drawFrame() {
  drawFrameRow(2, frameLeft, frameRight, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawFrameSides(3, frameLeft, frameRight);
  conGotoXY(18, 3);
  conPuts("Setup: MIDI Link, Unit, Part, Channel, Display, Model");
  drawFrameRow(4, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  for (int row = 5; row < helpRow - 1; ++row) drawFrameSides(row, frameLeft, frameRight);
  conGotoXY(labelColumn, 5);
  conPuts("MIDI link");
  drawFrameRow(helpRow - 1, frameLeft, frameRight, doubleLeftTee, doubleHorizontal, doubleRightTee);
  drawFrameSides(helpRow, frameLeft, frameRight);
  conGotoXY(labelColumn, helpRow);
  conPuts("Arrows = Choose   [Enter] = Use the choice   [Esc] = Back");
  drawFrameRow(helpRow + 1, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  drawFrameSides(outcomeRow, frameLeft, frameRight);
  drawFrameSides(outcomeRow + 1, frameLeft, frameRight);
  drawFrameRow(bottomRow, frameLeft, frameRight, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

// Blanks columns 5 to 76, leaving the frame's sides standing.
void clearInside(int row) {
  conGotoXY(frameLeft + 1, row);
  putRepeated(' ', frameRight - frameLeft - 1);
}

void drawList(const SetupScreen& screen) {
  for (int i = 0; i < listRows; ++i) {
    int entry = screen.top + i, row = firstListRow + i;
    clearInside(row);
    if (entry >= entryCount(screen)) continue;
    const SetupPort& port = screen.entries[entry];
    if (port.link == screen.inForce.link) {
      conGotoXY(labelColumn, row);
      conPutChar(inForceMark);
    }
    std::string text = utf8ToCp437(port.listed, '?');
    // Cut after the conversion to CP437, where one byte is one screen column; cutting UTF-8 could
    // split a character.
    if (static_cast<int>(text.size()) > listWidth) text.resize(listWidth);
    // The highlight from the entry's first letter: the blanks before it align the list.
    std::size_t letters = std::min(text.find_first_not_of(' '), text.size());
    conGotoXY(listColumn, row);
    conPuts(text.substr(0, letters).c_str());
    if (entry == screen.cursor) putHighlighted(text.c_str() + letters);
    else conPuts(text.c_str() + letters);
  }
  // Arrows at the list's right edge when entries lie above or below it.
  conGotoXY(frameRight - 1, firstListRow);
  conPutChar(screen.top > 0 ? 0x18 : ' ');
  conGotoXY(frameRight - 1, firstListRow + listRows - 1);
  conPutChar(screen.top + listRows < entryCount(screen) ? 0x19 : ' ');
}

// A value row: its label, then every choice, the one chosen in brackets (and
// highlighted where the cursor is); two blanks between choices where the row
// has room for them, else one, which the brackets take.
void drawValueRow(const SetupScreen& screen, int row) {
  int screenRow = firstValueRow + row;
  clearInside(screenRow);
  conGotoXY(labelColumn, screenRow);
  conPuts(valueLabels[row]);
  std::vector<std::string> choices = choicesOf(screen, row);
  int width = 0;
  for (const std::string& choice : choices) width += static_cast<int>(choice.size()) + 2;
  // The width is reckoned with two blanks per choice. Sixteen units of two digits need 64, and 16
  // + 64 + 1 = 81 is past the frame at 77, so they get one blank; the channels need 55, reach 72
  // and get two.
  int gap = stripColumn + width + 1 < frameRight ? 2 : 1;
  int chosen = chosenIndex(screen, row), column = stripColumn;
  bool cursorHere = screen.cursor == entryCount(screen) + row;
  // Runs one step past the last choice so that the closing bracket can follow it when it is the
  // chosen one.
  for (int i = 0; i <= static_cast<int>(choices.size()); ++i) {
    // The blanks before choice i: "]" first after the chosen one, "[" last before it.
    conGotoXY(column, screenRow);
    // With a gap of one, the same cell serves for either bracket; they cannot collide, as i is
    // never both chosen and chosen + 1.
    for (int k = 0; k < gap; ++k) conPutChar(k == 0 && i == chosen + 1 ? ']' : k == gap - 1 && i == chosen ? '[' : ' ');
    if (i == static_cast<int>(choices.size())) break;
    if (cursorHere && i == chosen) putHighlighted(choices[i].c_str());
    else conPuts(choices[i].c_str());
    column += gap + static_cast<int>(choices[i].size());
  }
}

void drawOutcome(const SetupScreen& screen) {
  std::vector<std::string> lines = noticeLines(utf8ToCp437(screen.outcome, '?'), frameRight - labelColumn - 1);
  // Both rows are cleared even for a short text, so nothing of an earlier outcome remains. Lines
  // beyond the second are not shown.
  for (int line = 0; line < 2; ++line) {
    clearInside(outcomeRow + line);
    conGotoXY(labelColumn, outcomeRow + line);
    if (line < static_cast<int>(lines.size())) conPuts(lines[line].c_str());
  }
}

void drawScreen(const SetupScreen& screen) {
  drawList(screen);
  for (int row = 0; row < valueRows; ++row) drawValueRow(screen, row);
  drawOutcome(screen);
}

void takeInForce(SetupScreen* screen) {
  screen->inForce = setupState.host->current();
  // Arrow changes not yet used are dropped here.
  screen->shown = screen->inForce;
}

void moveCursor(SetupScreen* screen, int to) {
  int last = entryCount(*screen) + valueRows - 1;
  screen->cursor = std::clamp(to, 0, last);
  // The list scrolls just far enough to show the cursor: moving to entry 8 with top at 0 makes top
  // 1. On a value row the list stays where it was.
  if (screen->cursor < entryCount(*screen)) {
    if (screen->cursor < screen->top) screen->top = screen->cursor;
    if (screen->cursor >= screen->top + listRows) screen->top = screen->cursor - listRows + 1;
  }
}

// Enter: the entry under the cursor as the link, with the values as shown.
bool useChoice(SetupScreen* screen) {
  SetupChoice choice = screen->shown;
  // On a value row the link stays the one in force, since the arrows never alter it in shown.
  if (screen->cursor < entryCount(*screen)) choice.link = screen->entries[screen->cursor].link;
  std::string before = screen->inForce.display;
  setupState.host->use(choice, &screen->outcome);
  // Asks the host again instead of assuming the choice took effect, so the marks and values show
  // what it reports.
  takeInForce(screen);
  return screen->inForce.display != before;
}

}  // namespace

std::vector<SetupPort> setupEntries(const std::vector<SetupPort>& ports, const std::string& linkInForce) {
  std::vector<SetupPort> entries = ports;
  bool listed = linkInForce == simulatedLink || linkInForce == noLink;
  for (const SetupPort& port : ports) listed = listed || port.link == linkInForce;
  // A link in force that the host does not list gets its own entry, so the mark and the cursor
  // have a row to stand on. With one port A and link B in force, the list is A, B, the simulated
  // one and none.
  if (!listed && !linkInForce.empty()) entries.push_back({"     in use  " + linkInForce, linkInForce});
  entries.push_back({"     the simulated " + std::string(modelName()), simulatedLink});
  entries.push_back({"     none (no MIDI interface)", noLink});
  return entries;
}

void runSetupScreen() {
  if (!setupState.host) return;
  SetupScreen screen;
  // Must come before the entries are built, as they depend on the link in force.
  takeInForce(&screen);
  std::string problem;
  std::vector<SetupPort> ports = setupState.host->ports(&problem);
  screen.entries = setupEntries(ports, screen.inForce.link);
  screen.displays = setupState.host->displays();
  screen.outcome = problem.empty() ? "In force: " + screen.inForce.link : "No host MIDI ports: " + problem;
  // Needs the entries in place, because moveCursor clamps to their count. If no entry matches, the
  // cursor stays on the first.
  for (int i = 0; i < entryCount(screen); ++i)
    if (screen.entries[i].link == screen.inForce.link) moveCursor(&screen, i);
  conWindow(1, 1, consoleColumns, consoleRows);
  useNormalColours();
  conClear();
  drawFrame();
  drawScreen(screen);
  for (;;) {
    int key = readKeyCode();
    if (key == escapeKey) return;
    if (key == enterKey) {
      // Set but never cleared here, so a later Enter that keeps the display does not undo it.
      if (useChoice(&screen)) setupState.adapterChanged = true;
      drawScreen(screen);
      continue;
    }
    // The scan code is read only if it is already waiting, so a prefix by itself is dropped and
    // not paired with the next key pressed.
    if (key != extendedPrefix || !keyWaiting()) continue;
    int scan = readKeyCode();
    // Negative while the cursor is on an entry, which makes left and right do nothing there.
    int valueRow = screen.cursor - entryCount(screen);
    if (scan == upScan || scan == downScan) {
      moveCursor(&screen, screen.cursor + (scan == upScan ? -1 : 1));
    } else if ((scan == leftScan || scan == rightScan) && valueRow >= 0) {
      int count = static_cast<int>(choicesOf(screen, valueRow).size());
      // Stops at either end of the choices without wrapping round.
      choose(&screen, valueRow, std::clamp(chosenIndex(screen, valueRow) + (scan == leftScan ? -1 : 1), 0, count - 1));
    } else if (scan == pageUpScan || scan == pageDownScan) {
      moveCursor(&screen, screen.cursor + (scan == pageUpScan ? -listRows : listRows));
    } else {
      continue;
    }
    drawScreen(screen);
  }
}

void showStartNotice() {
  if (setupState.startNotice.empty()) return;
  std::string notice = utf8ToCp437(setupState.startNotice, '?');
  // Emptied before the message is shown, so a second call shows nothing; the converted copy is
  // what gets displayed.
  setupState.startNotice.clear();
  showLinkMessage(notice.c_str());
}
