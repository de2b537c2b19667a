// Lines and bars: exact end points, clipping to the viewport, viewport-relative
// coordinates and arguments far off the screen.
#include <climits>
#include <random>
#include <vector>

#include "tests/platform/graphics_test_screen.h"

namespace {

struct LineCase {
  int x1, y1, x2, y2;
};

// Horizontal, vertical, diagonal, shallow, steep, every octant, a single point.
const LineCase lines[] = {{3, 5, 40, 5},   {7, 2, 7, 30},   {0, 0, 25, 25},  {2, 3, 50, 11}, {4, 1, 9, 40},
                          {50, 11, 2, 3},  {9, 40, 4, 1},   {40, 3, 2, 20},  {5, 30, 9, 1}, {12, 12, 12, 12},
                          {30, 30, 0, 29}, {31, 0, 30, 31}, {0, 10, 35, 13}};

using GraphicsLines = GraphicsScreen;

TEST_F(GraphicsLines, LineIncludesBothEndPointsAndIsConnected) {
  for (const LineCase& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2);
    grClearDevice();
    grLine(l.x1, l.y1, l.x2, l.y2);
    EXPECT_EQ(at(l.x1, l.y1), 15);
    EXPECT_EQ(at(l.x2, l.y2), 15);
    // One pixel per step along the longer axis, so exactly that many pixels.
    int steps = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    // From 2,3 to 50,11 the longer side is 48, so 49 pixels are lit. A gap would lower the count
    // and a doubled step would raise it.
    EXPECT_EQ(litPixels(), steps + 1);
    Box b = inkBox();
    EXPECT_EQ(b.left, std::min(l.x1, l.x2));
    EXPECT_EQ(b.right, std::max(l.x1, l.x2));
    EXPECT_EQ(b.top, std::min(l.y1, l.y2));
    EXPECT_EQ(b.bottom, std::max(l.y1, l.y2));
  }
}

// Ties in rounding are what could differ. From 2,3 to 50,11 the ideal line is at y 3.5 where x is
// 5, so rows 3 and 4 are equally near, and the choice must not depend on which end is given first.
TEST_F(GraphicsLines, ALineAndItsReverseGiveTheSamePixels) {
  for (const LineCase& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2);
    grClearDevice();
    grLine(l.x1, l.y1, l.x2, l.y2);
    auto forward = screen();
    grClearDevice();
    grLine(l.x2, l.y2, l.x1, l.y1);
    EXPECT_TRUE(forward == screen());
  }
}

TEST_F(GraphicsLines, ShallowLineSteps) {
  // The ideal y is x / 3, rounded to the nearest row: x 0 and 1 give row 0, x 2 to 4 give row 1, x
  // 5 and 6 give row 2.
  grLine(0, 0, 6, 2);
  EXPECT_EQ(picture(0, 0, 6, 2),
            "##.....\n"
            "..###..\n"
            ".....##\n");
}

// A clipped line must draw exactly the pixels of the unclipped line that fall
// inside the viewport, shifted by the viewport's origin, and nothing else.
TEST_F(GraphicsLines, ClippedLineDrawsOnlyTheUnclippedPixelsInsideTheViewport) {
  const int left = 100, top = 50, right = 104, bottom = 53;  // a 5 x 4 viewport
  std::vector<LineCase> crossing = {{-10, -3, 20, 9}, {-7, 2, 15, 2},           {2, -20, 3, 30}, {-50, 40, 40, -20},
                                    {4, 3, 4, 3},     {-1000, -999, 1000, 1001}, {8, -2, -3, 6},  {-2, 1, 2, 1}};
  // And lines at random angles through and around it, where the walk starts mid-line.
  std::mt19937 random(7);
  // Relative to the origin at 100,50 this range covers screen columns 60 to 145 and rows 10 to 95.
  // These lines stay on the screen, so the unclipped drawing holds them whole, while many of them
  // start outside the small viewport.
  std::uniform_int_distribution<int> coordinate(-40, 45);
  for (int i = 0; i < 60; ++i) crossing.push_back({coordinate(random), coordinate(random), coordinate(random), coordinate(random)});
  for (const LineCase& l : crossing) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2);
    grClearDevice();
    // The reference drawing keeps the same origin but lets the viewport run to the screen's corner
    // with clipping off, so both drawings shift the line alike and differ in the clipping alone.
    grSetViewport(left, top, 639, 479, false);
    grLine(l.x1, l.y1, l.x2, l.y2);
    auto unclipped = screen();
    grClearDevice();
    // The viewport is set after the clear, because grClearDevice sets it back to the whole screen.
    grSetViewport(left, top, right, bottom, true);
    grLine(l.x1, l.y1, l.x2, l.y2);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        bool inside = x >= left && x <= right && y >= top && y <= bottom;
        ASSERT_EQ(at(x, y), inside ? unclipped[y * 640 + x] : 0) << "pixel " << x << "," << y;
      }
  }
}

// With clipping off the line runs past the viewport's right side at 635. It covers 630 to 670 in
// screen columns, and the screen ends at 639, which leaves ten pixels.
TEST_F(GraphicsLines, ClipOffStillStopsAtTheScreen) {
  grSetViewport(630, 470, 635, 475, false);
  grLine(0, 0, 40, 0);
  EXPECT_EQ(at(639, 470), 15);
  EXPECT_EQ(at(629, 470), 0);
  EXPECT_EQ(at(630, 470), 15);
  EXPECT_EQ(litPixels(), 10);
}

// The origin is 10,20, so the position 5,5 after the relative line is screen pixel 15,25. The
// position is kept in viewport coordinates, and grLine must leave it where grLineTo and grLineRel
// put it.
TEST_F(GraphicsLines, LineToMovesThePositionAndLineDoesNot) {
  grSetViewport(10, 20, 100, 100, true);
  grMoveTo(1, 2);
  grLineTo(5, 2);
  EXPECT_EQ(grGetX(), 5);
  EXPECT_EQ(grGetY(), 2);
  grLineRel(0, 3);
  EXPECT_EQ(grGetY(), 5);
  EXPECT_EQ(at(15, 25), 15);
  grLine(30, 30, 40, 40);
  EXPECT_EQ(grGetX(), 5);
  EXPECT_EQ(grGetY(), 5);
  grMoveRel(-2, 1);
  EXPECT_EQ(grGetX(), 3);
  EXPECT_EQ(grGetY(), 6);
  // The area starts at the first line's left end, 1,2 in the viewport and 11,22 on the screen. The
  // corner pixel 15,22 belongs to both strokes.
  EXPECT_EQ(picture(11, 22, 16, 25),
            "#####.\n"
            "....#.\n"
            "....#.\n"
            "....#.\n");
}

TEST_F(GraphicsLines, ColoursAreTheCurrentOne) {
  grSetColor(4);
  grLine(0, 0, 3, 0);
  EXPECT_EQ(at(2, 0), 4);
  grSetColor(0x1C);  // only the low four bits reach a 16-colour screen
  grLine(0, 1, 3, 1);
  EXPECT_EQ(at(2, 1), 12);
}

struct BarCase {
  int left, top, right, bottom;
};

TEST_F(GraphicsLines, BarFillsBothCornersInEitherOrder) {
  const BarCase orders[] = {{3, 4, 7, 9}, {7, 9, 3, 4}, {3, 9, 7, 4}, {7, 4, 3, 9}};
  for (const BarCase& b : orders) {
    SCOPED_TRACE(testing::Message() << b.left << "," << b.top << " " << b.right << "," << b.bottom);
    grClearDevice();
    // Colour 9 differs from the drawing colour 15 that a fresh screen starts with, so reading 9
    // back shows that a bar takes the fill colour.
    grSetFillStyle(solidFill, 9);
    grBar(b.left, b.top, b.right, b.bottom);
    // Columns 3 to 7 and rows 4 to 9, both ends included, give 5 by 6 pixels whichever corners are
    // named.
    EXPECT_EQ(litPixels(), 5 * 6);
    Box box = inkBox();
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.top, 4);
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(box.bottom, 9);
    EXPECT_EQ(at(3, 4), 9);
    EXPECT_EQ(at(7, 9), 9);
  }
}

TEST_F(GraphicsLines, BarIsClippedAndViewportRelative) {
  grSetViewport(20, 30, 23, 32, true);
  grBar(-5, 1, 100, 1);
  EXPECT_EQ(picture(19, 30, 24, 32),
            "......\n"
            ".####.\n"
            "......\n");
  grSetFillStyle(solidFill, 0);
  // Filling with colour 0 writes pixels too: it puts out one of the four lit above, and the empty
  // pattern below has to clear the other three.
  grBar(1, 1, 1, 1);
  EXPECT_EQ(at(21, 31), 0);
  grSetFillStyle(emptyFill, 15);
  grBar(0, 0, 3, 2);
  EXPECT_EQ(litPixels(), 0) << "the empty pattern fills with the background";
}

TEST_F(GraphicsLines, ExtremeArgumentsStayOnTheScreen) {
  // Every viewport is tried with clipping on and off against every case, 80 rounds in all. The
  // drawing calls inside have no results to compare; they have to return for any int.
  const int big = INT_MAX, small = INT_MIN;
  const BarCase cases[] = {{small, small, big, big}, {big, small, small, big}, {small, 5, big, 5},  {5, small, 5, big},
                           {big, big, big, big},     {small, small, small, small}, {big, 0, small, 1}, {-1, -1, 640, 480}};
  const BarCase viewports[] = {{0, 0, 639, 479}, {600, 400, 2000, 3000}, {-50, -50, 10, 10}, {300, 300, 100, 100},
                               {big, big, small, small}};
  for (const BarCase& v : viewports)
    for (bool clip : {true, false})
      for (const BarCase& c : cases) {
        grSetViewport(v.left, v.top, v.right, v.bottom, clip);
        ViewportSettings s;
        grGetViewport(&s);
        // Corners in the wrong order or off the screen must come back as an ordered rectangle on
        // the screen. The entry 300,300 to 100,100 is one such, and the last entry has both
        // faults.
        ASSERT_GE(s.left, 0);
        ASSERT_LE(s.left, s.right);
        ASSERT_LE(s.right, 639);
        ASSERT_GE(s.top, 0);
        ASSERT_LE(s.top, s.bottom);
        ASSERT_LE(s.bottom, 479);
        grLine(c.left, c.top, c.right, c.bottom);
        grBar(c.left, c.top, c.right, c.bottom);
        grMoveTo(c.left, c.top);
        // The relative calls add to a position that may already be at the limit: INT_MAX plus
        // INT_MAX does not fit an int.
        grLineRel(c.right, c.bottom);
        grMoveRel(c.right, c.bottom);
        grLineTo(c.right, c.bottom);
        grPutPixel(c.left, c.bottom, 15);
        (void)grGetPixel(c.right, c.top);
        grOutText("Ag");
        grSetTextStyle(gothicFont, horizontalText, 10);
        grOutText("Ag");
        grSetTextStyle(defaultFont, horizontalText, 10);
        grOutText("\xdb");
        // Size 1 of the bitmap font is put back so that the first text of the next round is drawn
        // in the same style as in this one.
        grSetTextStyle(defaultFont, horizontalText, 1);
      }
  grSetViewport(0, 0, 639, 479, true);
  grClearDevice();
  // A line from far off to far off that crosses the screen still lands exactly.
  grLine(-1000000000, 100, 1000000000, 100);
  EXPECT_EQ(litPixels(), 640);
  EXPECT_EQ(at(0, 100), 15);
  EXPECT_EQ(at(639, 100), 15);
}

}  // namespace
