#include "operations/difference_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"
#include "voice/voice_image.h"

namespace {

VoiceImage before, after;

// The TVA fields 0..13 of a partial, by their bytes: levels 1..3 and sustain,
// times 1..5, level, velocity, both time keyfollows, bias point 1.
const int tvaFieldOffsets[14] = {54, 55, 56, 57, 49, 50, 51, 52, 53, 41, 42, 47, 48, 43};

class DifferenceListTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(before, 0, voiceImageSize);
    std::memcpy(before + commonBlockOffset, "Warm Pad  ", nameLength);
    commonByte(before, partialSwitchOffset) = 0x0F;
    std::memcpy(after, before, voiceImageSize);
  }
  // The list as it stands once the keys have been read (it waits for more).
  static std::vector<std::string> shownAfter(const std::string& keys) {
    typeScript(keys);
    EXPECT_EQ(runHeadless([] {
                showDifferences("TouchPiano.p01", before, after);
                return 0;
              }),
              3);
    return screenText();
  }
  static void expectFrame(const std::vector<std::string>& screen, const std::string& page) {
    EXPECT_EQ(screen[1], lineWith({{2, "╔" + repeated("═", 76) + "╗"}}));
    EXPECT_EQ(screen[2], lineWith({{2, "║"}, {25, "Differences from TouchPiano.p01"}, {79, "║"}}));
    EXPECT_EQ(screen[3], lineWith({{2, "╟" + repeated("─", 76) + "╢"}}));
    EXPECT_EQ(screen[20], lineWith({{2, "╠" + repeated("═", 76) + "╣"}}));
    EXPECT_EQ(screen[21], lineWith({{2, "║"}, {4, "PgUp/PgDn = Previous/Next page   Esc = Back to the page"},
                                    {78 - int(page.size()), page}, {79, "║"}}));
    EXPECT_EQ(screen[22], lineWith({{2, "╚" + repeated("═", 76) + "╝"}}));
  }
  static std::string listRow(const std::string& text) { return lineWith({{2, "║"}, {4, text}, {79, "║"}}); }
};

TEST_F(DifferenceListTest, NoChangeSaysSo) {
  EXPECT_TRUE(differenceEntries(before, after).empty());
  std::vector<std::string> screen = shownAfter("PgDn");
  EXPECT_EQ(screen[4], listRow("No differences"));
  for (int row = 6; row <= 20; ++row) EXPECT_EQ(screen[row - 1], listRow("")) << row;
  EXPECT_EQ(screen[21], lineWith({{2, "║"}, {4, "PgUp/PgDn = Previous/Next page   Esc = Back to the page"}, {79, "║"}}));
}

TEST_F(DifferenceListTest, OneFieldShowsWhereItIsItsLabelAndBothValues) {
  partialByte(before, 0, 54) = 3;
  partialByte(after, 0, 54) = 4;
  std::vector<std::string> screen = shownAfter("");
  expectFrame(screen, "Page 1 of 1");
  EXPECT_EQ(screen[4], lineWith({{2, "║"}, {4, "P1 TVA   Level1:"}, {52, "3 ->   4"}, {79, "║"}}));
  for (int row = 6; row <= 20; ++row) EXPECT_EQ(screen[row - 1], listRow("")) << row;
  EXPECT_EQ(screen[0], std::string(80, ' '));
  EXPECT_EQ(screen[23], std::string(80, ' '));
}

// Each parameter by the bytes it shows, in the pages' forms and order.
TEST_F(DifferenceListTest, EntriesNameTheGroupAndShowTheValuesAsThePagesDo) {
  commonByte(after, partialSwitchOffset) = 0x0D;       // partial 2 off, the others stay
  commonByte(after, envelopeModeOffset) = 1;
  commonByte(after, structure34Offset) = 12;
  partialByte(after, 2, 8) = 10;                        // pitch envelope depth of partial 3
  partialByte(after, 3, 4) = 3;                         // waveform of partial 4
  partialByte(after, 3, 37) = 60;                       // TVF level 1 of partial 4
  partialByte(after, 1, 15) = 100;                      // pitch level 0 of partial 2
  std::vector<std::string> expected = {
      "Common   Structure of 3 & 4 (1:13):             1 -> 13",
      "Common   Partial 2 (0=Off 1=On):               On -> Off",
      "Common   Env Mode (0=Sus 1=No Sus):        Normal -> No Sustain",
      "P2 Pitch Level0(-50:50):                      -50 ->  50",
      "P3 Pitch Depth(0:10):                           0 ->  10",
      "P4 TVF   Level1:                                0 ->  60",
      "P4 WG    WForm(0-3 = Sq1/Sw1/Sq2/Sw2):       Squ1 -> Saw2",
  };
  EXPECT_EQ(differenceEntries(before, after), expected);
}

TEST_F(DifferenceListTest, LongValuesStandOnALineOfTheirOwn) {
  partialByte(after, 0, 5) = 13;  // PCM wave 1 -> 14
  std::memcpy(after + commonBlockOffset, "Bright\n\0 x", nameLength);
  // A control character in a name shows as "?": it neither splits the entry nor moves the cursor; a 0 byte
  // shows as a blank and does not end the name.
  std::vector<std::string> expected = {"Common   Timbre Name(10 chars):        Warm Pad   -> Bright?  x",
                                       "P1 WG    PCM Wave #(1:128):\n         (  1) Bass Drum 1 -> ( 14) Ride Cymbal 1"};
  EXPECT_EQ(differenceEntries(before, after), expected);
  std::vector<std::string> screen = shownAfter("");
  EXPECT_EQ(screen[4], listRow("Common   Timbre Name(10 chars):        Warm Pad   -> Bright?  x"));
  EXPECT_EQ(screen[5], listRow("P1 WG    PCM Wave #(1:128):"));
  EXPECT_EQ(screen[6], listRow("         (  1) Bass Drum 1 -> ( 14) Ride Cymbal 1"));
}

// The name, 14 TVA fields and a two-line wave entry: the wave entry does not
// fit on the first page's last row and opens the second page.
TEST_F(DifferenceListTest, PgDnAndPgUpPageTheListAndAnEntryStaysOnOnePage) {
  std::memcpy(after + commonBlockOffset, "Bright    ", nameLength);
  for (int offset : tvaFieldOffsets) partialByte(after, 0, offset) = 1;
  partialByte(after, 0, 5) = 13;
  partialByte(after, 1, 0) = 12;  // pitch C1 -> C2 of partial 2
  ASSERT_EQ(differenceEntries(before, after).size(), 17u);

  std::vector<std::string> first = shownAfter("");
  expectFrame(first, "Page 1 of 2");
  EXPECT_EQ(first[4], listRow("Common   Timbre Name(10 chars):        Warm Pad   -> Bright"));
  EXPECT_EQ(first[5], lineWith({{2, "║"}, {4, "P1 TVA   Level1:"}, {52, "0 ->   1"}, {79, "║"}}));
  EXPECT_EQ(first[18], lineWith({{2, "║"}, {4, "P1 TVA   Bias Point1:"}, {50, "<A1 -> <Bb1"}, {79, "║"}}));
  EXPECT_EQ(first[19], listRow("")) << "the two-line entry moves on whole";

  std::vector<std::string> second = shownAfter("PgDn");
  expectFrame(second, "Page 2 of 2");
  EXPECT_EQ(second[4], listRow("P1 WG    PCM Wave #(1:128):"));
  EXPECT_EQ(second[5], listRow("         (  1) Bass Drum 1 -> ( 14) Ride Cymbal 1"));
  EXPECT_EQ(second[6], lineWith({{2, "║"}, {4, "P2 WG    Pitch(C1:C9):"}, {51, "C1 -> C2"}, {79, "║"}}));
  for (int row = 8; row <= 20; ++row) EXPECT_EQ(second[row - 1], listRow("")) << row;

  EXPECT_EQ(shownAfter("PgDn PgDn"), second) << "no page after the last";
  EXPECT_EQ(shownAfter("PgDn PgUp"), first);
  EXPECT_EQ(shownAfter("PgUp"), first) << "no page before the first";
}

TEST_F(DifferenceListTest, EscReturns) {
  typeScript("PgDn Esc");
  EXPECT_EQ(runHeadless([] {
              showDifferences("the D-10", before, after);
              return 0;
            }),
            0);
}

// The title names what the list compares with, centred, in the code page's
// letters; a name too long for the frame is cut at its inside.
TEST_F(DifferenceListTest, TheTitleNamesWhatItComparesWith) {
  struct Case {
    std::string origin;
    std::string title;
    int column;
  } cases[] = {
      {"the D-10", "Differences from the D-10", 28},
      {"i88 of Pianos.syx", "Differences from i88 of Pianos.syx", 24},
      {"Gl\xC3\xB6" "ckchen.p01", "Differences from Gl\xC3\xB6" "ckchen.p01", 26},  // shown as code page 437's ö
      {std::string(100, 'x') + ".p01", "Differences from " + std::string(57, 'x'), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    typeScript("shot:list");
    runHeadless([&c] {
      showDifferences(c.origin.c_str(), before, after);
      return 0;
    });
    EXPECT_EQ(screenText()[2], lineWith({{2, "║"}, {c.column, c.title}, {79, "║"}}));
  }
}

}  // namespace
