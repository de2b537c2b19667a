// The patch, rhythm setup and parts pages on every adapter: each value
// stands where the page says, on a bar of its own that lies on the screen and
// above the prompt line, shows the text of its bytes, and is found again by a
// pointer on it.
#include "screens/area_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "fields/value_format.h"
#include "tests/screens/page_test_screen.h"
#include "tests/support/area_page_list.h"
#include "voice/voice_session.h"

namespace {

struct Bar {
  int item, row, left, top, right, bottom;
};

// The longest text each kind shows, so that the bars are tried at their widest.
void fillWithWidestValues(EditPage page) {
  for (int item = 0; item < areaItemCount(page); ++item) {
    const AreaField& field = areaItemField(page, item);
    for (int row = 0; row < areaGridRows(page); ++row) {
      if (!areaFieldHasRow(page, field, row)) continue;
      int widest = 0, widestLength = -1;
      for (int value = 0; value <= valueKinds[field.kind].maximum; ++value) {
        setAreaValue(voiceSession.areaWorking[field.area], field, row, value);
        char text[valueTextSize];
        areaValueText(text, voiceSession.areaWorking[field.area], field, row);
        if (int(std::strlen(text)) > widestLength) widest = value, widestLength = int(std::strlen(text));
      }
      setAreaValue(voiceSession.areaWorking[field.area], field, row, widest);
    }
  }
  std::memset(voiceSession.areaWorking[editedPatch] + 21, 'W', 16);
}

class AreaPages : public PageScreen {
 protected:
  void TearDown() override {
    resetVoiceSession();
    PageScreen::TearDown();
  }
};

TEST_F(AreaPages, EveryValueStandsOnABarOfItsOwnOnEveryAdapter) {
  std::strcpy(fieldsState.memoryToneName[0], "WWWWWWWWWW");
  for (const Adapter& adapter : everyAdapter) {
    for (EditPage page : areaPageList) {
      grClose();
      start(adapter);
      fillWithWidestValues(page);
      for (int top = 0; top < areaGridRows(page); top += areaRowsShown(page)) {
        drawAreaPage(page, top, pageHelpLine(page));
        int promptTop = int(22.0 * (drawing.screenViewport.bottom + 1) / 25) - 1;
        std::vector<Bar> bars;
        for (int item = 0; item < areaItemCount(page); ++item) {
          const AreaField& field = areaItemField(page, item);
          for (int row = 0; row < areaGridRows(page); ++row) {
            int x, y;
            if (!areaValuePosition(item, row, &x, &y)) continue;
            // One row above the text and one below; on 200 lines the text's own 8 rows.
            Bar bar{item, row, x, drawing.lowResolution ? y : y - 1, x + 8 * valueKinds[field.kind].barCharacters,
                    drawing.lowResolution ? y + 7 : y + 8};
            std::string where = std::string(adapter.name) + " " + field.label + " row " + std::to_string(row);
            EXPECT_LT(bar.right, drawing.screenViewport.right) << where;
            EXPECT_LT(bar.bottom, promptTop) << where;
            char text[valueTextSize];
            areaValueText(text, voiceSession.areaWorking[field.area], field, row);
            text[valueKinds[field.kind].barCharacters] = 0;
            EXPECT_TRUE(showsText(x, y, text)) << where << " " << text;
            int foundItem = -1, foundRow = -1;
            EXPECT_TRUE(areaFieldAt((bar.left + bar.right) / 2, y + 3, &foundItem, &foundRow)) << where;
            EXPECT_EQ(foundItem, item) << where;
            EXPECT_EQ(foundRow, row) << where;
            for (const Bar& other : bars)
              EXPECT_FALSE(bar.left <= other.right && other.left <= bar.right && bar.top <= other.bottom &&
                           other.top <= bar.bottom)
                  << where << " overlaps item " << other.item << " row " << other.row;
            bars.push_back(bar);
          }
        }
      }
      resetVoiceSession();
    }
  }
  fieldsState.memoryToneName[0][0] = 0;
}

// The rhythm setup shows 16 keys a screen: the second screen starts at E2.
TEST_F(AreaPages, TheRhythmSetupShowsSixteenKeysAScreen) {
  drawAreaPage(rhythmPage, 16, pageHelpLine(rhythmPage));
  int x, y;
  EXPECT_FALSE(areaValuePosition(0, 15, &x, &y));
  ASSERT_TRUE(areaValuePosition(0, 16, &x, &y));
  EXPECT_TRUE(showsText(4 * 8, y, "E2"));
  ASSERT_TRUE(areaValuePosition(0, 31, &x, &y));
  EXPECT_TRUE(showsText(4 * 8, y, "G3"));
  EXPECT_FALSE(areaValuePosition(0, 32, &x, &y));
  drawAreaPage(rhythmPage, 80, pageHelpLine(rhythmPage));  // the last screen: C8 is the 85th key
  ASSERT_TRUE(areaValuePosition(0, 84, &x, &y));
  EXPECT_TRUE(showsText(4 * 8, y, "C8"));
}

TEST_F(AreaPages, TheSelectedValueIsReversedAndItsPromptShown) {
  drawAreaPage(partsPage, 0, pageHelpLine(partsPage));
  highlightAreaField(4 + 7, 2);  // part 3's reserve
  int x, y;
  ASSERT_TRUE(areaValuePosition(4 + 7, 2, &x, &y));
  EXPECT_TRUE(showsText(x, y, "0", true));
  EXPECT_TRUE(showsText(16, int(22.0 * 480 / 25), "Part 3 Partial Reserve (0:32):"));
  unhighlightAreaField(4 + 7, 2);
  EXPECT_TRUE(showsText(x, y, "0"));
}

// The help line stands whole, unclipped, in the band at the foot of the screen
// that the compare mark covers, on every adapter and page.
TEST_F(AreaPages, TheHelpLineStandsWholeInTheCompareMarksBand) {
  for (const Adapter& adapter : everyAdapter) {
    grClose();
    start(adapter);
    int bandTop = screenHeightPart(helpBandTop), bottom = drawing.screenViewport.bottom;
    for (EditPage page : areaPageList) {
      drawAreaPage(page, 0, pageHelpLine(page));
      int y = bandTop + (bottom - bandTop + 1 - 8) / 2;
      EXPECT_TRUE(showsText(16, y, pageHelpLine(page))) << adapter.name << " page " << int(page);
      EXPECT_LT(y + 7, bottom) << adapter.name << ": on the frame";
      EXPECT_EQ(litIn(1, bandTop, drawing.screenViewport.right - 1, y - 1), 0) << adapter.name << ": something else in the band";
    }
  }
}

}  // namespace
