// Text output: glyph pixels, magnification, the advance of the current
// position, and the size of the Gothic font.
#include <cstring>

#include "platform/fonts.h"
#include "tests/platform/graphics_test_screen.h"

namespace {

using GraphicsText = GraphicsScreen;

TEST_F(GraphicsText, BitmapTextDrawsTheGlyphAndAdvancesByItsWidth) {
  grSetViewport(100, 200, 300, 300, true);
  grSetColor(14);
  grMoveTo(3, 4);
  grOutText("AB");
  EXPECT_EQ(grGetX(), 3 + 16);
  EXPECT_EQ(grGetY(), 4);
  for (int c = 0; c < 2; ++c) {
    const unsigned char* glyph = bitmapGlyph8x8(static_cast<unsigned char>('A' + c));
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        int expected = (glyph[row] & (0x80 >> column)) ? 14 : 0;
        // The viewport origin and the position add up to 103,204 for the first glyph, and the
        // second starts eight columns on, at 111. In a glyph row the highest bit is the leftmost
        // pixel.
        ASSERT_EQ(at(103 + 8 * c + column, 204 + row), expected) << "char " << c << " row " << row << " column " << column;
      }
  }
}

TEST_F(GraphicsText, WidthIsEightPixelsPerCharacterTimesTheSize) {
  // Sizes outside the range are brought into it: 0 gives 8 pixels as size 1 does, and 99 gives 80
  // as size 10 would.
  struct {
    int size;
    const char* text;
    int width;
  } widths[] = {{1, "", 0}, {1, "Off", 24}, {2, "Common Parameters", 17 * 16}, {3, "ab", 48}, {0, "x", 8}, {99, "x", 80}};
  for (const auto& w : widths) {
    SCOPED_TRACE(w.text);
    grSetTextStyle(defaultFont, horizontalText, w.size);
    EXPECT_EQ(grTextWidth(w.text), w.width);
  }
}

TEST_F(GraphicsText, SizeTwoDoublesEveryGlyphPixel) {
  grOutText("\x01");
  auto single = screen();
  // The copy above is taken before this clear. The clear also takes the position from 8 back to 0,
  // without which the large glyph would start at 8 and end at 24.
  grClearDevice();
  grSetTextStyle(defaultFont, horizontalText, 2);
  grOutText("\x01");
  EXPECT_EQ(grGetX(), 16);
  // Halving the coordinates maps a block of 2 by 2 pixels to one pixel of the small glyph: 6,7 and
  // 7,6 both look at 3,3.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(at(x, y), single[(y / 2) * 640 + x / 2]) << x << "," << y;
}

TEST_F(GraphicsText, BitmapTextIsClippedPixelByPixel) {
  grSetViewport(50, 50, 53, 52, true);
  grMoveTo(0, 0);
  grOutText("\xdb\xdb");  // full blocks
  // Of two full blocks, 16 by 8 pixels, the 4 by 3 viewport shows 12 pixels, yet the position
  // still moves on by the full 16.
  EXPECT_EQ(litPixels(), 4 * 3);
  EXPECT_EQ(grGetX(), 16);
}

// The Gothic font fills 8 x size pixels from its capitals' top to its descenders' bottom.
TEST_F(GraphicsText, GothicSizeSetsTheInkHeight) {
  struct {
    int size, height;
  } sizes[] = {{3, 24}, {4, 32}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.size);
    grClearDevice();
    grSetTextStyle(gothicFont, horizontalText, s.size);
    grMoveTo(10, 20);
    grOutText("Hgy");
    Box b = inkBox();
    int height = b.bottom - b.top + 1;
    // The ink may be off by two pixels because strokes are rounded to the grid, while grTextHeight
    // below must be exactly 8 times the size.
    EXPECT_NEAR(height, s.height, 2);
    EXPECT_NEAR(b.top, 20, 1) << "top-aligned at the current position";
    EXPECT_GE(b.left, 10);
    EXPECT_EQ(grGetX(), 10 + grTextWidth("Hgy"));
    EXPECT_LE(b.right, grGetX());
    EXPECT_EQ(grTextHeight("Hgy"), 8 * s.size);
  }
}

TEST_F(GraphicsText, GothicWidthGrowsWithTheSizeAndTextIsClipped) {
  grSetTextStyle(gothicFont, horizontalText, 3);
  int three = grTextWidth("Tessaline");
  grSetTextStyle(gothicFont, horizontalText, 4);
  int four = grTextWidth("Tessaline");
  EXPECT_GT(three, 9 * 8);
  // Widths should stand as 3 to 4, so they are compared crosswise, with three pixels of slack for
  // each of the nine letters.
  EXPECT_NEAR(four * 3, three * 4, 3 * 9);
  grSetViewport(0, 0, 20, 10, true);
  grOutText("Tessaline");
  Box b = inkBox();
  EXPECT_LE(b.right, 20);
  EXPECT_LE(b.bottom, 10);
  // Without this check an empty screen would pass, since inkBox then returns -1 for right and
  // bottom.
  EXPECT_GT(litPixels(), 0);
}

// Narrowed Gothic text keeps its height and its top, and ink and advance
// shrink across by the factor; a new text style, or a factor outside 0..1,
// gives the full width again; the bitmap font is never narrowed.
TEST_F(GraphicsText, NarrowedGothicKeepsItsHeightAndShrinksAcross) {
  grSetTextStyle(gothicFont, horizontalText, 3);
  int natural = grTextWidth("Wavy Hg");
  grMoveTo(10, 20);
  grOutText("Wavy Hg");
  Box full = inkBox();
  struct Case {
    int multiplier, divisor;
    double factor;
  } cases[] = {{1, 2, 0.5}, {2, 3, 2.0 / 3}, {3, 3, 1}, {0, 2, 1}, {3, 2, 1}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.multiplier) + "/" + std::to_string(c.divisor));
    grClearDevice();
    grSetTextStyle(gothicFont, horizontalText, 3);
    // Narrowing comes after the style, because setting a style drops it.
    grSetTextNarrowing(c.multiplier, c.divisor);
    EXPECT_NEAR(grTextWidth("Wavy Hg"), natural * c.factor, 7);  // each glyph's advance rounds
    grMoveTo(10, 20);
    grOutText("Wavy Hg");
    Box b = inkBox();
    EXPECT_EQ(b.top, full.top);
    EXPECT_EQ(b.bottom, full.bottom);
    EXPECT_NEAR(b.right - b.left, (full.right - full.left) * c.factor, 7);
    EXPECT_EQ(grGetX(), 10 + grTextWidth("Wavy Hg"));
  }
  // The last case left the text at full width, so it is narrowed again to give the style call
  // something to undo.
  grSetTextNarrowing(1, 2);
  grSetTextStyle(gothicFont, horizontalText, 3);
  EXPECT_EQ(grTextWidth("Wavy Hg"), natural);
  grSetTextStyle(defaultFont, horizontalText, 1);
  grSetTextNarrowing(1, 2);
  EXPECT_EQ(grTextWidth("Wavy Hg"), 7 * 8);
}

}  // namespace
