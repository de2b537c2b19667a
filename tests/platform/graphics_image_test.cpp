// Saving a screen rectangle and putting it back.
#include <climits>
#include <vector>

#include "tests/platform/graphics_test_screen.h"

namespace {

using GraphicsImage = GraphicsScreen;

// Some pattern with every colour.
void paintPattern() {
  // The steps 3 and 7 are odd, so 16 neighbouring pixels in a row or column take all 16 colours,
  // and an image put back one pixel off would show.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) grPutPixel(x, y, (x * 3 + y * 7) % 16);
}

TEST_F(GraphicsImage, RoundTripRestoresTheRectangle) {
  paintPattern();
  auto before = screen();
  std::vector<uint8_t> buffer(grImageSize(5, 6, 30, 20));
  // Both corners count, so columns 5 to 30 make 26 and rows 6 to 20 make 15: a four-byte header
  // and 390 pixels of one byte.
  ASSERT_EQ(buffer.size(), 4u + 26 * 15);
  grGetImage(5, 6, 30, 20, buffer.data());
  grSetFillStyle(solidFill, 0);
  grBar(5, 6, 30, 20);
  grPutImage(5, 6, buffer.data(), copyPut);
  EXPECT_TRUE(screen() == before);
}

TEST_F(GraphicsImage, CoordinatesAreViewportRelativeAndRestoreIsClipped) {
  paintPattern();
  std::vector<uint8_t> buffer(grImageSize(0, 0, 9, 9));
  grGetImage(0, 0, 9, 9, buffer.data());
  grClearDevice();
  grSetViewport(100, 100, 104, 103, true);
  // Two columns and one row fall outside the viewport, so screen pixel 100,100 shows saved pixel
  // 2,1, colour 2 * 3 + 1 * 7 = 13.
  grPutImage(-2, -1, buffer.data(), copyPut);
  EXPECT_EQ(inkBox().left, 100);
  EXPECT_EQ(inkBox().right, 104);
  EXPECT_EQ(inkBox().bottom, 103);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(at(100 + x, 100 + y), ((x + 2) * 3 + (y + 1) * 7) % 16) << x << "," << y;
}

TEST_F(GraphicsImage, CornersInEitherOrderAndOffScreenPartsSaveAsBlack) {
  paintPattern();
  std::vector<uint8_t> a(grImageSize(-3, -3, 4, 4)), b(grImageSize(4, 4, -3, -3));
  ASSERT_EQ(a.size(), 4u + 64);
  grGetImage(-3, -3, 4, 4, a.data());
  grGetImage(4, 4, -3, -3, b.data());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a[4 + 0], 0);
  // Row 3, column 4 of the 8-wide image is screen pixel 1,0, the saved area starting at -3,-3.
  EXPECT_EQ(a[4 + 3 * 8 + 4], (1 * 3 + 0 * 7) % 16);
}

TEST_F(GraphicsImage, HugeRectanglesAndPositionsAreHarmless) {
  EXPECT_EQ(grImageSize(INT_MIN, 0, INT_MAX, 0), 4u) << "a side too long for the header saves nothing";
  std::vector<uint8_t> empty(grImageSize(INT_MIN, 0, INT_MAX, 0));
  grGetImage(INT_MIN, 0, INT_MAX, 0, empty.data());
  grPutImage(0, 0, empty.data(), copyPut);
  std::vector<uint8_t> buffer(grImageSize(0, 0, 9, 9));
  grGetImage(0, 0, 9, 9, buffer.data());
  for (int x : {INT_MIN, -5, 635, INT_MAX})
    for (int y : {INT_MIN, -5, 475, INT_MAX}) grPutImage(x, y, buffer.data(), copyPut);
  // A buffer holding values outside the palette puts only palette colours.
  std::vector<uint8_t> odd = {2, 0, 1, 0, 0xFF, 0x13};
  // The header gives width 2 and height 1, low byte first; of the pixel bytes the low four bits
  // count, so 0xFF becomes 15 and 0x13 becomes 3.
  grPutImage(0, 0, odd.data(), copyPut);
  EXPECT_EQ(at(0, 0), 15);
  EXPECT_EQ(at(1, 0), 3);
}

}  // namespace
