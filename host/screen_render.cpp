#include "host/screen_render.h"

#include "host/cp437.h"
#include "platform/console.h"
#include "platform/fonts.h"
#include "platform/graphics.h"

namespace {

// The 16 colours of the PC's text mode, 0xRRGGBB.
constexpr uint32_t textColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr int glyphWidth = 8, glyphHeight = 16;
constexpr int cursorFirstRow = 14;  // the PC's underline cursor: the glyph's two lowest rows

void putRgb(uint8_t* at, uint32_t colour) {
  at[0] = static_cast<uint8_t>(colour >> 16);
  at[1] = static_cast<uint8_t>(colour >> 8);
  at[2] = static_cast<uint8_t>(colour);
}

void renderGraphics(RgbPicture* picture) {
  GraphicsPicture screen = grPicture();
  picture->width = screen.width;
  picture->height = screen.height;
  picture->rgb.resize(static_cast<std::size_t>(screen.width) * screen.height * 3);
  for (std::size_t i = 0; i < static_cast<std::size_t>(screen.width) * screen.height; ++i)
    putRgb(&picture->rgb[i * 3], screen.palette[screen.pixels[i] & 0x0F]);
}

void renderText(RgbPicture* picture, bool showCursor) {
  picture->width = textScreenWidth;
  picture->height = textScreenHeight;
  picture->rgb.resize(static_cast<std::size_t>(textScreenWidth) * textScreenHeight * 3);
  int cursorColumn = 0, cursorRow = 0;
  conCursor(&cursorColumn, &cursorRow);
  const TextCell* cells = conCells();
  for (int row = 0; row < consoleRows; ++row)
    for (int column = 0; column < consoleColumns; ++column) {
      const TextCell& cell = cells[row * consoleColumns + column];
      const unsigned char* glyph = textGlyph8x16(cell.character);
      uint32_t foreground = textColours[cell.attribute & 0x0F];
      uint32_t background = textColours[(cell.attribute >> 4) & 0x07];
      bool cursorHere = showCursor && column + 1 == cursorColumn && row + 1 == cursorRow;
      for (int y = 0; y < glyphHeight; ++y) {
        uint8_t* line = &picture->rgb[((static_cast<std::size_t>(row) * glyphHeight + y) * textScreenWidth +
                                       static_cast<std::size_t>(column) * glyphWidth) * 3];
        bool cursorLine = cursorHere && y >= cursorFirstRow;
        for (int x = 0; x < glyphWidth; ++x) {
          bool ink = cursorLine || (glyph[y] & (0x80 >> x));
          putRgb(line + x * 3, ink ? foreground : background);
        }
      }
    }
}

}  // namespace

void renderScreen(RgbPicture* picture, bool showCursor) {
  if (grActive()) renderGraphics(picture);
  else renderText(picture, showCursor);
}

std::vector<std::string> textScreenLines() {
  std::vector<std::string> lines(consoleRows);
  const TextCell* cells = conCells();
  for (int row = 0; row < consoleRows; ++row)
    for (int column = 0; column < consoleColumns; ++column)
      appendCp437AsUtf8(&lines[row], cells[row * consoleColumns + column].character);
  return lines;
}
