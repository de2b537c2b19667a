#include "operations/operations_session.h"
#include "operations/source_browser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "operations/voice_files.h"
#include "tests/operations/scratch_directory.h"
#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "voice/voice_session.h"

namespace {

class SourceBrowserTest : public HeadlessTest {
 protected:
  // Runs the browser with the keys; the chosen entry, -1, or 3 when the keys ran out.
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
  // The screen cell of entry e.
  static int entryColumn(int e) { return (e % 4) * 15 + 13; }
  static int entryRow(int e) { return (e % 64) / 4 + 5; }
  static std::string shown(int e) { return cellText(entryColumn(e), entryRow(e), 12); }

  ScratchDirectory scratch;
};

TEST_F(SourceBrowserTest, TheGridIsLaidOutWithTheFilesSortedInTheFirstRow) {
  for (const char* name : {"PIANO.P01", "BASS.P01", "ORGAN.P01"}) writeFile(name, {1});
  EXPECT_EQ(browse("shot:browser"), 3);
  std::vector<std::string> screen = screenText();
  const std::string blank(80, ' ');
  EXPECT_EQ(screen[0], blank);
  EXPECT_EQ(screen[1], lineWith({{10, "╔" + repeated("═", 59) + "╗"}}));
  EXPECT_EQ(screen[2], lineWith({{10, "║"}, {22, "Select D-10 or Voice File for Editing"}, {70, "║"}}));
  std::string cells = repeated("─", 14);
  EXPECT_EQ(screen[3], lineWith({{10, "╟" + cells + "┬" + cells + "┬" + cells + "┬" + cells + "╢"}}));
  EXPECT_EQ(screen[4], lineWith({{10, "║"}, {13, "< D-10 >"}, {25, "│"}, {28, "BASS"}, {40, "│"}, {43, "ORGAN"}, {55, "│"}, {58, "PIANO"}, {70, "║"}}));
  for (int row = 6; row <= 20; ++row)
    EXPECT_EQ(screen[row - 1], lineWith({{10, "║"}, {25, "│"}, {40, "│"}, {55, "│"}, {70, "║"}})) << row;
  std::string edge = repeated("═", 14);
  EXPECT_EQ(screen[20], lineWith({{10, "╠" + edge + "╧" + edge + "╧" + edge + "╧" + edge + "╣"}}));
  EXPECT_EQ(screen[21], lineWith({{10, "║"}, {21, "PgUp/PgDn = Previous/Next page of Files"}, {70, "║"}}));
  EXPECT_EQ(screen[22], lineWith({{10, "╚" + repeated("═", 59) + "╝"}}));
  EXPECT_EQ(screen[23], blank);
  EXPECT_EQ(reversedColumns(5), columnRange(13, 20));  // all of "< D-10 >"
  EXPECT_EQ(browse("Right shot:bass"), 3);
  EXPECT_EQ(reversedColumns(5), columnRange(28, 31));  // only the four letters of BASS
  EXPECT_EQ(attributesAt(13, 5, 8), std::vector<int>(8, 0x07));
}

TEST_F(SourceBrowserTest, EveryListedFileOpensByItsRealName) {
  struct Case {
    const char* file;
    const char* shownName;
  };
  const Case cases[] = {{"PIANO.P01", "PIANO"}, {"averylongname.p01", "averylongnam"}, {"a.b.p01", "a"}, {"Mixed.P01", "Mixed"},
                        {"t\xC3\xB6n.p01", "t\x94n"}};
  for (const Case& c : cases) {
    ScratchDirectory inner;
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(127 - i % 128);
    writeFile(c.file, bytes);
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    RecordingMpu mpu;
    typeScript("Right Enter");
    EXPECT_EQ(runHeadless([] { return chooseVoiceSource(voiceSession.workingVoice); }), 1) << c.file;
    EXPECT_EQ(operations.browser.sourceList[1], c.shownName);
    EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + 256), bytes) << c.file;
    EXPECT_FALSE(mpu.messages().empty()) << "the loaded voice is sent";
  }
}

// Each file alone in the first cell after the instrument's: what its cell
// shows (as UTF-8) up to the divider, and the letters the cursor covers.
TEST_F(SourceBrowserTest, NamesShowUpToTheCellsWidthInTheLettersOfTheCodePage) {
  struct Case {
    const char* file;
    const char* cell;
  };
  const Case cases[] = {
      {"BASS.p01", "BASS"},
      {"eightchr.p01", "eightchr"},
      {"longname-A.p01", "longname-A"},
      {"twelve-chars.p01", "twelve-chars"},
      {"thirteen-char.p01", "thirteen-cha"},
      {"t\xC3\xB6n.p01", "tön"},
      {"Z\xC3\xBCrich-Stra\xC3\x9F" "e.p01", "Zürich-Straß"},  // 12 letters of 16 bytes
      {"\xE2\x82\xACuro.p01", "?uro"},                        // the euro sign is not in the page
      {"\xE6\x97\xA5\xE6\x9C\xAC.p01", "??"},
      {"\xFF\xFEok.p01", "??ok"},                              // bytes that are not UTF-8
  };
  for (const Case& c : cases) {
    ScratchDirectory inner;
    writeFile(c.file, {1});
    resetHeadless();
    EXPECT_EQ(browse("Right shot:name"), 3) << c.file;
    EXPECT_EQ(screenText()[4], lineWith({{10, "║"}, {13, "< D-10 >"}, {25, "│"}, {28, c.cell}, {40, "│"}, {55, "│"}, {70, "║"}}))
        << c.file;
    int letters = static_cast<int>(operations.browser.sourceList[1].size());
    EXPECT_EQ(reversedColumns(5), columnRange(28, 27 + letters)) << c.file;
  }
  // Names alike in their first eight letters are told apart.
  writeFile("longname-B.p01", {1});
  writeFile("longname-A.p01", {1});
  EXPECT_EQ(browse("shot:both"), 3);
  EXPECT_EQ(operations.browser.sourceList, (std::vector<std::string>{"< D-10 >", "longname-A", "longname-B"}));
}

TEST_F(SourceBrowserTest, EscLeavesTheVoiceAsItWasAndTellsTheInstrumentNothing) {
  writeFile("PIANO.p01", std::vector<uint8_t>(256, 9));
  for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>(i);
  RecordingMpu mpu;
  typeScript("Right Esc");
  EXPECT_EQ(runHeadless([] { return chooseVoiceSource(voiceSession.workingVoice); }), -1);
  for (int i = 0; i < voiceImageSize; ++i) EXPECT_EQ(voiceSession.workingVoice[i], i);
  EXPECT_TRUE(mpu.events().empty());
}

TEST_F(SourceBrowserTest, SpaceOnTheInstrumentEntryFetchesTheVoice) {
  RecordingMpu mpu;
  typeScript("Space");
  runHeadless([] { return chooseVoiceSource(voiceSession.workingVoice); });
  ASSERT_FALSE(mpu.messages().empty());
  EXPECT_EQ(mpu.messages()[0][4], 0x11) << "an RQ1 request";
}

TEST_F(SourceBrowserTest, TheCursorMovesByTheGridRules) {
  struct Case {
    int files;
    const char* keys;
    int entry;
  };
  const Case cases[] = {
      {0, "Left Right Up Down PgDn PgUp", 0},  // no files: the cursor stays on the instrument
      {3, "Right Right Right Right", 0},      // Right on column 4 goes to the start of the row
      {3, "Left", 3},                         // Left on column 1 goes to its end
      {5, "Down Right", 5},
      {5, "Down Right Right", 4},             // Right on the last entry of a short row: its start
      {5, "Down Left", 5},                    // Left on the first entry of a short row: its last
      {9, "Up", 8},                           // Up from the top row: the lowest entry of the column
      {9, "Right Right Up", 6},
      {9, "Down Down Down", 0},               // Down from the lowest entry: the top row
      {9, "Right Right Down Down", 2},
      {70, "Right Right Right PgDn", 67},     // PgDn keeps the position
      {70, "Up Right Right Right PgDn", 67},  // ... or moves up to an entry
      {70, "Right Right Right PgDn PgUp", 3},
      {70, "PgUp PgUp Down", 4},              // PgUp on the first page does nothing
      {65, "Right Right Right PgDn", 65},     // a page shorter than the cursor's column: its last entry
      {63, "PgDn", 0},                        // 63 files fit on page 0
      {64, "PgDn", 64},                       // the 64th file alone on page 1
      {64, "PgDn Right Down Up Left", 64},
  };
  for (const Case& c : cases) {
    ScratchDirectory inner;
    makeFiles(c.files);
    resetHeadless();
    EXPECT_EQ(browse(std::string(c.keys) + " Enter"), c.entry) << c.files << " files: " << c.keys;
  }
}

TEST_F(SourceBrowserTest, PagesHold64EntriesAndEveryFileIsListedSorted) {
  makeFiles(64);
  EXPECT_EQ(browse("PgDn shot:page1"), 3);
  EXPECT_EQ(operations.browser.lastEntry, 64);
  EXPECT_EQ(shown(64), "v063        ");
  EXPECT_EQ(reversedColumns(5), columnRange(13, 16));
  EXPECT_EQ(shown(65), "            ");  // the rest of page 1 is blank
  EXPECT_EQ(shown(127), "            ");
  EXPECT_EQ(screenText()[22], lineWith({{10, "╚" + repeated("═", 44) + " Page 2 of 2 ══╝"}}));

  struct Case {
    int files;
    int pages;
  };
  for (const Case& c : {Case{300, 5}, Case{1000, 16}}) {
    ScratchDirectory many;
    makeFiles(c.files);
    resetHeadless();
    EXPECT_EQ(browse(repeated("PgDn ", c.pages + 2) + "shot:last"), 3) << c.files;
    ASSERT_EQ(operations.browser.lastEntry, c.files);
    ASSERT_EQ(static_cast<int>(operations.browser.sourceList.size()), c.files + 1);
    std::vector<std::string> names(operations.browser.sourceList.begin() + 1, operations.browser.sourceList.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << c.files;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), static_cast<std::size_t>(c.files));
    EXPECT_EQ(names.front(), "v000");
    EXPECT_EQ(names.back(), c.files == 300 ? "v299" : "v999");
    // The last page holds the last entries, the cursor keeps its place, the edge counts the pages.
    int first = (c.pages - 1) * entriesPerPage;
    for (int e = first; e <= operations.browser.lastEntry; ++e) EXPECT_EQ(shown(e), operations.browser.sourceList[e] + "        ") << e;
    EXPECT_EQ(reversedColumns(5), columnRange(13, 16));
    std::string pages = " Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages) + " ";
    EXPECT_NE(screenText()[22].find(pages), std::string::npos) << screenText()[22];
    // Every page is reached and back; Enter opens the file under the cursor.
    resetHeadless();
    EXPECT_EQ(browse(repeated("PgDn ", c.pages - 1) + "Down Right Enter"), first + 5) << c.files;
    resetHeadless();
    EXPECT_EQ(browse(repeated("PgDn ", c.pages - 1) + repeated("PgUp ", c.pages) + "Right Enter"), 1) << c.files;
  }
}

TEST_F(SourceBrowserTest, OnlyOrdinaryVisibleVoiceFilesAreListed) {
  for (const char* name : {"keep.p01", "notes.txt", ".hidden.p01", "keep.p01.bak"}) writeFile(name, {1});
  std::filesystem::create_directory("folder.p01");
  writeFile("line\nbreak.p01", {1});
  EXPECT_EQ(browse("shot:x"), 3);
  EXPECT_EQ(operations.browser.lastEntry, 2);
  EXPECT_EQ(operations.browser.sourceList, (std::vector<std::string>{"< D-10 >", "keep", "line?break"}));  // a control character cannot move the cursor
}

}  // namespace
