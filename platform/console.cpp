#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/pointer_keys.h"

namespace {

constexpr uint8_t lightGreyOnBlack = 0x07;
constexpr int deleteCode = 0x7F;  // DEL (Ctrl-Backspace): a control code, though the page shows a house for it

// The console as the adapter holds it: the cells, the text window in screen
// coordinates (both corners included), the cursor and the attribute in
// force. A session's screen: conReset() starts it afresh.
struct ConsoleState {
  TextCell cells[consoleColumns * consoleRows]{};
  int windowLeft = 1, windowTop = 1, windowRight = consoleColumns, windowBottom = consoleRows;
  int cursorX = 1, cursorY = 1;  // screen coordinates
  uint8_t attribute = lightGreyOnBlack;
  constexpr ConsoleState() {
    for (TextCell& cell : cells) cell = TextCell{' ', lightGreyOnBlack};
  }
};
ConsoleState console;

TextCell& cellAt(int x, int y) { return console.cells[(y - 1) * consoleColumns + (x - 1)]; }

int clampTo(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

void scrollWindowUp() {
  for (int y = console.windowTop; y < console.windowBottom; ++y)
    for (int x = console.windowLeft; x <= console.windowRight; ++x) cellAt(x, y) = cellAt(x, y + 1);
  for (int x = console.windowLeft; x <= console.windowRight; ++x)
    cellAt(x, console.windowBottom) = TextCell{' ', console.attribute};
}

void newLine() {
  console.cursorX = console.windowLeft;
  if (console.cursorY < console.windowBottom) ++console.cursorY;
  else scrollWindowUp();
}

void putOne(unsigned char c) {
  switch (c) {
    case '\n': newLine(); return;
    case '\r': console.cursorX = console.windowLeft; return;
    case '\b':
      if (console.cursorX > console.windowLeft) --console.cursorX;
      return;
    default:
      break;
  }
  cellAt(console.cursorX, console.cursorY) = TextCell{c, console.attribute};
  if (console.cursorX < console.windowRight) ++console.cursorX;
  else newLine();
}

}  // namespace

void conReset() {
  console = ConsoleState{};
  conModeSet();  // for what the mode's setting does beside: a walk ends, the host shows the screen
}

void conModeSet() {
  endPointerWalk();  // a walk's screen is gone with the mode
  for (TextCell& cell : console.cells) cell = TextCell{' ', lightGreyOnBlack};
  console.cursorX = console.windowLeft, console.cursorY = console.windowTop;
  markDisplayChanged();
}

// Like the PC's: a window that does not fit the screen is ignored.
void conWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > consoleColumns || bottom > consoleRows || left > right || top > bottom) return;
  console.windowLeft = left, console.windowTop = top, console.windowRight = right, console.windowBottom = bottom;
  console.cursorX = left, console.cursorY = top;
  markDisplayChanged();
}

void conClear() {
  for (int y = console.windowTop; y <= console.windowBottom; ++y)
    for (int x = console.windowLeft; x <= console.windowRight; ++x) cellAt(x, y) = TextCell{' ', console.attribute};
  console.cursorX = console.windowLeft, console.cursorY = console.windowTop;
  markDisplayChanged();
}

void conGotoXY(int x, int y) {
  console.cursorX = clampTo(console.windowLeft + x - 1, console.windowLeft, console.windowRight);
  console.cursorY = clampTo(console.windowTop + y - 1, console.windowTop, console.windowBottom);
  markDisplayChanged();
}

int conWhereX() { return console.cursorX - console.windowLeft + 1; }
int conWhereY() { return console.cursorY - console.windowTop + 1; }

void conTextColor(int colour) { console.attribute = static_cast<uint8_t>((console.attribute & 0xF0) | (colour & 0x0F)); }
void conTextBackground(int colour) {
  console.attribute = static_cast<uint8_t>((console.attribute & 0x0F) | ((colour & 0x07) << 4));
}

void conPutChar(unsigned char c) {
  putOne(c);
  markDisplayChanged();
}

void conPuts(const char* text) {
  while (*text) putOne(static_cast<unsigned char>(*text++));
  markDisplayChanged();
}

void conPrintf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  if (length > 0) {
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    conPuts(text.data());
  }
  va_end(again);
}

namespace {

// Moves back over the length characters just before the cursor and writes
// them again in the attribute in force, or blanks when text is null.
void rewriteBehind(const char* text, int length) {
  for (int i = 0; i < length; ++i) putOne('\b');
  for (int i = 0; i < length; ++i) putOne(text ? static_cast<unsigned char>(text[i]) : ' ');
}

// The line from its first length characters, which stand echoed before the
// cursor. An offer stands reversed until a key decides: a character typed
// first replaces it, Backspace edits it, Enter takes it.
int readLine(char* buffer, int length, int maxLength, bool escCancels, bool offered) {
  auto decideOffer = [&](bool kept) {
    if (!offered) return;
    offered = false;
    rewriteBehind(buffer, length);
    if (kept) return;
    rewriteBehind(nullptr, length);
    for (int i = 0; i < length; ++i) putOne('\b');
    length = 0;
  };
  for (;;) {
    int code = readKeyCode();
    if (code == extendedPrefix) {  // an extended key: its scan code goes too
      if (keyWaiting()) readKeyCode();
      continue;
    }
    if (code == enterKey) break;
    if (code == escapeKey && (escCancels || endRequested())) return -1;  // an end request ends any entry
    if (code == backspaceKey) {
      decideOffer(true);
      if (length > 0) {
        --length;
        conPuts("\b \b");
      }
      continue;
    }
    if (code < ' ' || code == deleteCode) continue;  // control keys
    decideOffer(false);
    if (length >= maxLength) continue;  // a character past the bound
    buffer[length++] = static_cast<char>(code);
    conPutChar(static_cast<unsigned char>(code));
  }
  decideOffer(true);
  markDisplayChanged();
  if (maxLength >= 0) buffer[length] = '\0';
  return length;
}

}  // namespace

int conReadLine(char* buffer, int maxLength, bool escCancels) { return readLine(buffer, 0, maxLength, escCancels, false); }

int conEditLine(char* buffer, int maxLength, bool escCancels) {
  int length = 0;
  while (length < maxLength && buffer[length]) ++length;
  uint8_t normal = console.attribute;
  console.attribute = static_cast<uint8_t>((normal & 0x0F) << 4 | (normal & 0x70) >> 4);  // reversed
  for (int i = 0; i < length; ++i) putOne(static_cast<unsigned char>(buffer[i]));
  console.attribute = normal;
  markDisplayChanged();
  return readLine(buffer, length, maxLength, escCancels, length > 0);
}

const TextCell* conCells() { return console.cells; }

void conCursor(int* column, int* row) {
  *column = console.cursorX;
  *row = console.cursorY;
}
