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

TextCell cells[consoleColumns * consoleRows];
// The text window in screen coordinates, both corners included.
int windowLeft = 1, windowTop = 1, windowRight = consoleColumns, windowBottom = consoleRows;
int cursorX = 1, cursorY = 1;  // screen coordinates
uint8_t attribute = lightGreyOnBlack;

struct Blank {
  Blank() { conReset(); }
} initialScreen;

TextCell& cellAt(int x, int y) { return cells[(y - 1) * consoleColumns + (x - 1)]; }

int clampTo(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

void scrollWindowUp() {
  for (int y = windowTop; y < windowBottom; ++y)
    for (int x = windowLeft; x <= windowRight; ++x) cellAt(x, y) = cellAt(x, y + 1);
  for (int x = windowLeft; x <= windowRight; ++x) cellAt(x, windowBottom) = TextCell{' ', attribute};
}

void newLine() {
  cursorX = windowLeft;
  if (cursorY < windowBottom) ++cursorY;
  else scrollWindowUp();
}

void putOne(unsigned char c) {
  switch (c) {
    case '\n': newLine(); return;
    case '\r': cursorX = windowLeft; return;
    case '\b':
      if (cursorX > windowLeft) --cursorX;
      return;
    default:
      break;
  }
  cellAt(cursorX, cursorY) = TextCell{c, attribute};
  if (cursorX < windowRight) ++cursorX;
  else newLine();
}

}  // namespace

void conReset() {
  windowLeft = 1, windowTop = 1, windowRight = consoleColumns, windowBottom = consoleRows;
  attribute = lightGreyOnBlack;
  conModeSet();
}

void conModeSet() {
  endPointerWalk();  // a walk's screen is gone with the mode
  for (TextCell& cell : cells) cell = TextCell{' ', lightGreyOnBlack};
  cursorX = windowLeft, cursorY = windowTop;
  markDisplayChanged();
}

// Like the PC's: a window that does not fit the screen is ignored.
void conWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > consoleColumns || bottom > consoleRows || left > right || top > bottom) return;
  windowLeft = left, windowTop = top, windowRight = right, windowBottom = bottom;
  cursorX = left, cursorY = top;
  markDisplayChanged();
}

void conClear() {
  for (int y = windowTop; y <= windowBottom; ++y)
    for (int x = windowLeft; x <= windowRight; ++x) cellAt(x, y) = TextCell{' ', attribute};
  cursorX = windowLeft, cursorY = windowTop;
  markDisplayChanged();
}

void conGotoXY(int x, int y) {
  cursorX = clampTo(windowLeft + x - 1, windowLeft, windowRight);
  cursorY = clampTo(windowTop + y - 1, windowTop, windowBottom);
  markDisplayChanged();
}

int conWhereX() { return cursorX - windowLeft + 1; }
int conWhereY() { return cursorY - windowTop + 1; }

void conTextColor(int colour) { attribute = static_cast<uint8_t>((attribute & 0xF0) | (colour & 0x0F)); }
void conTextBackground(int colour) { attribute = static_cast<uint8_t>((attribute & 0x0F) | ((colour & 0x07) << 4)); }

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
  uint8_t normal = attribute;
  attribute = static_cast<uint8_t>((normal & 0x0F) << 4 | (normal & 0x70) >> 4);  // reversed
  for (int i = 0; i < length; ++i) putOne(static_cast<unsigned char>(buffer[i]));
  attribute = normal;
  markDisplayChanged();
  return readLine(buffer, length, maxLength, escCancels, length > 0);
}

const TextCell* conCells() { return cells; }

void conCursor(int* column, int* row) {
  *column = cursorX;
  *row = cursorY;
}
