/*
 * Draws the librarian's framed text screens and works out where a key takes the cursor in a paged
 * grid. Cells are numbered in reading order across pages, and a cell's page, row and column come
 * from that number by division and remainder. moveInGrid touches no screen: it returns the new
 * cell and leaves the redrawing to its caller. drawLibrarianFrame and drawLibrarianPanel clear the
 * screen, so they must run before cells, lines, a selection or a status are written.
 */
#include "operations/librarian_grid.h"

#include <cstring>

#include <algorithm>
#include <string>

#include "operations/text_box.h"
#include "platform/console.h"
#include "platform/key_codes.h"

namespace {

// Wider than the browser's frame, so a slot label and a ten-character name
// fit a cell with room on both sides.
enum { frameLeft = 4, frameRight = 76, columnStep = 18, cellMargin = 2 };
enum { titleRow = 3, firstGridRow = 5, lastGridRow = 20, gridEndRow = 21, footerRow = 22, statusRow = 24 };
// The first cell's text starts at 4 + 1 + 2 = 7 and fills columns 7 to 20; column 21 stays blank
// and the divider stands at 22.
constexpr TextGrid librarianGrid = {frameLeft + 1 + cellMargin, firstGridRow, columnStep};

// A step that would leave 0 to last is dropped and the cursor stays, but PgDn is clamped. With
// last = 99, Down from 97 would give 101 and stays at 97, while PgDn from 50 lands on 99.
int stoppingMove(int cursor, int scan, int last) {
  int moved = cursor;
  if (scan == leftScan) moved = cursor - 1;
  if (scan == rightScan) moved = cursor + 1;
  if (scan == upScan) moved = cursor - gridColumns;
  if (scan == downScan) moved = cursor + gridColumns;
  if (scan == pageUpScan) moved = cursor - gridCells;
  if (scan == pageDownScan) moved = std::min(cursor + gridCells, last);
  return moved < 0 || moved > last ? cursor : moved;
}

// Moves s, the place on the page, and pulls it back when a short last page has no such cell.
// Expects a cursor from 0 to last.
int wrappingMove(int cursor, int scan, int last) {
  int page = cursor - cursor % gridCells;  // the page's first cell
  int s = cursor - page, column = s % gridColumns;
  auto pastTheEnd = [&] { return page + s > last; };
  if (scan == leftScan) {
    s = column > 0 ? s - 1 : s + gridColumns - 1;
    // With last = 69, Left from 68 wraps to 71, past the end, and so lands on 69.
    if (pastTheEnd()) s = last - page;
  } else if (scan == rightScan) {
    s = column < gridColumns - 1 ? s + 1 : s - (gridColumns - 1);
    // With last = 69, Right from 69 gives 70; taking off the column offset returns to 68, the
    // row's first cell.
    if (pastTheEnd()) s -= s % gridColumns;
  } else if (scan == upScan) {
    s -= gridColumns;
    // Wraps to the bottom row, then climbs whole rows until the cell exists, which keeps the
    // column: with last = 69, Up from 65 ends on 69.
    if (s < 0) s += gridCells;
    while (pastTheEnd()) s -= gridColumns;
  } else if (scan == downScan) {
    s += gridColumns;
    // On a short page this can leave s negative, and whole rows are then added back to keep the
    // column. With last = 69, Down from 69 makes s 9, then 9 - 64 = -55, then 1, which is cell 65.
    if (s >= gridCells || pastTheEnd()) s -= gridCells;
    while (s < 0) s += gridColumns;
  } else if (scan == pageUpScan && page > 0) {
    page -= gridCells;
  } else if (scan == pageDownScan && page + gridCells <= last) {
    page += gridCells;
    while (pastTheEnd()) s -= gridColumns;
    if (s < 0) s = last - page;  // a last page shorter than the cursor's column: its last cell
  }
  return page + s;
}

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


// The frame, with the grid's column rules (withGrid) or without them.
void drawFrame(const char* title, const char* footer, bool withGrid) {
  conWindow(1, 1, consoleColumns, consoleRows);
  useNormalColours();
  conClear();
  drawFrameRow(2, frameLeft, frameRight, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawFrameRow(titleRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  putCentred(titleRow, title);
  if (withGrid) {
    drawGridRow(4, doubleSingleLeftTee, singleHorizontal, singleDownTee, doubleSingleRightTee);
    for (int row = firstGridRow; row <= lastGridRow; ++row) drawGridRow(row, doubleVertical, ' ', singleVertical, doubleVertical);
    drawGridRow(gridEndRow, doubleLeftTee, doubleHorizontal, doubleUpTee, doubleRightTee);
  } else {
    drawLibrarianRule(4);
    for (int row = firstGridRow; row <= lastGridRow; ++row) drawFrameRow(row, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
    drawFrameRow(21, frameLeft, frameRight, doubleLeftTee, doubleHorizontal, doubleRightTee);
  }
  drawFrameRow(footerRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  putCentred(footerRow, footer);
  drawFrameRow(23, frameLeft, frameRight, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

}  // namespace

void drawLibrarianFrame(const char* title, const char* footer) { drawFrame(title, footer, true); }
void drawLibrarianPanel(const char* title, const char* footer) { drawFrame(title, footer, false); }

void drawLibrarianRule(int row) {
  drawFrameRow(row, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
}

void putLibrarianLine(int row, const char* text, bool highlighted) {
  conGotoXY(frameLeft + 2, row);
  useNormalColours();
  std::string shown = std::string(text).substr(0, librarianLineWidth);
  if (highlighted) putHighlighted(shown.c_str());
  else conPuts(shown.c_str());
  putRepeated(' ', librarianLineWidth - static_cast<int>(shown.size()));
}

void placeInGrid(const TextGrid& grid, int cell) {
  // In the librarian's grid, cell 70 stands at column 7 + 2 * 18 = 43 and row 5 + 6 / 4 = 6.
  conGotoXY(grid.firstColumn + cell % gridColumns * grid.columnStep, grid.firstRow + cell % gridCells / gridColumns);
}

int moveInGrid(int cursor, int scan, int count, GridEdges edges) {
  return edges == stopsAtTheEnds ? stoppingMove(cursor, scan, count - 1) : wrappingMove(cursor, scan, count - 1);
}

void showGridSelection(const char* text) {
  useNormalColours();
  // Redrawing the rule first wipes a longer text left by the previous cell.
  drawGridRow(gridEndRow, doubleLeftTee, doubleHorizontal, doubleUpTee, doubleRightTee);
  if (*text) putCentred(gridEndRow, (std::string(" ") + text + " ").c_str());
}

void drawGridCell(int cell, const char* text, bool highlighted) {
  placeInGrid(librarianGrid, cell);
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
  // Width and precision are both the screen's width, so a short text is padded over the old one
  // and a long one is cut.
  conPrintf("%-*.*s", consoleColumns, consoleColumns, text);
}
