// Starting the emulated adapters, switching modes and what the host is shown.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace {

// Both maxima are inclusive, so 639 by 479 means a picture of 640 by 480 pixels. maxColour is also
// the expected drawing and fill colour straight after a start.
struct AdapterCase {
  int driver, mode;
  int maxX, maxY, maxColour;
};

// The same driver can differ by mode: ega64Driver has colours up to 15 on 200 lines but only up to
// 3 on 350. A maxColour of 1 marks the two-colour modes.
const AdapterCase adapters[] = {
    {vgaDriver, vgaHiMode, 639, 479, 15}, {egaDriver, egaHiMode, 639, 349, 15}, {ega64Driver, ega64LoMode, 639, 199, 15},
    {cgaDriver, cgaHiMode, 639, 199, 1},  {hercDriver, hercMode, 719, 347, 1},    {ega64Driver, ega64HiMode, 639, 349, 3},
    {mcgaDriver, 5, 639, 479, 1},         {vgaDriver, 0, 639, 199, 15},
};

// The chosen adapter outlives grClose, so TearDown puts VGA back as well. Without that, a test
// that chooses Hercules would change what detection reports in the tests after it.
class GraphicsModes : public ::testing::Test {
 protected:
  void TearDown() override {
    grClose();
    grChooseAdapter(vgaDriver, vgaHiMode);
  }
};

TEST_F(GraphicsModes, EachAdapterStartsWithItsScreenAndDefaults) {
  for (const AdapterCase& a : adapters) {
    SCOPED_TRACE(testing::Message() << "driver " << a.driver << " mode " << a.mode);
    grInit(a.driver, a.mode);
    ASSERT_EQ(grResult(), graphicsOk);
    EXPECT_TRUE(grActive());
    EXPECT_EQ(grMaxX(), a.maxX);
    EXPECT_EQ(grMaxY(), a.maxY);
    EXPECT_EQ(grMaxColor(), a.maxColour);
    EXPECT_EQ(grGetMode(), a.mode);
    EXPECT_EQ(grGetColor(), a.maxColour);
    ViewportSettings v;
    grGetViewport(&v);
    EXPECT_EQ(v.left, 0);
    EXPECT_EQ(v.top, 0);
    EXPECT_EQ(v.right, a.maxX);
    EXPECT_EQ(v.bottom, a.maxY);
    EXPECT_TRUE(v.clip);
    GraphicsPicture picture = grPicture();
    EXPECT_EQ(picture.width, a.maxX + 1);
    EXPECT_EQ(picture.height, a.maxY + 1);
    // ASSERT stops at the first lit pixel; EXPECT could report up to 640 * 480 = 307200 failures.
    for (int i = 0; i < picture.width * picture.height; ++i) ASSERT_EQ(picture.pixels[i], 0);
    // The default fill is solid in the highest colour.
    grBar(0, 0, 0, 0);
    EXPECT_EQ(grGetPixel(0, 0), a.maxColour);
    grClose();
  }
}

TEST_F(GraphicsModes, DetectionReportsTheChosenAdapter) {
  int driver = -1, mode = -1;
  // Nothing has been started here: detection answers from the chosen adapter alone, without
  // grInit.
  grDetect(&driver, &mode);
  EXPECT_EQ(driver, vgaDriver);
  EXPECT_EQ(mode, vgaHiMode);
  grChooseAdapter(hercDriver, hercMode);
  grDetect(&driver, &mode);
  EXPECT_EQ(driver, hercDriver);
  EXPECT_EQ(mode, hercMode);
  // detectDriver takes the adapter chosen above: a maxX of 719 is the Hercules width, where VGA
  // would give 639.
  grInit(detectDriver, 0);
  EXPECT_EQ(grResult(), graphicsOk);
  EXPECT_EQ(grMaxX(), 719);
}

TEST_F(GraphicsModes, UnknownDriverOrModeFailsAndLeavesGraphicsOff) {
  // Mode numbers are checked per driver: mode 0 starts on vgaDriver in the table above but is
  // refused on cgaDriver.
  struct {
    int driver, mode;
    int result;
  } failures[] = {{5, 0, graphicsNotDetected}, {-3, 0, graphicsNotDetected}, {vgaDriver, 7, graphicsInvalidMode},
                  {cgaDriver, 0, graphicsInvalidMode}};
  for (const auto& f : failures) {
    SCOPED_TRACE(testing::Message() << "driver " << f.driver << " mode " << f.mode);
    grInit(f.driver, f.mode);
    EXPECT_EQ(grResult(), f.result);
    EXPECT_EQ(grResult(), graphicsOk) << "reading the result resets it";
    EXPECT_FALSE(grActive());
    // Drawing without graphics does nothing and does not crash.
    grLine(0, 0, 100, 100);
    grBar(0, 0, 10, 10);
    grOutText("x");
    grPutPixel(1, 1, 15);
    EXPECT_EQ(grGetPixel(1, 1), 0);
  }
}

TEST_F(GraphicsModes, SetModeStartsTheModeAfresh) {
  grInit(vgaDriver, vgaHiMode);
  // Viewport, clipping, colour and position are all moved off their defaults, so that each check
  // after grSetMode can tell a reset from a value left alone.
  grSetViewport(10, 10, 20, 20, false);
  grSetColor(3);
  grMoveTo(5, 5);
  grPutPixel(0, 0, 15);
  grSetMode(1);
  EXPECT_EQ(grResult(), graphicsOk);
  EXPECT_EQ(grGetMode(), 1);
  EXPECT_EQ(grMaxY(), 349);
  EXPECT_EQ(grGetColor(), 15);
  EXPECT_EQ(grGetX(), 0);
  EXPECT_EQ(grGetPixel(0, 0), 0);
  ViewportSettings v;
  grGetViewport(&v);
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.right, 639);
  EXPECT_TRUE(v.clip);

  grSetMode(9);
  EXPECT_EQ(grResult(), graphicsInvalidMode);
  EXPECT_EQ(grGetMode(), 1) << "a refused mode keeps the one there was";
}

TEST_F(GraphicsModes, TextModeHidesGraphicsButKeepsIt) {
  grInit(vgaDriver, vgaHiMode);
  grPutPixel(3, 4, 15);
  int mode = grGetMode();
  // Taken after grPutPixel, since drawing may change the generation too and would hide whether the
  // switch to text did.
  uint32_t before = displayGeneration();
  grRestoreTextMode();
  EXPECT_FALSE(grActive());
  EXPECT_NE(displayGeneration(), before) << "the host must show the change of screen";
  EXPECT_EQ(grGetPixel(3, 4), 15);
  // The kept pixels last only until the next mode is set, even when it is the same mode: the
  // screen comes back blank.
  grSetMode(mode);
  EXPECT_TRUE(grActive());
  EXPECT_EQ(grGetPixel(3, 4), 0);
  grClose();
  EXPECT_FALSE(grActive());
  // After grClose, unlike after grRestoreTextMode, a mode cannot be set again without a new
  // grInit.
  grSetMode(mode);
  EXPECT_EQ(grResult(), graphicsNotInitialized);
}

TEST_F(GraphicsModes, TwoColourModesDrawAnyColourAsForeground) {
  grInit(cgaDriver, cgaHiMode);
  grPutPixel(0, 0, 15);
  grPutPixel(1, 0, 7);
  grPutPixel(2, 0, 0);
  // 15 and 7 are both stored as 1, the highest colour this mode has, so reading back does not
  // return the number that was drawn.
  EXPECT_EQ(grGetPixel(0, 0), 1);
  EXPECT_EQ(grGetPixel(1, 0), 1);
  EXPECT_EQ(grGetPixel(2, 0), 0);
  GraphicsPicture picture = grPicture();
  EXPECT_EQ(picture.palette[0], 0x000000u);
  EXPECT_EQ(picture.palette[1], 0xFFFFFFu);
}

TEST_F(GraphicsModes, SixteenColourPaletteIsThePcOne) {
  grInit(vgaDriver, vgaHiMode);
  GraphicsPicture picture = grPicture();
  EXPECT_EQ(picture.palette[0], 0x000000u);
  EXPECT_EQ(picture.palette[1], 0x0000AAu);
  // Colour 6 breaks the pattern of the dark colours: it is brown, with green halved to 55, not the
  // dark yellow AAAA00.
  EXPECT_EQ(picture.palette[6], 0xAA5500u);
  EXPECT_EQ(picture.palette[15], 0xFFFFFFu);
}

TEST_F(GraphicsModes, ClearingTheViewportOrTheDevice) {
  grInit(vgaDriver, vgaHiMode);
  // Lights the whole screen first, so that the zero pixels counted below are exactly those the
  // viewport clear made.
  grBar(0, 0, 639, 479);
  grSetViewport(10, 20, 12, 21, true);
  grMoveTo(5, 5);
  grClearViewport();
  EXPECT_EQ(grGetX(), 0);
  GraphicsPicture p = grPicture();
  int cleared = 0;
  for (int i = 0; i < p.width * p.height; ++i) cleared += p.pixels[i] == 0;
  // Viewport edges are inclusive: columns 10 to 12 and rows 20 to 21 give 3 * 2 = 6 pixels.
  EXPECT_EQ(cleared, 3 * 2);
  EXPECT_EQ(p.pixels[20 * 640 + 10], 0);
  EXPECT_EQ(p.pixels[21 * 640 + 12], 0);
  grClearDevice();
  // p was taken before grClearDevice, so this loop relies on its pixels pointing at the live
  // screen and not at a copy.
  for (int i = 0; i < p.width * p.height; ++i) ASSERT_EQ(p.pixels[i], 0);
  ViewportSettings v;
  grGetViewport(&v);
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.bottom, 479);
}

TEST_F(GraphicsModes, DrawingMarksTheDisplayChanged) {
  grInit(vgaDriver, vgaHiMode);
  uint32_t before = displayGeneration();
  grLine(0, 0, 5, 5);
  EXPECT_NE(displayGeneration(), before);
  before = displayGeneration();
  grBar(0, 0, 5, 5);
  EXPECT_NE(displayGeneration(), before);
  before = displayGeneration();
  grOutText("A");
  EXPECT_NE(displayGeneration(), before);
}

}  // namespace

// Setting the text mode again blanks the text screen, as the adapter does:
// a dialog never shows over what the previous one left.
TEST(GraphicsToText, ReturningToTextModeBlanksTheTextScreen) {
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "close" : "restore");
    conReset();
    conTextColor(15);
    conGotoXY(10, 5);
    conPuts("left over");
    grInit(vgaDriver, vgaHiMode);
    if (closing) {
      grClose();
    } else {
      grRestoreTextMode();
    }
    // Checked before anything is printed, because the x below lands in the first cell.
    for (int i = 0; i < consoleColumns * consoleRows; ++i) ASSERT_EQ(conCells()[i].character, ' ') << "cell " << i;
    int column = 0, row = 0;
    conCursor(&column, &row);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
    conPuts("x");
    EXPECT_EQ(conCells()[0].attribute & 0x0F, 15);  // the colour chosen before stays
    // There is no fixture here to clean up: after grRestoreTextMode the graphics are still held
    // and must be closed before the next round.
    grClose();
  }
}
