#include "operations/librarian_grid.h"

#include <cstring>

#include "operations/text_box.h"
#include "platform/console.h"

namespace {

// Wider than the browser's frame, so a slot label and a ten-character name
// fit a cell with room on both sides.
enum { frameLeft = 4, frameRight = 76, columnStep = 18, cellMargin = 2 };
enum { titleRow = 3, firstGridRow = 5, lastGridRow = 20, footerRow = 22, statusRow = 24 };

void drawGridRow(int row, unsigned char left, unsigned char fill, unsigned char divider, unsigned char right) {
  drawFrameRow(row, frameLeft, frameRight, left, fill, right);
  for (int column = 1; column < gridColumns; ++column) {
    conGotoXY(frameLeft + column * columnStep, row);
    conPutChar(divider);
  }
}

void putCentred(int row, const char* text) {
  int width = frameRight - frameLeft - 1;
  int length = static_cast<int>(std::strlen(text));
  if (length > width) length = width;
  conGotoXY(frameLeft + 1 + (width - length) / 2, row);
  conPrintf("%.*s", length, text);
}

}  // namespace

void drawLibrarianFrame(const char* title, const char* footer) {
  conWindow(1, 1, consoleColumns, consoleRows);
  useNormalColours();
  conClear();
  drawFrameRow(2, frameLeft, frameRight, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawFrameRow(titleRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  putCentred(titleRow, title);
  drawGridRow(4, doubleSingleLeftTee, singleHorizontal, singleDownTee, doubleSingleRightTee);
  for (int row = firstGridRow; row <= lastGridRow; ++row) drawGridRow(row, doubleVertical, ' ', singleVertical, doubleVertical);
  drawGridRow(21, doubleLeftTee, doubleHorizontal, doubleUpTee, doubleRightTee);
  drawFrameRow(footerRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  putCentred(footerRow, footer);
  drawFrameRow(23, frameLeft, frameRight, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

void drawGridCell(int cell, const char* text, bool highlighted) {
  conGotoXY(frameLeft + 1 + cellMargin + cell % gridColumns * columnStep, firstGridRow + cell / gridColumns);
  char shown[gridCellWidth + 1];
  int length = 0;
  for (; length < gridCellWidth && text[length]; ++length) {
    unsigned char c = static_cast<unsigned char>(text[length]);
    shown[length] = c < ' ' || c == 0x7F ? '?' : static_cast<char>(c);  // a control character would move the cursor
  }
  while (length > 0 && shown[length - 1] == ' ') --length;
  shown[length] = '\0';
  if (highlighted) putHighlighted(shown);
  else conPuts(shown);
  putRepeated(' ', gridCellWidth - length);
}

void showStatus(const char* text) {
  conGotoXY(1, statusRow);
  useNormalColours();
  conPrintf("%-*.*s", consoleColumns, consoleColumns, text);
}
