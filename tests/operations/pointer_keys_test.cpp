// The pointer on the text screens: the keys a click, a double click, the
// wheel and a right click stand for.
#include "platform/pointer_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "operations/initialize.h"
#include "operations/source_browser.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "platform/console.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/headless_fixture.h"

namespace {

// The middle of a text cell (1-based column and row) in the text screen's pixels.
std::string cell(const char* token, int column, int row) {
  return std::string(token) + std::to_string((column - 1) * 8 + 4) + "," + std::to_string((row - 1) * 16 + 8);
}

class TextPointerTest : public HeadlessTest {};

TEST_F(TextPointerTest, InABoxedMenuClicksChooseAndTheHelpLinesKeysAct) {
  // The menu of five items: items from row 6 at column 30, "[Space Bar] to
  // Select. [Esc] to exit." on row 13 from column 21.
  struct Case {
    std::string pointer;
    int result;
  };
  const Case cases[] = {
      {cell("dclick:", 33, 8), 2},               // a double click chooses, with the Space the help line names
      {cell("click:", 31, 9) + " Space", 3},     // a click only moves the highlight
      {cell("click:", 33, 8) + " Up Space", 1},  // where the keys go on from
      {cell("click:", 45, 13), -1},              // "[Esc]"
      {"Down " + cell("click:", 24, 13), 1},     // "Space" of "[Space Bar]"
      {"Down " + cell("rclick:", 70, 20), -1},
      {"Down " + cell("click:", 15, 8) + " Space", 1},  // the frame is no item
      {"Down " + cell("click:", 35, 13) + " Space", 1},  // nor a help line's other words
  };
  for (const Case& c : cases) {
    resetHeadless();
    typeScript(c.pointer);
    EXPECT_EQ(runHeadless(askInitializeWhat), c.result) << c.pointer;
  }
}

TEST_F(TextPointerTest, AQuestionsYAndNAnswerIt) {
  for (auto [column, answer] : {std::pair{44, 1}, std::pair{46, 0}}) {
    resetHeadless();
    typeScript(cell("click:", 10, 5) + " " + cell("click:", column, 12));
    EXPECT_EQ(runHeadless([] {
                conGotoXY(10, 12);
                conPuts("Overwrite? (Y/N)");
                conGotoXY(30, 12);
                conPuts("File exists. (Y/N)");
                return readYesOrNo() ? 1 : 0;
              }),
              answer)
        << column;
  }
}

class BrowserPointerTest : public HeadlessTest {
 protected:
  static int browse(const std::string& keys) {
    typeScript(keys);
    return runHeadless([] {
      char fileName[fileNameSize];
      return browseVoiceSources(fileName);
    });
  }
  static void makeFiles(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "v%03d.p01", i);
      writeFile(name, {static_cast<uint8_t>(i)});
    }
  }
  // The first cell of entry e on its page.
  static std::string entry(const char* token, int e, int into = 0) {
    return cell(token, (e % 4) * 15 + 13 + into, (e % 64) / 4 + 5);
  }
  ScratchDirectory scratch;
};

// The highlight walks to the entry with the arrows, across rows and columns.
TEST_F(BrowserPointerTest, AClickWalksTheCursorToTheEntry) {
  makeFiles(20);
  struct Case {
    std::string pointer;
    int result;
  };
  const Case cases[] = {
      {entry("dclick:", 6), 6},
      {entry("click:", 13, 5) + " Enter", 13},
      {entry("click:", 19) + " " + entry("dclick:", 2), 2},
      {entry("click:", 7, 13) + " Space", 7},  // the blank after a name belongs to it
  };
  for (const Case& c : cases) {
    resetHeadless();
    EXPECT_EQ(browse(c.pointer), c.result) << c.pointer;
  }
}

TEST_F(BrowserPointerTest, TheWheelPagesAsPgUpAndPgDn) {
  makeFiles(140);
  int byKeys = browse("Right PgDn PgDn PgUp Space");
  resetHeadless();
  EXPECT_EQ(browse("Right " + cell("wheel:-2,", 40, 10) + " " + cell("wheel:1,", 40, 10) + " Space"), byKeys);
  EXPECT_GT(byKeys, 64);
}

}  // namespace
