// The common page: its list and recorded positions, the highlight bars, the
// prompt line, the structure grid, and the keys that redraw its values.
#include "editor/editor_session.h"
#include "screens/common_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screens/structure_diagrams.h"
#include "tests/screens/page_test_screen.h"
#include "tests/screens/page_voices.h"
#include "tests/support/editor_fixture.h"
#include "voice/voice_session.h"

namespace {

// World y of each field's row in a 0 to 100 window, 8 units apart, indexed by CommonField.
const double rowY[commonFieldCount] = {85, 77, 69, 61, 53, 45, 37, 29};
// Bar width in characters, set by the longest value a field can show: ten for the name and "No
// Sustain", two for "13", three for "Off".
const int barCharacters[commonFieldCount] = {10, 2, 2, 3, 3, 3, 3, 10};

// The field's bar: lit from one row above the text to one below, 8 pixels a
// character plus one column.
bool barLit(CommonField field, int characters) {
  int x = drawing.commonValueX, y = drawing.commonFieldY[field];
  // Only the top row, bottom row and right column are counted, because the black letters leave
  // holes inside. Three characters give 8 * 3 + 1 = 25 columns; rows y - 1 to y + 8 make 10.
  return ScreenReading::litIn(x, y - 1, x + 8 * characters, y - 1) == 8 * characters + 1 &&
         ScreenReading::litIn(x, y + 8, x + 8 * characters, y + 8) == 8 * characters + 1 &&
         ScreenReading::litIn(x + 8 * characters, y - 1, x + 8 * characters, y + 8) == 10;
}

// Reads at the positions drawCommonPage recorded, so the page must be drawn first. Pad the text
// with spaces to check that the cells after a short value are blank too.
bool valueShown(CommonField field, const std::string& text, bool highlighted) {
  return ScreenReading::showsText(drawing.commonValueX, drawing.commonFieldY[field], text, highlighted);
}

class CommonPage : public PageScreen {
 protected:
  // Resets the viewport and world window before converting, so the result doesn't depend on what
  // was drawn last; the caller is left with these settings.
  static Pixel promptPoint() {
    fullScreen();
    setWorldWindow(0, 0, 100, 100);
    return worldPixel(5, 12.5);
  }
};

TEST_F(CommonPage, ListOfLabelsAndValuesAtTheRecordedPositions) {
  // These texts follow from the bytes set below: structures are stored from 0, so 3 reads "4" and
  // 12 reads "13"; switches 0x05 have bits 0 and 2 set, which turns on partials 1 and 3.
  const char* rows[commonFieldCount] = {"Timbre Name: New Voice ", "Structure 1: 4", "Structure 2: 13",
                                        "Partial   1: On",         "Partial   2: Off", "Partial   3: On",
                                        "Partial   4: Off",        "Env Mode   : No Sustain"};
  for (const Adapter& adapter : everyAdapter) {
    grClose();
    start(adapter);
    loadInitialisedVoice();
    commonByte(voiceSession.workingVoice, structure12Offset) = 3;
    commonByte(voiceSession.workingVoice, structure34Offset) = 12;
    commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x05;
    commonByte(voiceSession.workingVoice, envelopeModeOffset) = 1;
    drawCommonPage();
    fullScreen();
    setWorldWindow(0, 0, 100, 100);
    for (CommonField field = 0; field < commonFieldCount; ++field) {
      Pixel label = worldPixel(10, rowY[field]);
      EXPECT_EQ(drawing.commonFieldY[field], label.y) << adapter.name << " field " << field;
      // Every label, with its colon and space, is 13 characters of 8 pixels, so all values start
      // in one column.
      EXPECT_EQ(drawing.commonValueX, label.x + 13 * 8) << adapter.name;
      EXPECT_TRUE(showsText(label.x, label.y, rows[field])) << adapter.name << " " << rows[field];
    }
    ViewportSettings viewport;
    grGetViewport(&viewport);
    EXPECT_EQ(viewport.right, grMaxX()) << "the full screen again after the grid";
    EXPECT_EQ(viewport.bottom, grMaxY());
  }
}

TEST_F(CommonPage, HighlightBarsAreAsWideAsTheLongestValue) {
  struct Case {
    CommonField field;
    const char* value;
  };
  loadZeroVoice();
  std::memcpy(&commonByte(voiceSession.workingVoice, 0), "AB", 2);   // a short name still gets the full bar
  commonByte(voiceSession.workingVoice, structure12Offset) = 12;     // "13"
  // Bit 1 alone is partial 2, which is field 4; the other three partials read "Off".
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x02;
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 0;
  const Case cases[] = {{0, "AB"},  {1, "13"}, {2, "1"},  {3, "Off"},
                        {4, "On"},  {5, "Off"}, {6, "Off"}, {7, "Normal"}};
  drawCommonPage();
  for (const Case& c : cases) {
    highlightCommonField(c.field);
    int width = barCharacters[c.field];
    EXPECT_TRUE(barLit(c.field, width)) << "field " << c.field;
    // The value is padded to the bar's width, "On" to "On " for example. A case value longer than
    // its bar would make the count negative.
    EXPECT_TRUE(valueShown(c.field, c.value + std::string(width - std::strlen(c.value), ' '), true))
        << "black on white: " << c.value;
    int x = drawing.commonValueX, y = drawing.commonFieldY[c.field];
    EXPECT_EQ(litIn(x + 8 * width + 1, y - 1, x + 8 * width + 12, y + 8), 0) << "field " << c.field;
    unhighlightCommonField(c.field);
    EXPECT_TRUE(valueShown(c.field, c.value + std::string(width - std::strlen(c.value), ' '), false));
    // Starts at the cell after the last letter and takes in the rows above and below the text, so
    // leftovers of the bar's edge are caught as well.
    EXPECT_EQ(litIn(x + 8 * int(std::strlen(c.value)), y - 1, x + 8 * width, y + 8), 0) << "field " << c.field;
  }
}

TEST_F(CommonPage, NewValuesLeaveNoTraceOfLongerOldOnes) {
  loadInitialisedVoice();
  std::memcpy(&commonByte(voiceSession.workingVoice, 0), "ABCDEFGHIJ", nameLength);
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 1;
  drawCommonPage();
  highlightCommonField(0);
  // Writes all ten name bytes, the last eight as zeros, which must show as blanks. The bytes
  // change while the field is highlighted, so unhighlighting has to draw the new name and wipe the
  // old one.
  std::memcpy(&commonByte(voiceSession.workingVoice, 0), "AB\0\0\0\0\0\0\0\0", nameLength);
  unhighlightCommonField(0);
  EXPECT_TRUE(valueShown(0, "AB        ", false));

  highlightCommonField(7);
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 0;
  // Highlighted twice with no unhighlight between, as when a value changes under the selection.
  highlightCommonField(7);
  EXPECT_TRUE(valueShown(7, "Normal    ", true)) << "the bar covers all of \"No Sustain\"";
}

TEST_F(CommonPage, PromptLineIsClearedOver264PixelsBeforeEachPrompt) {
  loadZeroVoice();
  drawCommonPage();
  Pixel prompt = promptPoint();
  grSetFillStyle(solidFill, 15);
  // A white block larger than the prompt area, so that what gets cleared stands out as a dark hole
  // with measurable edges.
  grBar(prompt.x - 2, prompt.y - 2, prompt.x + 300, prompt.y + 10);
  // The longer prompt goes first: without clearing, its last four characters would remain behind
  // the 22 of the next.
  highlightCommonField(1);  // "Structure of 1 & 2 (1:13):", 26 characters
  highlightCommonField(0);  // "Timbre Name(10 chars):", 22 characters
  EXPECT_TRUE(showsText(prompt.x, prompt.y, "Timbre Name(10 chars):"));
  EXPECT_EQ(litIn(prompt.x + 22 * 8, prompt.y, prompt.x + 264, prompt.y + 8), 0);
  EXPECT_EQ(litIn(prompt.x + 265, prompt.y, prompt.x + 265, prompt.y + 8), 9) << "264 pixels and no more";
  EXPECT_EQ(litIn(prompt.x - 1, prompt.y - 1, prompt.x + 265, prompt.y - 1), 267) << "8 rows below the position";
  EXPECT_EQ(litIn(prompt.x, prompt.y + 9, prompt.x + 265, prompt.y + 9), 266);
  EXPECT_EQ(grGetX(), prompt.x + 22 * 8) << "typed entry starts just after the prompt";
  EXPECT_EQ(grGetY(), prompt.y);
}

TEST_F(CommonPage, StructureGridOfThreeColumnsAndFiveRows) {
  for (const Adapter& adapter : {vgaAdapter, cgaAdapter, herculesAdapter}) {
    grClose();
    start(adapter);
    loadZeroVoice();
    drawCommonPage();
    int sw = grMaxX(), sh = grMaxY(), w = int(0.15 * sw), h = int(0.2 * sh);
    const double columns[3] = {0.55, 0.7, 0.85};
    for (int number = 1; number <= structureCount; ++number) {
      // Cells fill downwards, five to a column. Number 7 gives 6 / 5 = 1 and 6 % 5 = 1: second
      // column, second row.
      int x = int(columns[(number - 1) / 5] * sw), y = (number - 1) % 5 * sh / 5;
      EXPECT_TRUE(lit(x, y) && lit(x + w, y) && lit(x, y + h) && lit(x + w, y + h)) << adapter.name << " " << number;
      // The label's place is given in the cell's own 0 to 100 window, so the viewport must be the
      // cell before worldPixel is called.
      grSetViewport(x, y, x + w, y + h, true);
      setWorldWindow(0, 0, 100, 100);
      Pixel label = worldPixel(3, 97);
      EXPECT_TRUE(showsText(label.x, label.y, structureShapes[number - 1].label)) << adapter.name << " " << number;
    }
    // The two cells below 13 stay empty.
    int x = int(0.85 * sw), y = 3 * sh / 5;
    // Two pixels in from each edge keeps the frame of cell 13 out of the count.
    EXPECT_EQ(litIn(x + 2, y + 2, sw - 2, sh - 2), 0) << adapter.name;
  }
}

TEST_F(CommonPage, EveryByteValueIsShown) {
  for (int value = 0; value < 256; ++value) {
    // Fills the whole voice, so the name, switches and envelope mode take out-of-range values too.
    std::memset(voiceSession.workingVoice, value, voiceImageSize);
    drawCommonPage();
    for (CommonField field = 0; field < commonFieldCount; ++field) highlightCommonField(field);
    // Structure bytes above 12 show their number; no grid cell matches them.
    ASSERT_TRUE(valueShown(1, std::to_string(value + 1).substr(0, 2), true)) << value;
    for (CommonField field = 0; field < commonFieldCount; ++field) unhighlightCommonField(field);
    // Unselected, the number is compared in full. The sum is an int, so byte 255 reads 256 and
    // doesn't wrap to 0.
    ASSERT_TRUE(valueShown(2, std::to_string(value + 1), false)) << value;
  }
}

// The keys of the common page through the key loop.
class CommonPageKeys : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The voice is loaded before the editor starts; the name "New Voice " and the switches checked
    // below come from it.
    loadInitialisedVoice();
    startEditorOnOverview();
  }
};

TEST_F(CommonPageKeys, UpAndDownWrapAndMoveTheHighlight) {
  pressKeys("F5");
  ASSERT_EQ(session.pageState.page, commonPage);
  EXPECT_TRUE(barLit(0, 10));
  pressKeys("Up");
  EXPECT_EQ(session.pageState.commonField, 7);
  EXPECT_TRUE(barLit(7, 10));
  EXPECT_TRUE(valueShown(0, "New Voice ", false)) << "the old field is shown unselected";
  pressKeys("Down");
  EXPECT_EQ(session.pageState.commonField, 0);
  EXPECT_TRUE(barLit(0, 10) && valueShown(7, "Normal    ", false));
  pressKeys("Down Down");
  EXPECT_EQ(session.pageState.commonField, 2);
  EXPECT_TRUE(barLit(2, 2));
}

TEST_F(CommonPageKeys, AltF2FlipsPartialTwoAndKeepsTheSelection) {
  pressKeys("F5 Down Down Down Down");  // partial 2 selected
  ASSERT_EQ(session.pageState.commonField, 4);
  EXPECT_TRUE(valueShown(4, "On ", true));
  pressKeys("Alt-F2");
  // 0x0D is 0x0F with bit 1 cleared: the initialised voice has all four partials on, and only
  // partial 2 changes.
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x0D);
  EXPECT_TRUE(valueShown(4, "Off", true)) << "still highlighted, with the new value";
  EXPECT_TRUE(valueShown(3, "On ", false) && valueShown(5, "On ", false) && valueShown(6, "On ", false));

  // Four steps up lead from field 4 back to 0. Alt-F2 must still flip partial 2, redrawing field 4
  // unselected while the highlight stays on the name.
  pressKeys("Up Up Up Up Alt-F2");  // the name selected
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x0F);
  EXPECT_TRUE(valueShown(0, "New Voice ", true));
  EXPECT_TRUE(valueShown(4, "On ", false));
}

}  // namespace
