// The small keyboards of the overview: the strip and its black keys, the
// bias ticks and slopes, at the pixel sizes each screen height gives.
#include <gtest/gtest.h>

#include "editor/commands.h"
#include "screens/overview_keyboard.h"
#include "screens/overview_page.h"
#include "screens/overview_partial.h"
#include "tests/screens/page_test_screen.h"
#include "tests/screens/page_voices.h"
#include "voice/voice_session.h"

namespace {

class OverviewKeyboard : public PageScreen {
 protected:
  // World (0, 100) on pixel (0, 0) of the full screen, as the bias graph's baseline.
  static void baselineAtOrigin() {
    grClearDevice();
    fullScreen();
    setWorldWindow(0, 0, 100, 100);
    grSetColor(15);
  }
};

TEST_F(OverviewKeyboard, StripAndBlackKeysScaleWithTheScreenHeight) {
  // d = highest y / 40 rows below the top row; the black keys k = trunc(0.66 d) rows.
  struct Case {
    Adapter adapter;
    int depth, blackDepth;
  };
  const Case cases[] = {{egaAdapter, 8, 5}, {cgaAdapter, 4, 2}, {vgaAdapter, 11, 7}, {herculesAdapter, 8, 5}};
  const std::string whiteRow = "#############################\n";
  const std::string keysRow = "####..##..######..##..##..###\n";
  for (const Case& c : cases) {
    grClose();
    start(c.adapter);
    fullScreen();
    grMoveTo(10, 20);
    drawKeyboard();
    std::string octave;
    for (int row = 0; row <= c.depth; ++row) octave += row <= c.blackDepth ? keysRow : whiteRow;
    octave += std::string(29, '.') + "\n";  // nothing below the strip
    for (int o = 0; o < 7; ++o)
      EXPECT_EQ(picture(10 + 29 * o, 20, 10 + 29 * o + 28, 21 + c.depth), octave) << c.adapter.name << " octave " << o;
    // 203 columns wide: the last octave's closing column lies beyond the strip.
    EXPECT_EQ(litIn(10, 20 + c.depth, 212, 20 + c.depth), 203) << c.adapter.name;
    EXPECT_FALSE(lit(9, 20) || lit(213, 20) || lit(10, 19)) << c.adapter.name;
    EXPECT_EQ(grGetColor(), 15) << "white again after the black keys";
  }
}

TEST_F(OverviewKeyboard, BiasTicksReachTheKeyboardDepth) {
  // Bias point 0 is A1 at column 23, 63 is C7 at column 175; the tick is h = highest y / 40 deep.
  for (const Adapter& adapter : {egaAdapter, cgaAdapter}) {
    grClose();
    start(adapter);
    int h = grMaxY() / 40;
    baselineAtOrigin();
    drawTvaBiasGraph(64, 0, 63, 0);  // A1 pointing right, C7 pointing left: not joined
    for (int y = 0; y <= h; ++y) EXPECT_TRUE(lit(23, y) && lit(175, y)) << adapter.name << " row " << y;
    EXPECT_FALSE(lit(23, h + 1) || lit(175, h + 1)) << adapter.name;
    EXPECT_EQ(litIn(0, 0, grMaxX(), 0), 2) << adapter.name << ": only the ticks touch the baseline";
    // Attenuation 12: 45-degree slopes away from each tick.
    EXPECT_TRUE(lit(23 + h, h) && lit(175 - h, h)) << adapter.name;
  }
}

TEST_F(OverviewKeyboard, FacingPointsJoinAlongTheBaseline) {
  struct Case {
    int point1, point2;
    bool joined;
  };
  // Columns: 10 -> 47, 40 -> 119; 64 + n points right at the same column as n.
  const Case cases[] = {
      {64 + 40, 10, true},        // 1 points right and lies right of 2, which points left
      {10, 64 + 40, true},        // 2 points right and lies right of 1, which points left
      {40, 64 + 10, false},       // 2 points right but lies left of 1
      {64 + 10, 40, false},       // 1 points right but lies left of 2
      {64 + 40, 64 + 10, false},  // both right
      {40, 10, false},            // both left
  };
  for (const Case& c : cases) {
    baselineAtOrigin();
    drawTvaBiasGraph(c.point1, 0, c.point2, 0);  // attenuation 12: short slopes away from the ticks
    EXPECT_EQ(litIn(48, 0, 118, 0) == 71, c.joined) << c.point1 << " " << c.point2;
    EXPECT_EQ(litIn(48, 0, 118, 0) == 0, !c.joined) << c.point1 << " " << c.point2;
  }
}

TEST_F(OverviewKeyboard, SlopesEndWhereTheirSteepnessAndTheKeyboardEndsSay) {
  struct Case {
    int attenuation, x, height, point;
    int endX, endY;
  };
  const Case cases[] = {
      {12, 100, 8, 64, 108, 8},    // 45 degrees: depth h after h pixels
      {12, 100, 8, 0, 92, 8},      // the same to the left
      {0, 71, 11, 0, 0, 0},        // flat to the left end
      {0, 71, 11, 64, 202, 0},     // flat to the right end
      {6, 150, 11, 64, 176, 11},   // 22.5 degrees: 11 / tan = 26.6 pixels
      {3, 175, 11, 127, 202, 5},   // stopped at the right end: 11 * 27 / 55.3
      {1, 100, 11, 64, 202, 6},    // 3.75 degrees (45 / 12 is not truncated)
      {1, 23, 8, 0, 0, 1},         // stopped at the left end
  };
  for (const Case& c : cases) {
    baselineAtOrigin();
    drawBiasSlope(c.attenuation, c.x, c.height, c.point);
    EXPECT_TRUE(lit(c.x, 0) && lit(c.endX, c.endY)) << c.attenuation << " at " << c.x;
    int left = std::min(c.x, c.endX), right = std::max(c.x, c.endX);
    EXPECT_EQ(litIn(0, 0, grMaxX(), grMaxY()), litIn(left, 0, right, c.endY)) << "nothing beyond the line";
    EXPECT_FALSE(lit(c.endX + (c.endX >= c.x ? 1 : -1), c.endY)) << c.attenuation << " at " << c.x;
  }
}

TEST_F(OverviewKeyboard, SummaryPutsTheKeyboardAtWorldZeroFifty) {
  loadZeroVoice();
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 1;
  drawOverview(pageHelpLine(overviewPage));
  drawPartialFrame(0);
  setWorldWindow(-30, -110, 600, 440);
  Pixel corner = worldPixel(0, 50), baseline = worldPixel(0, 100);
  int d = grMaxY() / 40;
  EXPECT_EQ(litIn(corner.x, corner.y + d, corner.x + 202, corner.y + d), 203);
  EXPECT_FALSE(lit(corner.x - 1, corner.y + d) || lit(corner.x, corner.y - 1));
  // Bias points 0 (A1, column 23) with level 0: a tick and a 45-degree slope to the left.
  EXPECT_TRUE(lit(baseline.x + 23, baseline.y) && lit(baseline.x + 23, baseline.y + d));
  EXPECT_TRUE(lit(baseline.x + 23 - d, baseline.y + d));
}

}  // namespace
