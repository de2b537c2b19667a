/*
 * Drives the text console through its con calls and checks the outcome in three views: the screen
 * as text rows, the raw cells with their attributes, and the cursor. Keyboard input is queued with
 * typeScript before the reading call that consumes it. Console calls count columns and rows from
 * 1, while the text rows and cells are indexed from 0, so expected positions differ by one.
 */
#include "platform/console.h"

#include "host/headless_host.h"
#include "platform/graphics.h"

#include "tests/support/headless_fixture.h"

class ConsoleTest : public HeadlessTest {};

TEST_F(ConsoleTest, WindowIsRelativeClippedAndClearedAlone) {
  conPuts("outside");
  conWindow(19, 8, 61, 12);
  conClear();
  conGotoXY(3, 3);
  conPrintf("%s:%d", "Enter", 8);
  std::vector<std::string> text = screenText();
  EXPECT_EQ(text[0].substr(0, 7), "outside");
  // Window column 3 from left edge 19 is screen column 21, index 20; row 3 from top 8 is screen
  // row 10, index 9.
  EXPECT_EQ(text[9].substr(20, 7), "Enter:8");
  EXPECT_EQ(conWhereX(), 10);
  EXPECT_EQ(conWhereY(), 3);
  int column = 0, row = 0;
  // Unlike conWhereX, conCursor reports screen coordinates: 19 + 10 - 1 = 28.
  conCursor(&column, &row);
  EXPECT_EQ(column, 28);
  EXPECT_EQ(row, 10);
}

TEST_F(ConsoleTest, ColoursAndCp437ReachTheCells) {
  conTextColor(0);
  conTextBackground(7);
  conPutChar(0xC9);  // ╔
  conTextColor(7);
  conTextBackground(0);
  conPutChar(0xDB);  // █
  // The background sits in the high four bits: 7 * 16 + 0 = 0x70.
  EXPECT_EQ(conCells()[0].attribute, 0x70);
  EXPECT_EQ(conCells()[1].attribute, 0x07);
  // Each box character takes three bytes in UTF-8, so two cells span six.
  EXPECT_EQ(screenText()[0].substr(0, 6), "╔█");
}

TEST_F(ConsoleTest, ReadLineEchoesCorrectsAndRefusesPastTheBound) {
  struct Case {
    const char* keys;
    const char* line;
  } cases[] = {
      {"\"PIANO\" Enter", "PIANO"},
      {"\"abcdefghij\" Enter", "abcdefgh"},        // the ninth character is refused
      {"\"ab\" Backspace \"c\" Enter", "ac"},
      {"Backspace F3 Up \"x\" Esc Enter", "x"},    // extended keys and Esc are ignored
      {"Enter", ""},
  };
  for (const Case& c : cases) {
    resetHeadless();
    typeScript(c.keys);
    // Eight characters and the terminating zero.
    char buffer[9];
    conGotoXY(33, 3);
    int length = conReadLine(buffer, 8);
    EXPECT_STREQ(buffer, c.line) << c.keys;
    EXPECT_EQ(length, static_cast<int>(std::string(c.line).size()));
    // Padding to eight blanks also catches characters left on screen after a correction.
    EXPECT_EQ(screenText()[2].substr(32, 8), (std::string(c.line) + "        ").substr(0, 8)) << c.keys;
  }
}

TEST_F(ConsoleTest, EscCancelsALineOnlyWhenAsked) {
  typeScript("\"ab\" Esc");
  char buffer[9];
  EXPECT_EQ(conReadLine(buffer, 8, true), -1);
  typeScript("\"cd\" Esc Enter");
  EXPECT_EQ(conReadLine(buffer, 8), 2);
  EXPECT_STREQ(buffer, "cd");
}

// A session starts on the text screen as the mode sets it, whatever the one
// before left: every cell a blank in light grey on black, the whole screen
// as the window, the cursor at the top left, graphics closed.
TEST_F(ConsoleTest, ASessionStartsOnABlankTextScreenWithTheWholeScreenAsWindow) {
  conTextColor(14);
  conTextBackground(1);
  conWindow(10, 5, 30, 8);
  conPuts("left over from the session before");
  grInit(vgaDriver, vgaHiMode);

  installHeadlessHost(shotDirectory());
  EXPECT_FALSE(grActive());
  int others = 0;
  for (int i = 0; i < consoleColumns * consoleRows; ++i)
    others += conCells()[i].character != ' ' || conCells()[i].attribute != 0x07;
  EXPECT_EQ(others, 0);
  int column = 0, row = 0;
  conCursor(&column, &row);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 1);
  conGotoXY(80, 25);
  EXPECT_EQ(conWhereX(), 80) << "the window is the whole screen again";
  EXPECT_EQ(conWhereY(), 25);
  conGotoXY(1, 1);
  // A fresh character shows that the current colours were reset too, not just the cells.
  conPutChar('z');
  EXPECT_EQ(conCells()[0].character, 'z');
  EXPECT_EQ(conCells()[0].attribute, 0x07) << "light grey on black again";
}
