// The embedded fonts: CP437 order, the box-drawing characters the text
// screens use, and the Gothic glyphs.
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts.h"

namespace {

// Rows as '#' and '.' strings.
std::string rows(const unsigned char* glyph, int count) {
  std::string s;
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < 8; ++c) s += (glyph[r] & (0x80 >> c)) ? '#' : '.';
    s += '\n';
  }
  return s;
}

// Separate strokes that reach one edge of a 16-row glyph: runs of lit pixels along that edge.
int strokesAtRow(const unsigned char* glyph, int row) {
  int runs = 0;
  for (int c = 0; c < 8; ++c) runs += (glyph[row] & (0x80 >> c)) && (c == 0 || !(glyph[row] & (0x80 >> (c - 1))));
  return runs;
}
int strokesAtColumn(const unsigned char* glyph, int column) {
  int runs = 0;
  for (int r = 0; r < 16; ++r) {
    bool lit = glyph[r] & (0x80 >> column);
    runs += lit && (r == 0 || !(glyph[r - 1] & (0x80 >> column)));
  }
  return runs;
}

struct BoxCase {
  unsigned char code;
  int top, bottom, left, right;  // strokes leaving the cell at each edge
};

// In the 8 x 16 text font the strokes reach the edges of the cell, so boxes
// join up on the text screen: double lines leave as two strokes, single as one.
const BoxCase boxes[] = {
    {0xC9, 0, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xBB, 0, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xC7, 2, 2, 0, 1},
    {0xC4, 0, 0, 1, 1}, {0xB6, 2, 2, 1, 0}, {0xCC, 2, 2, 0, 2}, {0xB9, 2, 2, 2, 0}, {0xC8, 2, 0, 0, 2},
    {0xBC, 2, 0, 2, 0}, {0xDB, 1, 1, 1, 1}, {0xC2, 0, 1, 1, 1}, {0xB3, 1, 1, 0, 0}, {0xCF, 1, 0, 2, 2},
};

TEST(Fonts, TextFontHasTheBoxDrawingCharacters) {
  for (const BoxCase& b : boxes) {
    const unsigned char* g = textGlyph8x16(b.code);
    SCOPED_TRACE(testing::Message() << std::hex << int{b.code} << "\n" << rows(g, 16));
    EXPECT_EQ(strokesAtRow(g, 0), b.top);
    EXPECT_EQ(strokesAtRow(g, 15), b.bottom);
    EXPECT_EQ(strokesAtColumn(g, 0), b.left);
    EXPECT_EQ(strokesAtColumn(g, 7), b.right);
  }
}

TEST(Fonts, GlyphsAreInCp437Order) {
  // The space is empty, letters are distinct and inked, the full block is full.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bitmapGlyph8x8(' ')[i], 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bitmapGlyph8x8(0xDB)[i], 0xFF);
  EXPECT_EQ(rows(bitmapGlyph8x8('T'), 8),
            "######..\n"
            "#.##.#..\n"
            "..##....\n"
            "..##....\n"
            "..##....\n"
            "..##....\n"
            ".####...\n"
            "........\n");
  EXPECT_EQ(rows(bitmapGlyph8x8(0xC4), 8).find("########"), 4u * 9) << "─ across the middle row";
  // é (0x82) and the Greek alpha (0xE0) differ from plain e and a.
  EXPECT_NE(rows(bitmapGlyph8x8(0x82), 8), rows(bitmapGlyph8x8('e'), 8));
  EXPECT_NE(rows(textGlyph8x16(0xE0), 16), rows(textGlyph8x16('a'), 16));
}

TEST(Fonts, GothicGlyphsHaveStrokesAndExtents) {
  EXPECT_EQ(gothicGlyph(' ').strokes.size(), 0u);
  EXPECT_GT(gothicGlyph(' ').right - gothicGlyph(' ').left, 0);
  for (unsigned char c : std::string("AZaz09Tessaline~!")) {
    SCOPED_TRACE(c);
    const StrokedGlyph& g = gothicGlyph(c);
    EXPECT_GT(g.strokes.size(), 0u);
    EXPECT_GT(g.right, g.left);
    for (const auto& stroke : g.strokes) EXPECT_GE(stroke.size(), 2u);
  }
  EXPECT_EQ(&gothicGlyph(200), &gothicGlyph(' ')) << "characters outside ASCII are blank";
  EXPECT_LT(gothicTop(), 0);
  EXPECT_GT(gothicBottom(), 0);
}

}  // namespace
