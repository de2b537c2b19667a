// The envelope graphs: the shared sustain end, the shapes in their bands,
// and redraws that touch nothing but the graph area.
#include "screens/envelope_panels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/commands.h"
#include "editor/pages.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "tests/platform/graphics_test_screen.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

class Envelopes : public GraphicsScreen {
 protected:
  void SetUp() override {
    GraphicsScreen::SetUp();
    grGetViewport(&drawing.screenViewport);
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
  }
  void TearDown() override {
    voiceSession.currentPartial = 0;
    GraphicsScreen::TearDown();
  }
  static void set(int partial, int offset, int count, int value) {
    for (int i = 0; i < count; ++i) partialByte(voiceSession.workingVoice, partial, offset + i) = uint8_t(value);
  }
  // The pixel of a world point in the window the last graph left.
  static std::pair<int, int> pixel(double x, double y) {
    int px, py;
    worldToPixel(x, y, &px, &py);
    return {px, py};
  }
  static bool lit(std::pair<int, int> p) { return at(p.first, p.second) != 0; }
};

TEST_F(Envelopes, SustainEndIsTheLatestKeyDownTimeOfAnyPartialPlusOneHundred) {
  struct Case {
    int partial, offset, count, value;
    float end;
  };
  const Case cases[] = {
      {0, tvaEnvTime1Offset, 0, 0, 100},      // all times 0
      {3, tvaEnvTime1Offset, 4, 100, 500},    // TVA times 1..4 of one partial
      {1, tvfEnvTime1Offset, 4, 25, 200},
      {2, pitchEnvTime1Offset, 3, 30, 190},   // pitch time 3 counts
      {2, pitchEnvTime1Offset, 4, 30, 190},   // pitch time 4 is the release
      {0, tvaEnvTime5Offset, 1, 100, 100},    // releases never count
      {0, tvfEnvTime5Offset, 1, 100, 100},
      {1, tvfEnvTime2Offset, 1, 77, 177},     // one time alone
      {3, tvaEnvTime1Offset, 4, 255, 1120},   // bytes beyond the range still add up
  };
  for (const Case& c : cases) {
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    set(c.partial, c.offset, c.count, c.value);
    EXPECT_EQ(sustainEndTime(), c.end) << "partial " << c.partial << " offset " << c.offset;
    EXPECT_EQ(partialSustainEnd(c.partial), c.end);
    EXPECT_EQ(partialSustainEnd((c.partial + 1) % 4), 100);
  }
}

TEST_F(Envelopes, WithAllTimesZeroTheGraphIsABoxOfWidthOneHundred) {
  set(1, tvaEnvLevel1Offset, 4, 60);
  drawTvaEnvelope(1);
  EXPECT_TRUE(lit(pixel(0, 30)));    // rises at x 0
  EXPECT_TRUE(lit(pixel(50, 60)));   // sustain
  EXPECT_TRUE(lit(pixel(100, 30)));  // falls at 100
  EXPECT_FALSE(lit(pixel(50, 30)));
  auto [right, bottom] = pixel(100, 0);
  EXPECT_EQ(at(right + 1, bottom), 0);
  EXPECT_EQ(at(right, bottom), 15);
}

TEST_F(Envelopes, TheSlowestPartialSetsWhereEveryReleaseStarts) {
  set(3, tvaEnvTime1Offset, 4, 100);  // partial 4 holds the latest sustain end
  set(0, tvfEnvLevel1Offset, 4, 40);
  set(0, tvfEnvTime5Offset, 1, 100);
  drawTvfEnvelope(0);
  EXPECT_TRUE(lit(pixel(300, 40)));  // the sustain runs on to 500
  EXPECT_TRUE(lit(pixel(550, 20)));  // then falls over the release time
  EXPECT_EQ(pixel(600, 0).first, 639);
  EXPECT_TRUE(lit(pixel(600, 0)));  // a release of 100 ends at the right edge
}

TEST_F(Envelopes, PitchRunsFromLevelZeroToTheEndLevel) {
  set(2, pitchEnvLevel0Offset, 5, 50);
  set(2, pitchEnvTime4Offset, 1, 40);
  drawPitchEnvelope(2);
  auto [left, row] = pixel(0, 50);
  auto [end, endRow] = pixel(140, 50);
  EXPECT_EQ(endRow, row);
  for (int x = left; x <= end; ++x) ASSERT_EQ(at(x, row), 15) << x;
  EXPECT_EQ(at(end + 1, row), 0);
  EXPECT_EQ(at(left, row - 1), 0);

  // Level 0 stored 0 and end level stored 100: from the bottom to the top.
  grClearDevice();
  set(2, pitchEnvLevel0Offset, 1, 0);
  set(2, pitchEnvEndLevelOffset, 1, 100);
  drawPitchEnvelope(2);
  EXPECT_TRUE(lit(pixel(0, 0)));
  EXPECT_TRUE(lit(pixel(140, 100)));
}

TEST_F(Envelopes, RedrawingAGraphChangesOnlyItsArea) {
  set(0, tvaEnvLevel1Offset, 4, 100);
  set(0, tvfEnvLevel1Offset, 4, 100);
  set(0, pitchEnvLevel0Offset, 5, 100);
  drawPartialPage(0, pageHelpLine(partialPage));
  struct Case {
    void (*draw)(int);
    int offset;
    double topRightCut;  // the TVA area leaves out the corner right of 540 above 70
  };
  const Case cases[] = {{drawTvaEnvelope, tvaEnvSustainLevelOffset, 70},
                        {drawTvfEnvelope, tvfEnvSustainLevelOffset, 100},
                        {drawPitchEnvelope, pitchEnvSustainLevelOffset, 100}};
  for (const Case& c : cases) {
    std::vector<uint8_t> before = screen();
    set(0, c.offset, 1, 20);
    c.draw(0);
    auto [left, bottom] = pixel(0, 0);
    auto [right, top] = pixel(598, 100);
    auto [cutLeft, cutBottom] = pixel(540, c.topRightCut);
    std::vector<uint8_t> after = screen();
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) {
        ++changed;
        int x = int(i) % 640, y = int(i) / 640;
        ASSERT_TRUE(x >= left && x <= right && y >= top && y <= bottom) << x << "," << y;
        ASSERT_FALSE(x > cutLeft && y < cutBottom) << x << "," << y;
      }
    EXPECT_GT(changed, 0);
  }
}

TEST_F(Envelopes, RedrawingTheTvaGraphKeepsThePartialLabel) {
  drawPartialPage(2, pageHelpLine(partialPage));
  std::vector<uint8_t> before = screen();
  set(2, tvaEnvLevel1Offset, 4, 100);  // a graph along the top of its area
  drawTvaEnvelope(2);
  setWorldWindow(0, 0, 100, 100);
  int x, y;
  worldToPixel(95, 98, &x, &y);
  for (int row = y; row < y + 8; ++row)
    for (int column = x; column < x + 16; ++column) ASSERT_EQ(at(column, row), before[row * 640 + column]);
}

}  // namespace
