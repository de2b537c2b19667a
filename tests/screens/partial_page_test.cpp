// The partial page: where values stand, highlight bars, the prompt line,
// the switch strip, and every byte value drawn safely.
#include "screens/partial_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/partial_page_layout.h"
#include "screens/world_drawing.h"
#include "tests/support/headless_fixture.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Checks the partial page by drawing it into an in-memory screen and comparing pixels with
// positions worked out from world coordinates or with text drawn afresh. Some tests call
// drawPartialPage() and highlightPartialField() directly; others send keys through press(), so
// that the editor's own loop draws the page. Both routes work on the shared globals voiceSession,
// session and drawing, which are set up before each test and put back after it. The expected
// picture comes from written(), which paints on the same screen, so the order of reading and
// writing matters. One test opens no screen and checks the label tables alone.
class PartialPage : public HeadlessTest {
 protected:
  // The base fixture goes first. The voice is then zeroed, so a value that a test does not set
  // itself is drawn from byte 0.
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    start(vgaDriver, vgaHiMode, false);
  }
  // These globals outlive the test object. Without the reset, a later test would start on this
  // test's page, field or partial, or with running still false, in which case the loop in press()
  // would handle no key.
  void TearDown() override {
    drawing.lowResolution = false;
    session.pageState.page = overviewPage;
    voiceSession.currentPartial = session.pageState.field = 0;
    session.running = true;
    HeadlessTest::TearDown();
  }
  // Also called in the middle of a test to change adapter, so the viewport is read again from the
  // new mode: positions derived from it depend on the screen size.
  static void start(int driver, int mode, bool low) {
    grInit(driver, mode);
    ASSERT_EQ(grResult(), graphicsOk);
    grGetViewport(&drawing.screenViewport);
    drawing.lowResolution = low;
  }
  // Gives the colour number, not just lit or dark, so callers can tell 15 from 0. There is no
  // bounds check: x and y must lie on the screen.
  static int at(int x, int y) {
    GraphicsPicture p = grPicture();
    return p.pixels[y * p.width + x];
  }
  // Both ends are included and pixels run row by row: x to x + 24 gives 25 columns. Two regions
  // compare equal only if they have the same size and order.
  static std::vector<uint8_t> region(int left, int top, int right, int bottom) {
    std::vector<uint8_t> pixels;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) pixels.push_back(uint8_t(at(x, y)));
    return pixels;
  }
  static std::vector<uint8_t> picture() { return region(0, 0, grMaxX(), grMaxY()); }
  // What the area holds once it is cleared to `ground` and text is written at (x, y) in `ink`.
  static std::vector<uint8_t> written(int x, int y, const char* text, int ink, int ground, int width) {
    // This paints over whatever stood at (x, y) on the live screen. The nine rows y - 1 to y + 7
    // are those of a highlight bar, one above the 8-pixel text, and the width reaches one column
    // past text of width / 8 characters.
    grSetFillStyle(solidFill, ground);
    grBar(x, y - 1, x + width, y + 7);
    grMoveTo(x, y);
    grSetColor(ink);
    grOutText(text);
    grSetColor(15);
    return region(x, y - 1, x + width, y + 7);
  }
  // Session and screen keep their state between calls, so a second press() carries on from the
  // page the first one opened.
  static void press(const std::string& script) {
    typeScript(script);
    runHeadless([] {
      while (session.running) handleKey();
      return 0;
    });
  }
  // Columns of the lit run on a row: first and last, or -1.
  static std::pair<int, int> litSpan(int y, int from, int to) {
    int first = -1, last = -1;
    for (int x = from; x <= to; ++x)
      if (at(x, y)) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
};

TEST_F(PartialPage, ValuesStandAfterTheirLabelsInColumnsUnderTheHeadings) {
  drawPartialPage(0, pageHelpLine(partialPage));
  struct Case {
    PartialField field;
    double x0, y0, x1, y1;  // the section's window
    double x, y;            // its row's start
    int characters;         // what precedes the value on the row
  };
  // The three envelope windows are each 660 units high and shifted by 165, so the same world y of
  // 60 lands a quarter of the window height lower from TVA to TVF, and again from TVF to pitch. A
  // character is 8 pixels wide: TVA level 1 after 7 characters and sustain after 19 are 12
  // characters, or 96 pixels, apart.
  const Case cases[] = {
      {tvaLevel1Field, -410, -555, 600, 105, -400, 60, 7},    {tvaSustainLevelField, -410, -555, 600, 105, -400, 60, 19},
      {tvaTime5Field, -410, -555, 600, 105, -400, 30, 23},   {tvaTimeVelocityKeyfollowField, -410, -555, 600, 105, 340, -5, 16},
      {tvfLevel1Field, -410, -390, 600, 270, -400, 60, 7},   {tvfSustainLevelField, -410, -390, 600, 270, -400, 60, 19},
      {tvfTime5Field, -410, -390, 600, 270, -400, 30, 23},  {tvfKeyfollowField, -410, -390, 600, 270, 453, -5, 5},
      {pitchLevel0Field, -410, -225, 600, 435, -400, 60, 8},   {pitchEndLevelField, -410, -225, 600, 435, -400, 60, 24},
      {pitchTime1Field, -410, -225, 600, 435, -400, 30, 12},  {pitchTime4Field, -410, -225, 600, 435, -400, 30, 24},
      {lfoModSensField, -410, -225, 600, 435, 100, -32, 16},  {pcmWaveField, 0, 0, 600, 400, 5, 93, 7},
      {pitchKeyfollowField, 0, 0, 600, 400, 455, 73, 12},
  };
  for (const Case& c : cases) {
    setWorldWindow(c.x0, c.y0, c.x1, c.y1);
    int px, py;
    worldToPixel(c.x, c.y, &px, &py);
    EXPECT_EQ(drawing.fieldPosition[c.field].x, px + 8 * c.characters) << "field " << c.field;
    EXPECT_EQ(drawing.fieldPosition[c.field].y, py) << "field " << c.field;
  }
  // The TVF and pitch level rows line up with the TVA row's columns.
  EXPECT_EQ(drawing.fieldPosition[tvfLevel1Field].x, drawing.fieldPosition[tvaLevel1Field].x);
  // From level 0 to the end level there are four steps of four characters, 32 pixels each: 24 - 8
  // = 16 characters, or 128 pixels.
  EXPECT_EQ(drawing.fieldPosition[pitchEndLevelField].x - drawing.fieldPosition[pitchLevel0Field].x, 4 * 32);
}

// A page label that shows a range before its value shows the numbers of the
// field's kind, as the prompt does.
TEST(PartialPageLayout, LabelRangesAreTheKindsRanges) {
  // Matches a label ending in two numbers in brackets and a colon, such as "(-50-50):", where the
  // first minus belongs to the number and the second is the separator. Labels with words inside
  // the brackets do not match and are passed over.
  const std::regex range(R"(\((-?\d+) ?[:-] ?(-?\d+)\) ?:$)");
  int ranged = 0;
  for (const auto& [rows, count] : {std::pair{tvaRows, int(tvaRowCount)}, std::pair{tvfRows, int(tvfRowCount)},
                                    std::pair{pitchRows, int(pitchRowCount)}, std::pair{waveRows, int(waveRowCount)}}) {
    // The label starts empty on each row, so a field is never checked against text from the row
    // before. Within a row it holds until the next text item, so several fields may share it.
    for (int r = 0; r < count; ++r) {
      const char* label = "";
      for (const RowItem& item : rows[r].items) {
        std::cmatch shown;
        if (item.text) {
          label = item.text;
        } else if (item.field != noField && std::regex_search(label, shown, range)) {
          ++ranged;
          const ValueKindRow& kind = valueKinds[partialFieldParameter(item.field).kind];
          // Stored values count from 0 and the bias is added for display, so the lowest number
          // shown is the bias itself and the highest is the maximum plus the bias.
          EXPECT_EQ(std::stoi(shown[1]), kind.displayBias) << label;
          EXPECT_EQ(std::stoi(shown[2]), kind.maximum + kind.displayBias) << label;
        }
      }
    }
  }
  // Without this the test would pass even if the pattern matched no label at all.
  EXPECT_GT(ranged, 0);
}

TEST_F(PartialPage, HighlightBarsCoverTheValueFromTheRowAboveItsText) {
  drawPartialPage(0, pageHelpLine(partialPage));
  struct Case {
    PartialField field;
    int width;
  };
  // Widths are 8 pixels a character plus one: 25 for three characters, 33 for four and 249 for the
  // 31 of a wave name.
  const Case cases[] = {{pcmWaveField, 249}, {wgPitchField, 25}, {tvaBiasPoint1Field, 33}, {tvfKeyfollowField, 33},
                         {waveformField, 33}, {pitchKeyfollowField, 33}, {tvaLevel1Field, 25}, {tvaVelocityField, 25},
                         {benderField, 25}};
  for (const Case& c : cases) {
    highlightPartialField(c.field);
    int x = drawing.fieldPosition[c.field].x, y = drawing.fieldPosition[c.field].y;
    // The probes avoid glyph ink: row y - 1 is above the text and column x + width - 1 is just
    // past its last character, so a lit pixel there belongs to the bar. The next three probes lie
    // one pixel outside it, to the right, above and below.
    EXPECT_EQ(at(x, y - 1), 15) << c.field;
    EXPECT_EQ(at(x + c.width - 1, y - 1), 15) << c.field;
    EXPECT_EQ(at(x + c.width - 1, y + 7), 15) << c.field;
    EXPECT_EQ(at(x + c.width, y + 3), 0) << c.field;
    EXPECT_EQ(at(x, y - 2), 0) << c.field;
    EXPECT_EQ(at(x, y + 8), 0) << c.field;
    unhighlightPartialField(c.field);
    for (int row = y - 1; row <= y + 7; ++row)
      ASSERT_EQ(at(x + c.width - 1, row), 0) << c.field;  // nothing of the bar is left
  }
  // The selected value is black on the bar, the same text as unselected.
  partialByte(voiceSession.workingVoice, 0, fieldOffset[wgPitchField]) = 37;
  // The byte changed after the page was drawn, so the highlight has to fetch the value again.
  // Stored 36 is C4, which makes 37 C#4.
  highlightPartialField(wgPitchField);
  int x = drawing.fieldPosition[wgPitchField].x, y = drawing.fieldPosition[wgPitchField].y;
  std::vector<uint8_t> shown = region(x, y - 1, x + 24, y + 7);
  EXPECT_EQ(shown, written(x, y, "C#4", 0, 15, 24));
}

TEST_F(PartialPage, PromptLineSitsAtSevenEighthsOfTheScreenHeight) {
  struct Case {
    int driver, mode;
    bool low;
    int row;
  };
  // Seven eighths of the last row number, rounded down: 479 gives 419, 349 gives 305 and 199 gives
  // 174.
  const Case cases[] = {{vgaDriver, vgaHiMode, false, 419}, {egaDriver, egaHiMode, false, 305},
                        {cgaDriver, cgaHiMode, true, 174}};
  for (const Case& c : cases) {
    start(c.driver, c.mode, c.low);
    drawPartialPage(0, pageHelpLine(partialPage));
    highlightPartialField(waveformField);
    EXPECT_EQ(promptLineY(), c.row);
    EXPECT_EQ(drawing.promptPosition.y, c.row);
    EXPECT_EQ(drawing.promptPosition.x, 4 + 8 * int(std::strlen(partialFieldParameter(waveformField).prompt)));
    // The prompt is 29 characters, so it ends at 4 + 232 = 236. Reading on to column 404 also
    // checks that the rest of the line is dark.
    std::vector<uint8_t> shown = region(4, c.row - 1, 404, c.row + 7);
    EXPECT_EQ(shown, written(4, c.row, "WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", 15, 0, 400)) << c.row;
  }
}

TEST_F(PartialPage, AShorterPromptLeavesNothingOfALongerOne) {
  drawPartialPage(0, pageHelpLine(partialPage));
  highlightPartialField(pitchKeyfollowField);
  int y = promptLineY();
  // The waveform prompt has 29 characters against 22 here, so an incomplete clearing would leave
  // up to seven characters behind. The band takes in a few rows above and below the text to catch
  // stray pixels there too.
  std::vector<uint8_t> alone = region(0, y - 2, 639, y + 10);
  highlightPartialField(waveformField);
  unhighlightPartialField(waveformField);
  highlightPartialField(pitchKeyfollowField);
  EXPECT_EQ(region(0, y - 2, 639, y + 10), alone);
  EXPECT_EQ(drawing.promptPosition.x, 4 + 8 * 22);
}

TEST_F(PartialPage, ThreeValuesAreUnalignedOnlyUntilTheirFirstRedraw) {
  partialByte(voiceSession.workingVoice, 0, fieldOffset[pulseWidthField]) = 5;   // pulse width 5
  partialByte(voiceSession.workingVoice, 0, fieldOffset[pulseWidthVelocityField]) = 0;   // -7
  partialByte(voiceSession.workingVoice, 0, fieldOffset[finePitchField]) = 58;  // +8
  drawPartialPage(0, pageHelpLine(partialPage));
  struct Case {
    PartialField field;
    const char* first;
    const char* later;
  };
  // The page first writes these values without padding, while a redraw fills them to three
  // characters, which moves the digits right: "5" by two cells, "-7" by one.
  const Case cases[] = {{pulseWidthField, "5", "  5"}, {pulseWidthVelocityField, "-7", " -7"}, {finePitchField, "8", "  8"}};
  for (const Case& c : cases) {
    int x = drawing.fieldPosition[c.field].x, y = drawing.fieldPosition[c.field].y;
    // Both states are read before written() is called, since it paints over this same area.
    std::vector<uint8_t> first = region(x, y - 1, x + 24, y + 7);
    highlightPartialField(c.field);
    unhighlightPartialField(c.field);
    std::vector<uint8_t> later = region(x, y - 1, x + 24, y + 7);
    EXPECT_EQ(later, written(x, y, c.later, 15, 0, 24)) << c.field;
    EXPECT_EQ(first, written(x, y, c.first, 15, 0, 24)) << c.field;
  }
}

TEST_F(PartialPage, TheWaveformStepRedrawsTheWaveNameOfTheNewBank) {
  // Index 1 is the partial that F2 opens. Waveform bytes 0 and 1 use the first bank and 2 and 3
  // the second, so the step from 1 to 2 is the one that changes the wave name.
  partialByte(voiceSession.workingVoice, 1, fieldOffset[waveformField]) = 1;
  session.pageState.field = waveformField;
  press("F2");
  int x = drawing.fieldPosition[pcmWaveField].x, y = drawing.fieldPosition[pcmWaveField].y;
  std::vector<uint8_t> before = region(x, y - 1, x + 248, y + 7);
  EXPECT_EQ(before, written(x, y, "(  1) Bass Drum 1", 15, 0, 248));
  press("\"+\"");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, fieldOffset[waveformField]), 2);
  std::vector<uint8_t> after = region(x, y - 1, x + 248, y + 7);
  EXPECT_EQ(after, written(x, y, "(  1) Bass Drum 1*", 15, 0, 248));
}

TEST_F(PartialPage, ASwitchFlipRedrawsOnlyItsCell) {
  // Bit 2 stands for partial 3, the one Alt-F3 flips.
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x04;
  press("F1");
  setWorldWindow(0, 0, 600, 400);
  int left, top, right, bottom;
  // World y grows upwards, so 50 is the top edge of the cell and 25 the bottom. The comparison
  // below is strict: the cell's border pixels may not change either.
  worldToPixel(500, 50, &left, &top);
  worldToPixel(550, 25, &right, &bottom);
  std::vector<uint8_t> before = picture();
  press("Alt-F3");
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x00);
  std::vector<uint8_t> after = picture();
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i]) {
      ++changed;
      int x = int(i) % (grMaxX() + 1), y = int(i) / (grMaxX() + 1);
      ASSERT_TRUE(x > left && x < right && y > top && y < bottom) << x << "," << y;
    }
  // If the flip drew nothing, the loop above would have nothing to object to, so some change is
  // required.
  EXPECT_GT(changed, 0);
  press("Alt-F3");
  EXPECT_EQ(picture(), before);  // "On" again, exactly as drawn with the page
}

TEST_F(PartialPage, LowResolutionMovesTheHelpLineAndSwitchWordsUp) {
  // Both rounds use the same 200-line mode, so a difference in position can come only from the
  // flag, not from the screen height.
  for (bool low : {false, true}) {
    start(cgaDriver, cgaHiMode, low);
    drawPartialPage(0, pageHelpLine(partialPage));
    setWorldWindow(0, 0, 600, 400);
    int hx, hy, sx, sy;
    worldToPixel(5, low ? 20 : 16, &hx, &hy);
    worldToPixel(410, low ? 44 : 40, &sx, &sy);
    // The first letters, "F" of the help line and "O" of "Off", start on those rows.
    EXPECT_EQ(region(hx, hy - 1, hx + 7, hy + 7), written(hx, hy, "F", 15, 0, 7)) << low;
    EXPECT_EQ(region(sx, sy - 1, sx + 7, sy + 7), written(sx, sy, "O", 15, 0, 7)) << low;
  }
}

TEST_F(PartialPage, ShowsThePartialNumberAndThatPartialsValues) {
  // The two partials get different values, so drawing the wrong one's data would show 11 instead
  // of 77. The selection is put on another field to keep this value off the highlight bar.
  partialByte(voiceSession.workingVoice, 1, fieldOffset[tvaLevel1Field]) = 77;
  partialByte(voiceSession.workingVoice, 0, fieldOffset[tvaLevel1Field]) = 11;
  session.pageState.field = tvfSustainLevelField;
  press("F2");
  EXPECT_EQ(voiceSession.currentPartial, 1);
  setWorldWindow(0, 0, 100, 100);
  int x, y;
  worldToPixel(95, 98, &x, &y);
  EXPECT_EQ(region(x, y - 1, x + 15, y + 7), written(x, y, "P2", 15, 0, 15));
  // Field 20 is highlighted; field 0 stands plain with partial 2's value.
  x = drawing.fieldPosition[tvaLevel1Field].x, y = drawing.fieldPosition[tvaLevel1Field].y;
  EXPECT_EQ(region(x, y - 1, x + 23, y + 7), written(x, y, " 77", 15, 0, 23));
}

// Values from files or the instrument can be any byte: the page draws them
// all without reading past a table (the sanitizers check the reads).
TEST_F(PartialPage, EveryByteValueOfEveryFieldIsDrawn) {
  // Filling the whole image gives each field each byte value in turn, while the partial shown
  // cycles through the four. Highlighting and unhighlighting then redraw each value outside the
  // full page drawing.
  for (int value = 0; value < 256; ++value) {
    std::memset(voiceSession.workingVoice, value, voiceImageSize);
    drawPartialPage(value % partialCount, pageHelpLine(partialPage));
    for (PartialField field = 0; field < partialFieldCount; ++field) {
      highlightPartialField(field);
      unhighlightPartialField(field);
    }
  }
  SUCCEED();
}

}  // namespace
