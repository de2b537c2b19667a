#pragma once
// Our stand-in for the PC's 80 x 25 text console: CP437 characters with a
// colour attribute per cell, a text window, cursor, colours, formatted
// output and bounded line input. Columns and rows count from 1.
#include <cstdint>

enum { consoleColumns = 80, consoleRows = 25 };

void conWindow(int left, int top, int right, int bottom);  // screen coordinates
void conClear();                                            // the window, in the background colour
void conGotoXY(int x, int y);                               // window-relative
int conWhereX();
int conWhereY();
void conTextColor(int colour);       // 0..15
void conTextBackground(int colour);  // 0..7
void conPutChar(unsigned char c);    // CP437; '\n' and '\r' move the cursor
void conPuts(const char* text);
void conPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reads a line of at most maxLength characters with echo; Backspace corrects,
// Enter ends it, a character past the bound is refused. Returns its length,
// or -1 when escCancels is set and Esc was pressed, or on the Esc of an end
// request (platform/keyboard.h).
int conReadLine(char* buffer, int maxLength, bool escCancels = false);
// The same, offering the terminated text in buffer (its first maxLength
// characters), shown reversed: Enter takes it, Backspace edits it, and a
// character typed first replaces it.
int conEditLine(char* buffer, int maxLength, bool escCancels = false);

// What setting the text mode does to the screen: every cell blank in light
// grey on black, the cursor at the top left; the window and colours stay.
void conModeSet();

// For the hosts: the 80 x 25 cells.
struct TextCell {
  uint8_t character;  // CP437
  uint8_t attribute;  // background << 4 | foreground
};
const TextCell* conCells();  // consoleColumns * consoleRows, row by row
void conCursor(int* column, int* row);  // 1-based screen position of the cursor
// For the hosts and tests: a fresh screen (blank, light grey on black, the
// whole screen as window, cursor at the top left).
void conReset();
