// The world-to-pixel mapping on small viewports, pixel by pixel.
#include "screens/world_drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/graphics_test_screen.h"

namespace {

class WorldDrawing : public GraphicsScreen {
 protected:
  // A viewport with clipping and a window mapped on it.
  static void window(int left, int top, int right, int bottom, double x0, double y0, double x1, double y1) {
    grSetViewport(left, top, right, bottom, true);
    setWorldWindow(x0, y0, x1, y1);
  }
  static std::pair<int, int> pixel(double x, double y) {
    int px, py;
    worldToPixel(x, y, &px, &py);
    return {px, py};
  }
};

TEST_F(WorldDrawing, MapsWorldPointsToViewportPixels) {
  struct Case {
    int right, bottom;             // viewport 0, 0, right, bottom
    double x0, y0, x1, y1;         // window
    double x, y;
    int px, py;
  };
  const Case cases[] = {
      {319, 119, 0, 0, 100, 100, 0, 0, 0, 119},
      {319, 119, 0, 0, 100, 100, 100, 100, 319, 0},
      {319, 119, 0, 0, 100, 100, 50, 50, 159, 59},   // 159.5 and 59.5 both truncate
      {20, 10, 0, 0, 100, 100, 0, 3, 0, 9},          // 10 - 0.3 = 9.7: subtract, then truncate
      {10, 10, 0, 0, 100, 100, -7, 0, 0, 10},        // -0.7 truncates to column 0
      {10, 10, 0, 0, 100, 100, -12, 0, -1, 10},      // -1.2 is column -1
      {10, 10, 0, 0, 100, 100, 0, 112, 0, -1},       // above the top edge
      // The fraction is held as a float: 0.7 as a float times 10 is just below 7.
      {10, 10, -410, -555, 600, 105, 297, 0, 6, 1},
      {10, 10, -410, -555, 600, 105, 0, -489, 4, 8},
      // A window that is not at the origin, as the partial page's bands use.
      {639, 479, -410, -555, 600, 105, 0, 0, 259, 76},
      {639, 479, -410, -555, 600, 105, 600, 105, 639, 0},
  };
  for (const Case& c : cases) {
    window(0, 0, c.right, c.bottom, c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(pixel(c.x, c.y), std::make_pair(c.px, c.py))
        << "viewport " << c.right << "x" << c.bottom << " world " << c.x << "," << c.y;
  }
}

TEST_F(WorldDrawing, RectangleOverTheWholeWindowLiesOnTheBorderPixels) {
  window(0, 0, 319, 119, 0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
  for (int y = 0; y <= 130; ++y)
    for (int x = 0; x <= 330; ++x) {
      bool border = (x == 0 || x == 319 || y == 0 || y == 119) && x <= 319 && y <= 119;
      ASSERT_EQ(at(x, y) != 0, border) << x << "," << y;
    }
  // The stroke ends at the first corner, where text would start.
  EXPECT_EQ(grGetX(), 0);
  EXPECT_EQ(grGetY(), 119);
}

TEST_F(WorldDrawing, PointsJustLeftOfTheWindowLandOnColumnZeroOrAreClipped) {
  window(50, 50, 60, 60, 0, 0, 100, 100);
  worldLine(-7, 50, -7, 50);
  EXPECT_EQ(picture(48, 55, 52, 55), "..#..\n");
  grClearDevice();
  window(50, 50, 60, 60, 0, 0, 100, 100);
  worldLine(-12, 50, -12, 50);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(WorldDrawing, BarFillsTheSamePixelsWithItsCornersInEitherOrder) {
  window(10, 10, 109, 59, -100, 0, 400, 400);
  grSetFillStyle(solidFill, 15);
  worldBar(-20, 20, -8, 315);
  auto first = screen();
  auto [left, bottom] = pixel(-20, 20);
  auto [right, top] = pixel(-8, 315);
  grClearDevice();
  window(10, 10, 109, 59, -100, 0, 400, 400);
  grSetFillStyle(solidFill, 15);
  worldBar(-8, 315, -20, 20);
  EXPECT_EQ(screen(), first);
  // Exactly the rectangle spanned by the two mapped corners, no outline beyond it.
  EXPECT_EQ(litPixels(), (right - left + 1) * (bottom - top + 1));
  EXPECT_EQ(at(10 + left, 10 + top), 15);
  EXPECT_EQ(at(10 + right, 10 + bottom), 15);
  EXPECT_EQ(grGetX(), 0);  // a bar leaves the current position alone
}

TEST_F(WorldDrawing, LinesJoinAtTheMappedPointsAndMoveTheCurrentPosition) {
  window(0, 0, 64, 32, 0, 0, 8, 4);  // eighths and quarters map exactly
  worldMoveTo(1, 1);
  worldLineTo(7, 1);
  worldLineTo(7, 3);
  EXPECT_EQ(grGetX(), 56);
  EXPECT_EQ(grGetY(), 8);
  EXPECT_EQ(at(8, 24), 15);
  EXPECT_EQ(at(56, 24), 15);
  EXPECT_EQ(at(56, 8), 15);
  EXPECT_EQ(litPixels(), 49 + 17 - 1);
}

TEST_F(WorldDrawing, ANewViewportCountsOnlyAfterTheNextWindow) {
  window(0, 0, 319, 119, 0, 0, 100, 100);
  grSetViewport(100, 100, 139, 119, true);
  // Still the old size, but relative to the new viewport's corner.
  EXPECT_EQ(pixel(50, 50), std::make_pair(159, 59));
  worldLine(0, 100, 0, 100);
  EXPECT_EQ(at(100, 100), 15);
  setWorldWindow(0, 0, 100, 100);
  EXPECT_EQ(pixel(50, 50), std::make_pair(19, 9));
}

}  // namespace
