#pragma once
// The active screen as a picture of at most 16 colours: the graphics
// framebuffer with its palette at its own size, or the 80 x 25 text screen in
// the 8 x 16 font (640 x 400) with the text mode's colours.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"

enum { pictureColours = 16 };

struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;            // width * height colour indices 0..15, row by row
  uint32_t palette[pictureColours] = {};  // 0xRRGGBB
  bool ofText = false;                    // drawn from the text screen
  // What updateScreenPicture last drew a text picture from: the cells (none
  // until it has) and the cursor's place, 1-based.
  std::vector<TextCell> drawnCells;
  int drawnCursorColumn = 0, drawnCursorRow = 0;
};

enum { textScreenWidth = 640, textScreenHeight = 400 };

// showCursor draws the text cursor (the window shows it; shots do not).
void renderScreen(IndexedPicture* picture, bool showCursor);

// The parts of a picture that changed, as a few bands of rows from top to
// bottom (a band: rows first up to, not including, end, and of those the
// columns left up to, not including, right, where anything changed). whole:
// the size or the colours changed too, and the one band is the whole picture.
struct RowBand {
  int first, end;
  int left, right;
};
enum { changedBandCapacity = 8 };
struct ChangedRows {
  RowBand bands[changedBandCapacity] = {};
  int count = 0;
  bool whole = false;
  bool any() const { return count > 0; }
  static ChangedRows all(int width, int height) {
    ChangedRows rows;
    rows.bands[0] = {0, height, 0, width};
    rows.count = 1;
    rows.whole = true;
    return rows;
  }
};
// Brings a picture kept from the last call up to date with the screen (the
// cursor always shown) and tells which rows changed. Only the framebuffer's
// rows drawn on since the last call are compared with the picture's (and the
// graphics' record of them cleared); text cells are drawn again only where a
// cell or the cursor changed since the last call.
ChangedRows updateScreenPicture(IndexedPicture* picture);
// The text screen's 25 lines of 80 characters, in UTF-8.
std::vector<std::string> textScreenLines();
