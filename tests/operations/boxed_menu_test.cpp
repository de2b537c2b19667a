/*
 * Runs the four boxed menus on the headless text screen with scripted keys, then checks what they
 * drew and what they returned. Each test queues its keys with typeScript before runHeadless starts
 * the menu, whose result runHeadless passes back: the zero-based index of the chosen item, or -1
 * after Esc. The screen is read after the menu has returned, so these checks also need the menu to
 * leave its box in place. Tables of cases call resetHeadless first, so that no case starts from
 * the screen of the one before.
 */
#include "operations/boxed_menu.h"

#include <gtest/gtest.h>

#include "operations/copy_restore.h"
#include "operations/initialize.h"
#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"

namespace {

class BoxedMenuTest : public HeadlessTest {};

// The whole screen of a menu with n items, as laid out for the boxed menus.
std::vector<std::string> expectedMenu(const std::string& title, int titleColumn, const std::vector<std::string>& items) {
  int n = static_cast<int>(items.size());
  // Rows and columns are 1-based on the screen but this vector is 0-based, so lines[1] is row 2
  // and row 1 stays blank.
  std::vector<std::string> lines(25, std::string(80, ' '));
  // The 46 fill characters cover columns 16 to 61, between the side borders at 15 and 62.
  lines[1] = lineWith({{15, "╔" + repeated("═", 46) + "╗"}});
  lines[2] = lineWith({{15, "║"}, {titleColumn, title}, {62, "║"}});
  lines[3] = lineWith({{15, "╟" + repeated("─", 46) + "╢"}});
  // Frames one row more than the items need above and below them: with 5 items, rows 5 to 11, of
  // which the next loop replaces 6 to 10 and leaves 5 and 11 empty.
  for (int row = 5; row <= n + 6; ++row) lines[row - 1] = lineWith({{15, "║"}, {62, "║"}});
  for (int i = 0; i < n; ++i) lines[i + 5] = lineWith({{15, "║"}, {30, items[i]}, {62, "║"}});
  lines[n + 6] = lineWith({{15, "╠" + repeated("═", 46) + "╣"}});
  lines[n + 7] = lineWith({{15, "║"}, {21, "[Space Bar] to Select. [Esc] to exit."}, {62, "║"}});
  lines[n + 8] = lineWith({{15, "╚" + repeated("═", 46) + "╝"}});
  return lines;
}

TEST_F(BoxedMenuTest, EachMenuIsLaidOutAsTheFrameTitleItemsAndHelpLine) {
  struct Case {
    // A plain function pointer without arguments, so askCopyTarget, which takes the starting item,
    // is wrapped in a lambda that captures nothing.
    int (*menu)();
    std::string title;
    int titleColumn;
    std::vector<std::string> items;
    int lastRow;
  };
  const Case cases[] = {
      {askInitializeWhat, "Initialize What?", 30, {"Everything", "Partial 1", "Partial 2", "Partial 3", "Partial 4"}, 14},
      {askCopyItem, "Select Item to Copy/Restore:", 25,
       {"Entire Partial", "TVA   - All", "TVA   - Envelope", "TVF   - All", "TVF   - Envelope", "Pitch - All",
        "Pitch - Envelope", "Wave   (General)"}, 17},
      {askCopySource, "Select Partial to Copy From:", 25, {"Partial 1", "Partial 2", "Partial 3", "Partial 4", "Restore"}, 14},
      {[] { return askCopyTarget(0); }, "Select Partial to Copy To:", 25, {"Partial 1", "Partial 2", "Partial 3", "Partial 4"}, 13},
  };
  for (const Case& c : cases) {
    resetHeadless();
    // The comparison covers all 25 rows, so it fails if the menu does not clear this text.
    conPuts("left over from before");
    typeScript("shot:menu Esc");
    EXPECT_EQ(runHeadless(c.menu), -1) << c.title;
    EXPECT_EQ(screenText(), expectedMenu(c.title, c.titleColumn, c.items)) << c.title;
    // The bottom border is at index n + 8, which is row n + 9: 14 for five items, 17 for eight.
    EXPECT_EQ(static_cast<int>(c.items.size()) + 9, c.lastRow);
    // The first item is highlighted over its own characters only.
    EXPECT_EQ(reversedColumns(6), columnRange(30, 29 + static_cast<int>(c.items[0].size()))) << c.title;
    for (int row = 1; row <= 25; ++row) {
      if (row != 6) {
        EXPECT_TRUE(reversedColumns(row).empty()) << c.title << " row " << row;
      }
    }
  }
}

TEST_F(BoxedMenuTest, TheInitializeMenuMatchesItsPictureCharacterForCharacter) {
  typeScript("Esc");
  runHeadless(askInitializeWhat);
  const char* picture[] = {
      "",
      "              ╔══════════════════════════════════════════════╗",
      "              ║              Initialize What?                ║",
      "              ╟──────────────────────────────────────────────╢",
      "              ║                                              ║",
      "              ║              Everything                      ║",
      "              ║              Partial 1                       ║",
      "              ║              Partial 2                       ║",
      "              ║              Partial 3                       ║",
      "              ║              Partial 4                       ║",
      "              ║                                              ║",
      "              ╠══════════════════════════════════════════════╣",
      "              ║     [Space Bar] to Select. [Esc] to exit.    ║",
      "              ╚══════════════════════════════════════════════╝",
  };
  std::vector<std::string> screen = screenText();
  for (int row = 0; row < 14; ++row) {
    std::string line = screen[row];
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased and equals the picture's empty first string.
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, picture[row]) << "row " << row + 1;
  }
}

TEST_F(BoxedMenuTest, KeysMoveWrapChooseAndLeave) {
  struct Case {
    const char* keys;
    int result;
  };
  const Case cases[] = {
      {"Space", 0},
      {"Down Down Space", 2},
      {"Up Space", 4},             // from the first item to the last
      {"Up Down Space", 0},        // and back
      {"Down Down Down Down Down Space", 0},  // from the last to the first
      {"Down Enter Space", 1},     // Enter does not choose
      {"Down Down Esc", -1},
      {"\"x7\" F1 PgUp PgDn Left Right Home Down Space", 1},  // other keys change nothing
      {"code:0 wait:10 Down Space", 1},  // a lone zero is dropped
  };
  for (const Case& c : cases) {
    resetHeadless();
    typeScript(c.keys);
    EXPECT_EQ(runHeadless(askInitializeWhat), c.result) << c.keys;
  }
}

TEST_F(BoxedMenuTest, TheItemLeftBehindIsRewrittenInNormalColours) {
  typeScript("Down shot:moved Space");
  EXPECT_EQ(runHeadless(askCopyItem), 1);
  EXPECT_EQ(reversedColumns(6), std::vector<int>{});  // "Entire Partial" lost its highlight
  // Checks 20 cells although the item has 14 characters, so the six blanks after it must be in
  // normal colours too.
  EXPECT_EQ(attributesAt(30, 6, 20), std::vector<int>(20, 0x07));
  // The range includes both ends: 11 characters from column 30 end at 40.
  EXPECT_EQ(reversedColumns(7), columnRange(30, 40));  // "TVA   - All"
  EXPECT_EQ(cellText(30, 6, 20), "Entire Partial      ");
}

TEST_F(BoxedMenuTest, TheTargetMenuStartsOnTheGivenPartial) {
  typeScript("Space");
  EXPECT_EQ(runHeadless([] { return askCopyTarget(2); }), 2);
  // Item 0 is on row 6, so starting item 2, "Partial 3", is on row 8.
  EXPECT_EQ(reversedColumns(8), columnRange(30, 38));
  EXPECT_TRUE(reversedColumns(6).empty());
  typeScript("Down Space");
  // Item 3 is the last of four, so Down wraps to item 0.
  EXPECT_EQ(runHeadless([] { return askCopyTarget(3); }), 0);
}

}  // namespace
