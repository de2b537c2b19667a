#include "platform/pointer_keys.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace {

enum { cellWidth = 8, cellHeight = 16, walkStepsMost = 2 * consoleColumns };
enum : unsigned char { firstFrameCharacter = 0xB3, lastFrameCharacter = 0xDA };  // code page 437's box drawing

// The keyboard is empty whenever pointer keys go in. They go in at its
// front, so that a key a host puts in (which ends a walk) is not taken for
// one of them; several in a row are pushed back last first.
void putCodes(std::initializer_list<int> codes) {
  for (auto code = std::rbegin(codes); code != std::rend(codes); ++code) unreadKeyCode(*code);
}
void putScan(int scan) { putCodes({extendedPrefix, scan}); }
void putKey(int code) { putCodes({code}); }

// The text of a screen row, one character per column.
std::string rowText(int row) {
  std::string text(consoleColumns, ' ');
  const TextCell* cells = conCells() + row * consoleColumns;
  for (int column = 0; column < consoleColumns; ++column) text[column] = static_cast<char>(cells[column].character);
  return text;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The word (letters and digits) at a column, empty on anything else.
std::string wordAt(const std::string& text, int column, int* start) {
  if (!isWordCharacter(text[column])) return "";
  int first = column, last = column;
  while (first > 0 && isWordCharacter(text[first - 1])) --first;
  while (last + 1 < int(text.size()) && isWordCharacter(text[last + 1])) ++last;
  *start = first;
  return text.substr(first, last - first + 1);
}

struct KeyName {
  const char* name;
  int code, scan;  // scan: 0 for a plain key
};
constexpr KeyName keyNames[] = {{"Esc", escapeKey, 0},   {"ESC", escapeKey, 0},  {"Enter", enterKey, 0},
                                {"PgUp", 0, pageUpScan}, {"PgDn", 0, pageDownScan}, {"Space", spaceKey, 0},
                                {"Bar", spaceKey, 0},    {"F1", 0, f1Scan},  {"F2", 0, f2Scan},
                                {"F3", 0, f3Scan},       {"F4", 0, f4Scan},  {"F5", 0, f5Scan},
                                {"F6", 0, f6Scan},       {"F7", 0, f7Scan},  {"F8", 0, f8Scan},
                                {"F9", 0, f9Scan},       {"F10", 0, f10Scan}};

const KeyName* keyNamed(const std::string& word) {
  for (const KeyName& key : keyNames)
    if (word == key.name) return &key;
  return nullptr;
}

// A help line names at least two keys, or asks a question answered Y or N.
bool isHelpLine(const std::string& text) {
  if (text.find("(Y/N)") != std::string::npos) return true;
  int named = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isWordCharacter(text[i]) && (i == 0 || !isWordCharacter(text[i - 1]))) {
      int start = 0;
      if (keyNamed(wordAt(text, int(i), &start))) ++named;
    }
  return named >= 2;
}

// The key named under a column of a help line: a key's name, Y or N of a
// question, or a letter standing before the word it stands for ("W Write").
bool typeKeyNamedAt(const std::string& text, int column) {
  int start = 0;
  std::string word = wordAt(text, column, &start);
  if (word.empty()) return false;
  if (const KeyName* key = keyNamed(word)) {
    if (key->scan) putScan(key->scan);
    else putKey(key->code);
    return true;
  }
  bool letter = word.size() == 1 && std::isupper(static_cast<unsigned char>(word[0]));
  bool question = (word == "Y" || word == "N") && text.find("(Y/N)") != std::string::npos;
  std::size_t after = start + 1;
  bool standsBefore = after + 1 < text.size() && text[after] == ' ' && std::isupper(static_cast<unsigned char>(text[after + 1]));
  if (!letter || !(question || standsBefore)) return false;
  putKey(static_cast<unsigned char>(word[0]));
  return true;
}

// The screen's key for choosing an item, as its help lines tell.
unsigned char chooseKey() {
  bool space = false;
  for (int row = 0; row < consoleRows; ++row) {
    std::string text = rowText(row);
    if (!isHelpLine(text)) continue;
    if (text.find("Enter") != std::string::npos) return enterKey;
    if (text.find("Space") != std::string::npos) space = true;
  }
  return space ? spaceKey : enterKey;
}

// The highlight: the first run of cells on a light background.
bool findHighlight(int* row, int* first, int* end) {
  const TextCell* cells = conCells();
  for (int r = 0; r < consoleRows; ++r)
    for (int c = 0; c < consoleColumns; ++c)
      if (cells[r * consoleColumns + c].attribute & 0x70) {
        int e = c;
        while (e < consoleColumns && (cells[r * consoleColumns + e].attribute & 0x70)) ++e;
        *row = r;
        *first = c;
        *end = e;
        return true;
      }
  return false;
}

struct Walk {
  bool active = false;
  int row = 0, column = 0;  // the target cell
  int stepsLeft = 0;
  int lastScan = 0;
  int lastRow = -1, lastFirst = -1;
  bool chooseAfter = false;
} walk;

void finishWalk() {
  bool choose = walk.active && walk.chooseAfter;
  walk = Walk{};
  if (choose) putKey(chooseKey());
}

void startWalk(int row, int column, bool choose) {
  walk = Walk{};
  walk.active = true;
  walk.row = row;
  walk.column = column;
  walk.stepsLeft = walkStepsMost;
  walk.chooseAfter = choose;
  continuePointerWalk();
}

void textPointer(const MouseEvent& event) {
  if (event.kind == MouseEvent::wheel) {
    for (int n = event.notches; n != 0; n += n > 0 ? -1 : 1) putScan(n > 0 ? pageUpScan : pageDownScan);
    return;
  }
  if (event.kind != MouseEvent::press || event.button != leftButton) return;
  int column = event.x / cellWidth, row = event.y / cellHeight;
  if (event.x < 0 || event.y < 0 || column >= consoleColumns || row >= consoleRows) return;
  std::string text = rowText(row);
  if (isHelpLine(text)) {
    typeKeyNamedAt(text, column);
    return;
  }
  unsigned char under = static_cast<unsigned char>(text[column]);
  if (under >= firstFrameCharacter && under <= lastFrameCharacter) return;  // a frame is no item
  startWalk(row, column, event.clicks >= 2);
}

}  // namespace

void pointerAsKeys(const MouseEvent& event) {
  if (event.kind == MouseEvent::press && event.button == rightButton) {
    endPointerWalk();
    putKey(escapeKey);
  } else if (!grActive()) {
    textPointer(event);
  }
}

void endPointerWalk() { walk = Walk{}; }
bool pointerWalking() { return walk.active && !grActive(); }

// One arrow towards the target each time the screen has taken the last one.
// The walk gives up where the highlight stops moving or moves away (a list's
// wrap, an empty cell), so it never presses on where the keys cannot go.
void continuePointerWalk() {
  if (grActive()) endPointerWalk();  // the text screen it walked on is gone
  if (!walk.active) return;
  int row = 0, first = 0, end = 0;
  if (!findHighlight(&row, &first, &end) || walk.stepsLeft-- <= 0) {
    endPointerWalk();
    return;
  }
  bool moved = row != walk.lastRow || first != walk.lastFirst;
  if (walk.lastScan != 0 && !moved) {
    endPointerWalk();
    return;
  }
  bool wasVertical = walk.lastScan == upScan || walk.lastScan == downScan;
  if (wasVertical && std::abs(row - walk.row) >= std::abs(walk.lastRow - walk.row)) {
    endPointerWalk();
    return;
  }
  if (row == walk.lastRow && ((walk.lastScan == rightScan && first < walk.lastFirst) ||
                              (walk.lastScan == leftScan && first > walk.lastFirst))) {
    putScan(walk.lastScan == rightScan ? leftScan : rightScan);  // the row wrapped: back, and the end is the nearest
    finishWalk();
    return;
  }
  int scan = 0;
  if (row != walk.row) {
    if (walk.lastScan == rightScan) {  // a Right past the row's end: the cell before was the one
      putScan(leftScan);
      walk.lastScan = 0;
      finishWalk();
      return;
    }
    scan = row > walk.row ? upScan : downScan;
  } else if (walk.column < first) {
    if (walk.lastScan == rightScan) {  // the click was in the blank after the cell before
      putScan(leftScan);
      finishWalk();
      return;
    }
    scan = walk.lastScan == leftScan || walk.lastScan == 0 || wasVertical ? leftScan : 0;
  } else if (walk.column >= end) {
    scan = walk.lastScan == leftScan ? 0 : rightScan;
  }
  if (scan == 0) {
    finishWalk();
    return;
  }
  walk.lastScan = scan;
  walk.lastRow = row;
  walk.lastFirst = first;
  putScan(scan);
}
