/*
 * Turns the active screen, graphics framebuffer or text console, into a picture of palette
 * indices, either whole or only where it changed. An update compares the screen with what the
 * picture already holds, redraws the differences and returns them as bands; when the picture's
 * kind, size or palette does not match, it draws the whole screen instead. What was last shown is
 * kept in the picture itself, so the caller must pass the same one each time. Graphics updates
 * also read and clear the framebuffer's single record of touched rows, so only one picture can be
 * kept current this way.
 */
#include "host/screen_render.h"

#include <algorithm>
#include <cstring>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/graphics.h"

namespace {

// The 16 colours of the PC's text mode, 0xRRGGBB.
constexpr uint32_t textColours[pictureColours] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                  0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                  0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr int glyphWidth = 8, glyphHeight = 16;
constexpr int cursorFirstRow = 14;  // the PC's underline cursor: the glyph's two lowest rows

void renderGraphics(IndexedPicture* picture) {
  GraphicsPicture screen = grPicture();
  picture->ofText = false;
  picture->width = screen.width;
  picture->height = screen.height;
  std::size_t size = static_cast<std::size_t>(screen.width) * screen.height;
  picture->pixels.resize(size);
  // The picture must hold masked indices only: sameRow and updateGraphics mask the screen's side
  // of each compare and take the picture's side as it is.
  for (std::size_t i = 0; i < size; ++i) picture->pixels[i] = screen.pixels[i] & 0x0F;
  std::copy(screen.palette, screen.palette + pictureColours, picture->palette);
}

void drawCell(IndexedPicture* picture, int column, int row, const TextCell& cell, bool cursorHere) {
  const unsigned char* glyph = textGlyph8x16(cell.character);
  uint8_t foreground = cell.attribute & 0x0F;
  // The background takes three bits, so bit 7 of the attribute has no effect here: 0x1F and 0x9F
  // both give colour 15 on colour 1.
  uint8_t background = (cell.attribute >> 4) & 0x07;
  for (int y = 0; y < glyphHeight; ++y) {
    // The picture must already have its full text size. Column 2 of row 1 starts at 16 * 640 + 16
    // = 10256.
    uint8_t* line = &picture->pixels[(static_cast<std::size_t>(row) * glyphHeight + y) * textScreenWidth +
                                     static_cast<std::size_t>(column) * glyphWidth];
    bool cursorLine = cursorHere && y >= cursorFirstRow;
    for (int x = 0; x < glyphWidth; ++x) {
      // Bit 7 of a glyph byte is the leftmost pixel. The cursor is solid ink across the cell, so
      // it takes the foreground colour of the character it stands on.
      bool ink = cursorLine || (glyph[y] & (0x80 >> x));
      line[x] = ink ? foreground : background;
    }
  }
}

void renderText(IndexedPicture* picture, bool showCursor) {
  picture->ofText = true;
  picture->drawnCells.clear();  // drawn whole, perhaps without the cursor: an update draws it whole again
  picture->width = textScreenWidth;
  picture->height = textScreenHeight;
  picture->pixels.resize(static_cast<std::size_t>(textScreenWidth) * textScreenHeight);
  std::copy(textColours, textColours + pictureColours, picture->palette);
  // The cursor's place counts from 1 and the loops from 0, hence the + 1 in the compares below; a
  // place of 0 would match no cell.
  int cursorColumn = 0, cursorRow = 0;
  conCursor(&cursorColumn, &cursorRow);
  const TextCell* cells = conCells();
  for (int row = 0; row < consoleRows; ++row)
    for (int column = 0; column < consoleColumns; ++column)
      drawCell(picture, column, row, cells[row * consoleColumns + column],
               showCursor && column + 1 == cursorColumn && row + 1 == cursorRow);
}

// Rows come in from the top down. Bands a few rows apart are joined, and
// the last band takes in whatever comes once there are no more bands; a
// band's columns span those of every change in it.
constexpr int joinedGap = 8;
// With a band that ends at row 16, a change starting at row 24 joins it and one starting at row 25
// opens a new band. The end can simply be overwritten because both callers go down the screen and
// never back up; the columns come in any order and need min and max.
void extend(ChangedRows* rows, int first, int end, int left, int right) {
  if (rows->count > 0 && (first <= rows->bands[rows->count - 1].end + joinedGap || rows->count == changedBandCapacity)) {
    RowBand& band = rows->bands[rows->count - 1];
    band.end = end;
    band.left = std::min(band.left, left);
    band.right = std::max(band.right, right);
  } else {
    rows->bands[rows->count++] = {first, end, left, right};
  }
}

// The framebuffer holds colour indices below 16, so a whole-row compare
// nearly always decides; the masked one is for anything else it holds.
bool sameRow(const uint8_t* screen, const uint8_t* shown, int width) {
  if (std::memcmp(screen, shown, static_cast<std::size_t>(width)) == 0) return true;
  for (int x = 0; x < width; ++x)
    if ((screen[x] & 0x0F) != shown[x]) return false;
  return true;
}

ChangedRows updateGraphics(IndexedPicture* picture) {
  GraphicsPicture screen = grPicture();
  ChangedRows rows;
  // Any mismatch makes the kept pixels useless for comparing. A changed palette counts too, as it
  // can recolour rows that nobody drew on.
  if (picture->ofText || picture->width != screen.width || picture->height != screen.height ||
      !std::equal(screen.palette, screen.palette + pictureColours, picture->palette)) {
    renderGraphics(picture);
    // The whole drawing has just taken in every row, so the rows noted until now need no compare
    // at the next update.
    grForgetTouchedRows();
    return ChangedRows::all(picture->width, picture->height);
  }
  for (int y = 0; y < screen.height; ++y) {
    if (!screen.touched[y]) continue;
    const uint8_t* from = screen.pixels + static_cast<std::size_t>(y) * screen.width;
    uint8_t* to = &picture->pixels[static_cast<std::size_t>(y) * screen.width];
    if (sameRow(from, to, screen.width)) continue;
    // Narrows the change to the columns from the first difference to the last: if only pixels 100
    // and 110 differ, left ends at 100 and right at 111.
    int left = 0, right = screen.width;
    while ((from[left] & 0x0F) == to[left]) ++left;  // the row differs somewhere, so both stop
    while ((from[right - 1] & 0x0F) == to[right - 1]) --right;
    for (int x = left; x < right; ++x) to[x] = from[x] & 0x0F;
    extend(&rows, y, y + 1, left, right);
  }
  grForgetTouchedRows();
  return rows;
}

ChangedRows updateText(IndexedPicture* picture) {
  int cursorColumn = 0, cursorRow = 0;
  conCursor(&cursorColumn, &cursorRow);
  const TextCell* cells = conCells();
  constexpr std::size_t cellCount = consoleColumns * consoleRows;
  if (!picture->ofText || picture->width != textScreenWidth || picture->height != textScreenHeight ||
      !std::equal(textColours, textColours + pictureColours, picture->palette) || picture->drawnCells.size() != cellCount) {
    renderText(picture, true);
    // Recorded after renderText, which empties drawnCells. From the next call on, the size matches
    // cellCount and cells can be compared one by one.
    picture->drawnCells.assign(cells, cells + cellCount);
    picture->drawnCursorColumn = cursorColumn;
    picture->drawnCursorRow = cursorRow;
    return ChangedRows::all(textScreenWidth, textScreenHeight);
  }
  const int shownCursorColumn = picture->drawnCursorColumn, shownCursorRow = picture->drawnCursorRow;
  bool cursorMoved = cursorColumn != shownCursorColumn || cursorRow != shownCursorRow;
  ChangedRows rows;
  for (int row = 0; row < consoleRows; ++row) {
    bool cursorRowChanged = cursorMoved && (row + 1 == cursorRow || row + 1 == shownCursorRow);
    for (int column = 0; column < consoleColumns; ++column) {
      const TextCell& cell = cells[row * consoleColumns + column];
      TextCell& shown = picture->drawnCells[row * consoleColumns + column];
      // A moved cursor dirties its old cell, to erase it, and its new one, to draw it. Rows and
      // columns are tested apart, so a move from row 3, column 5 to row 7, column 9 also redraws
      // row 3, column 9 and row 7, column 5; that costs two cells and changes nothing, as drawCell
      // gets the exact place.
      bool cursorCell = cursorRowChanged && (column + 1 == cursorColumn || column + 1 == shownCursorColumn);
      if (!cursorCell && cell.character == shown.character && cell.attribute == shown.attribute) continue;
      shown = cell;
      drawCell(picture, column, row, cell, column + 1 == cursorColumn && row + 1 == cursorRow);
      extend(&rows, row * glyphHeight, (row + 1) * glyphHeight, column * glyphWidth, (column + 1) * glyphWidth);
    }
  }
  picture->drawnCursorColumn = cursorColumn;
  picture->drawnCursorRow = cursorRow;
  return rows;
}

}  // namespace

// A switch between text and graphics needs no notice from the caller: ofText then disagrees with
// the active screen, and the update draws everything and returns a whole change.
ChangedRows updateScreenPicture(IndexedPicture* picture) {
  return grActive() ? updateGraphics(picture) : updateText(picture);
}

void renderScreen(IndexedPicture* picture, bool showCursor) {
  if (grActive()) renderGraphics(picture);
  else renderText(picture, showCursor);
}

// Trailing blanks are kept. A line can be longer than 80 bytes, as characters outside ASCII take
// several bytes in UTF-8.
std::vector<std::string> textScreenLines() {
  std::vector<std::string> lines(consoleRows);
  const TextCell* cells = conCells();
  for (int row = 0; row < consoleRows; ++row)
    for (int column = 0; column < consoleColumns; ++column)
      appendCp437AsUtf8(&lines[row], cells[row * consoleColumns + column].character);
  return lines;
}
