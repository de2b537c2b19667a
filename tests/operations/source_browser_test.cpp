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
  static std::string shown(int e) { return cellText(entryColumn(e), entryRow(e), 8); }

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
  const Case cases[] = {{"PIANO.P01", "PIANO"}, {"averylongname.p01", "averylon"}, {"a.b.p01", "a"}, {"Mixed.P01", "Mixed"}};
  for (const Case& c : cases) {
    ScratchDirectory inner;
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<uint8_t>(255 - i);
    writeFile(c.file, bytes);
    std::memset(workingVoice, 0, voiceImageSize);
    RecordingMpu mpu;
    typeScript("Right Enter");
    EXPECT_EQ(runHeadless([] { return chooseVoiceSource(workingVoice); }), 1) << c.file;
    EXPECT_STREQ(sourceList[1], c.shownName);
    EXPECT_EQ(std::vector<uint8_t>(workingVoice, workingVoice + 256), bytes) << c.file;
    EXPECT_FALSE(mpu.messages().empty()) << "the loaded voice is sent";
  }
}

TEST_F(SourceBrowserTest, EscLeavesTheVoiceAsItWasAndTellsTheInstrumentNothing) {
  writeFile("PIANO.p01", std::vector<uint8_t>(256, 9));
  for (int i = 0; i < voiceImageSize; ++i) workingVoice[i] = static_cast<uint8_t>(i);
  RecordingMpu mpu;
  typeScript("Right Esc");
  EXPECT_EQ(runHeadless([] { return chooseVoiceSource(workingVoice); }), -1);
  for (int i = 0; i < voiceImageSize; ++i) EXPECT_EQ(workingVoice[i], i);
  EXPECT_TRUE(mpu.events().empty());
}

TEST_F(SourceBrowserTest, SpaceOnTheInstrumentEntryFetchesTheVoice) {
  RecordingMpu mpu;
  typeScript("Space");
  runHeadless([] { return chooseVoiceSource(workingVoice); });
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

TEST_F(SourceBrowserTest, PagesHold64EntriesAndOnly255FilesAreListed) {
  makeFiles(64);
  EXPECT_EQ(browse("PgDn shot:page1"), 3);
  EXPECT_EQ(lastEntry, 64);
  EXPECT_EQ(shown(64), "v063    ");
  EXPECT_EQ(reversedColumns(5), columnRange(13, 16));
  EXPECT_EQ(shown(65), "        ");  // the rest of page 1 is blank
  EXPECT_EQ(shown(127), "        ");

  ScratchDirectory many;
  makeFiles(300);
  resetHeadless();
  EXPECT_EQ(browse("PgDn PgDn PgDn PgDn shot:page3"), 3);
  EXPECT_EQ(lastEntry, 255);
  std::vector<std::string> names;
  for (int e = 1; e <= 255; ++e) names.push_back(sourceList[e]);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 255u);
  for (int e = 192; e <= 255; ++e) EXPECT_EQ(shown(e), std::string(sourceList[e]) + "    ") << e;  // page 3 is full
  EXPECT_EQ(reversedColumns(5), columnRange(13, 16));
  resetHeadless();
  EXPECT_EQ(browse("PgDn PgDn PgDn PgDn Down Enter"), 196);
}

TEST_F(SourceBrowserTest, OnlyOrdinaryVisibleVoiceFilesAreListed) {
  for (const char* name : {"keep.p01", "notes.txt", ".hidden.p01", "keep.p01.bak"}) writeFile(name, {1});
  std::filesystem::create_directory("folder.p01");
  writeFile("line\nbreak.p01", {1});
  EXPECT_EQ(browse("shot:x"), 3);
  EXPECT_EQ(lastEntry, 2);
  EXPECT_STREQ(sourceList[1], "keep");
  EXPECT_STREQ(sourceList[2], "line?bre");  // a control character cannot move the cursor
  EXPECT_STREQ(sourceList[3], "        ");
}

}  // namespace
