// Horizontal text at the current position, left- and top-aligned: the 8 x 8
// bitmap font magnified by whole pixels, or the stroked Gothic font scaled so
// that its capitals and descenders fill 8 x size pixels.
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/graphics_state.h"
#include "platform/host.h"

namespace {

constexpr int largestSize = 10;

double gothicScale() { return 8.0 * graphics.textSize / (gothicBottom() - gothicTop()); }
double gothicScaleAcross() { return gothicScale() * graphics.narrowing / graphics.narrowingDivisor; }

int gothicAdvance(unsigned char c) {
  const StrokedGlyph& glyph = gothicGlyph(c);
  return static_cast<int>(std::lround((glyph.right - glyph.left) * gothicScaleAcross()));
}

int charWidth(unsigned char c) { return graphics.font == gothicFont ? gothicAdvance(c) : 8 * graphics.textSize; }

// Each glyph pixel becomes a size x size block, clipped to r.
void drawBitmapChar(const PixelRect& r, long long x, long long y, unsigned char c, uint8_t value) {
  const unsigned char* rows = bitmapGlyph8x8(c);
  int size = graphics.textSize;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      if (!(rows[row] & (0x80 >> column))) continue;
      for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx) plotClipped(r, x + column * size + dx, y + row * size + dy, value);
    }
}

void drawGothicChar(const PixelRect& r, long long x, long long y, unsigned char c, uint8_t value) {
  const StrokedGlyph& glyph = gothicGlyph(c);
  double scale = gothicScale(), across = gothicScaleAcross();
  auto px = [&](StrokePoint p) { return x + std::lround((p.x - glyph.left) * across); };
  auto py = [&](StrokePoint p) { return y + std::lround((p.y - gothicTop()) * scale); };
  for (const auto& stroke : glyph.strokes)
    for (std::size_t i = 1; i < stroke.size(); ++i)
      drawClippedLine(r, px(stroke[i - 1]), py(stroke[i - 1]), px(stroke[i]), py(stroke[i]), value);
}

}  // namespace

// Fonts other than the two we have fall back to the bitmap font.
void grSetTextStyle(int font, int /*direction: only horizontal text exists*/, int size) {
  graphics.font = font == gothicFont ? gothicFont : defaultFont;
  graphics.textSize = std::clamp(size, 1, largestSize);
  graphics.narrowing = graphics.narrowingDivisor = 1;
}

void grSetTextNarrowing(int multiplier, int divisor) {
  if (multiplier < 1 || divisor < 1 || multiplier > divisor) multiplier = divisor = 1;
  graphics.narrowing = multiplier;
  graphics.narrowingDivisor = divisor;
}

int grTextWidth(const char* text) {
  int width = 0;
  for (const char* p = text; *p; ++p) width = addSaturated(width, charWidth(static_cast<unsigned char>(*p)));
  return width;
}

int grTextHeight(const char*) { return 8 * graphics.textSize; }

void grOutText(const char* text) {
  if (!graphics.display) return;
  PixelRect r = clipRect();
  uint8_t value = pixelValue(graphics.colour);
  long long x = static_cast<long long>(graphics.viewport.left) + graphics.x;
  long long y = static_cast<long long>(graphics.viewport.top) + graphics.y;
  for (const char* p = text; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (graphics.font == gothicFont) drawGothicChar(r, x, y, c, value);
    else drawBitmapChar(r, x, y, c, value);
    x += charWidth(c);
  }
  graphics.x = addSaturated(graphics.x, grTextWidth(text));
  markDisplayChanged();
}
