/*
 * Draws a framed menu sized to its item count and runs the key loop until an item is taken or the
 * menu is left. The item rows are reckoned from firstItemRow both when drawing and when
 * highlighting, so the two always meet.
 */
#include "operations/boxed_menu.h"

#include "operations/text_box.h"
#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace {

enum { frameLeft = 15, frameRight = 62, firstFrameRow = 2, itemColumn = 30, firstItemRow = 6, helpColumn = 21 };

void drawEdge(int row, unsigned char left, unsigned char middle, unsigned char right) {
  drawFrameRow(row, frameLeft, frameRight, left, middle, right);
}

void drawSides(int row) { drawFrameSides(row, frameLeft, frameRight); }

// The frame grows with count: with 5 items they fill rows 6 to 10, with blank rows 5 and 11 around
// them, the divider on 12, the help on 13 and the bottom edge on 14.
void drawFrame(const char* title, int titleColumn, int count) {
  drawEdge(firstFrameRow, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawSides(3);
  conGotoXY(titleColumn, 3);
  conPuts(title);
  drawEdge(4, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  for (int row = 5; row <= count + 6; ++row) drawSides(row);
  drawEdge(count + 7, doubleLeftTee, doubleHorizontal, doubleRightTee);
  drawSides(count + 8);
  conGotoXY(helpColumn, count + 8);
  conPuts("[Space Bar] to Select. [Esc] to exit.");
  drawEdge(count + 9, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

}  // namespace

void drawMenuItem(const MenuItem* items, int index) {
  conGotoXY(itemColumn, index + firstItemRow);
  conPrintf("%-20s", items[index]);
}

void highlightMenuItem(const MenuItem* items, int index) {
  conGotoXY(itemColumn, index + firstItemRow);
  putHighlighted(items[index]);
}

// count must be above 0 and start between 0 and count - 1, since start is used as an index
// unchecked.
int runBoxedMenu(const char* title, int titleColumn, const MenuItem* items, int count, int start) {
  conWindow(1, 1, consoleColumns, consoleRows);
  useNormalColours();
  conClear();
  drawFrame(title, titleColumn, count);
  for (int i = 0; i < count; ++i) drawMenuItem(items, i);
  int index = start;
  highlightMenuItem(items, index);
  for (;;) {
    int key = readKeyCode();
    if (key == spaceKey) return index;
    if (key == escapeKey) return -1;
    if (key != extendedPrefix || !keyWaiting()) continue;
    int scan = readKeyCode();
    if (scan != upScan && scan != downScan) continue;
    // The old item is redrawn plain before index changes, or its highlight would stay behind.
    drawMenuItem(items, index);
    // Adding count before taking 1 away keeps the index from going negative: with 8 items, Up from
    // 0 gives 15 % 8 = 7.
    index = scan == upScan ? (index + count - 1) % count : (index + 1) % count;
    highlightMenuItem(items, index);
  }
}
