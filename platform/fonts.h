#pragma once
// The bitmap fonts, decoded once from the console fonts embedded at build
// time, and the stroked Gothic font. Glyphs are in CP437 order.
#include <cstdint>
#include <vector>

// 8 bytes, one per row from the top; the most significant bit is the leftmost pixel.
const unsigned char* bitmapGlyph8x8(unsigned char c);
// 16 bytes, the same layout; the font of the 80 x 25 text screen.
const unsigned char* textGlyph8x16(unsigned char c);

// One stroked glyph in font units (y grows downwards): a list of polylines,
// each two or more points, drawn pen-down from point to point.
struct StrokePoint {
  int8_t x, y;
};
struct StrokedGlyph {
  int left, right;                             // horizontal extent around the origin; the advance is right - left
  std::vector<std::vector<StrokePoint>> strokes;
};
// The Gothic glyph of a printable ASCII character (32..126); others give the space.
const StrokedGlyph& gothicGlyph(unsigned char c);
// The Gothic font's text box in font units: the top of the capitals and the
// bottom of the lower-case descenders. Text is scaled to fit this box.
int gothicTop();
int gothicBottom();
