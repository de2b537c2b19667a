#include "operations/voice_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "operations/source_browser.h"
#include "tests/operations/scratch_directory.h"
#include "voice/kept_voice.h"
#include "voice/voice_data_set.h"
#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"
#include "voice/voice_session.h"

namespace {

class VoiceFilesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>(i * 7 + 3);
    std::memset(voiceSession.workingVoice + commonBlockOffset, ' ', nameLength);  // a blank name: the box offers no name
  }
  static std::vector<uint8_t> working() { return std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize); }
  // What a save writes: the working voice as a complete data set.
  static std::vector<uint8_t> saved() {
    VoiceImage file;
    copyBytes(file, voiceSession.workingVoice, voiceImageSize);
    completeDataSet(file);
    return std::vector<uint8_t>(file, file + voiceImageSize);
  }
  static int save(const std::string& keys) {
    typeScript(keys);
    return runHeadless([] {
      saveVoiceFile();
      return 0;
    });
  }
  // Row 4 of the box, where its messages stand.
  static std::string messageLine() { return cellText(21, 11, 38); }

  ScratchDirectory scratch;
};

TEST_F(VoiceFilesTest, TheBoxIsLaidOutOverTheWindowWithTheTitleReversed) {
  conPuts("untouched outside the box");
  EXPECT_EQ(save("shot:box"), 3);  // waits for the name
  std::vector<std::string> screen = screenText();
  EXPECT_EQ(screen[0].substr(0, 25), "untouched outside the box");
  EXPECT_EQ(screen[7], lineWith({{19, "╔═════════██Save Voice To Disk██═════════╗"}}));
  EXPECT_EQ(screen[8], lineWith({{19, "║"}, {60, "║"}}));
  EXPECT_EQ(screen[9], lineWith({{19, "║ Enter Filename (No Extension):"}, {60, "║"}}));
  EXPECT_EQ(screen[10], lineWith({{19, "║"}, {60, "║"}}));
  EXPECT_EQ(screen[11], lineWith({{19, "╚" + repeated("═", 40) + "╝"}}));
  EXPECT_EQ(reversedColumns(8), columnRange(31, 48));
  EXPECT_EQ(attributesAt(29, 8, 2), (std::vector<int>{0x07, 0x07}));  // the blocks beside the title
  int column, row;
  conCursor(&column, &row);
  EXPECT_EQ(column, 51);
  EXPECT_EQ(row, 10);
}

TEST_F(VoiceFilesTest, SavedThenReadBackGivesTheSavedBytes) {
  ASSERT_EQ(save("\"PIANO\" Enter"), 0);
  EXPECT_EQ(readFile("PIANO.p01"), saved());
  VoiceImage image = {};
  readVoiceFile("PIANO.p01", image);
  EXPECT_EQ(std::vector<uint8_t>(image, image + voiceImageSize), saved());
  // After a save the whole screen is the window, and it is clear.
  for (const std::string& line : screenText()) EXPECT_EQ(line, std::string(80, ' '));
  conPuts("x");
  EXPECT_EQ(screenText()[0][0], 'x');
}

// Edits leave the checksum stale and a voice may come with any header: the
// file is a data set a D-10 takes, with the parameter bytes as they were,
// 7-bit.
TEST_F(VoiceFilesTest, ASavedFileIsAValidDataSetOfTheSameParameters) {
  struct Case {
    std::vector<uint8_t> header;
    std::vector<uint8_t> written;
  } cases[] = {
      {std::vector<uint8_t>(8, 0), {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00}},  // the all-zero start
      {{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}, {0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}},
  };
  for (const Case& c : cases) {
    ScratchDirectory inner;
    for (int i = 0; i < 8; ++i) voiceSession.workingVoice[i] = c.header[i];
    voiceSession.workingVoice[254] = 0x55;  // stale
    voiceSession.workingVoice[255] = 0;
    std::vector<uint8_t> before = working();
    ASSERT_EQ(save("\"EDITED\" Enter"), 0);
    std::vector<uint8_t> file = readFile("EDITED.p01");
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 8), c.written);
    // No data byte above 7Fh: a name's letter is saved as "?", another byte as its low 7 bits.
    for (int i = 8; i < 254; ++i) {
      uint8_t expected = before[i] < 0x80 ? before[i] : i < 18 ? uint8_t('?') : uint8_t(before[i] - 0x80);
      EXPECT_EQ(file[i], expected) << "byte " << i;
    }
    unsigned sum = 0;
    for (int i = 5; i <= 254; ++i) sum += file[i];
    EXPECT_EQ(sum % 128, 0u);
    EXPECT_EQ(file[255], 0xF7);
    EXPECT_EQ(working(), before);  // the voice being edited keeps its own bytes
  }
}

TEST_F(VoiceFilesTest, NamesBecomeFilesInTheCurrentDirectory) {
  struct Case {
    const char* keys;
    const char* file;
  };
  const Case cases[] = {
      {"Enter", "D10.p01"},
      {"\"a.b\" Enter", "a.b.p01"},
      {"\"piano\" Enter", "piano.p01"},               // no change of case
      {"\"ABCDEFGHIJ\" Enter", "ABCDEFGH.p01"},       // a ninth character is refused
      {"\"ABX\" Backspace \"C\" Enter", "ABC.p01"},
      {"\"../x\" Enter \"ok\" Enter", "ok.p01"},      // refused, asked again
      {"\"a/b\" Enter \"ok\" Enter", "ok.p01"},
      {"\"a\\\\b\" Enter \"ok\" Enter", "ok.p01"},
      {"\".\" Enter \"ok\" Enter", "ok.p01"},
      {"\"..\" Enter \"ok\" Enter", "ok.p01"},
      {"\"t\" code:148 \"n\" Enter", "t\xC3\xB6n.p01"},  // a code page 437 letter is written in UTF-8
      {"code:225 code:21 code:127 code:156 Enter", "\xC3\x9F\xC2\xA3.p01"},  // control codes and DEL are refused
  };
  for (const Case& c : cases) {
    ScratchDirectory inner;
    ASSERT_EQ(save(c.keys), 0) << c.keys;
    EXPECT_EQ(filesHere(), std::vector<std::string>{c.file}) << c.keys;
    EXPECT_EQ(readFile(c.file), saved()) << c.keys;
  }
  EXPECT_TRUE(filesHere().empty());
  EXPECT_FALSE(std::filesystem::exists("../x.p01"));
}

// Every letter the box takes, saved and listed again, is the letter typed.
TEST_F(VoiceFilesTest, ANameSavedListsAsItWasTyped) {
  for (int code = ' ' + 1; code < 0x100; ++code) {
    if (code == '.' || code == '/' || code == '\\' || code == '"' || code == 0x7F) continue;
    ScratchDirectory inner;
    ASSERT_EQ(save("code:" + std::to_string(code) + " \"x\" Enter"), 0) << code;
    std::vector<std::string> files = filesHere();
    ASSERT_EQ(files.size(), 1u) << code;
    EXPECT_EQ(shownFileName(files[0]), std::string(1, static_cast<char>(code)) + "x") << code;
  }
}

TEST_F(VoiceFilesTest, EscLeavesTheSaveBoxWithoutAFileAndKeepsOnlyWhatIsWritten) {
  writeFile("D10.p01", {1, 2, 3});
  std::memset(voiceSession.keptVoice, 0, voiceImageSize);  // nothing kept: the working voice is unsaved
  for (const char* keys : {"Esc", "\"half\" Esc", "Enter Esc Esc"}) {  // Esc also answers the overwrite question
    resetHeadless();
    ASSERT_EQ(save(std::string(keys) + " \"late\" Enter"), 0) << keys;
    EXPECT_EQ(filesHere(), std::vector<std::string>{"D10.p01"}) << keys;
    EXPECT_TRUE(hasUnsavedChanges(voiceSession.workingVoice)) << keys;
  }
  EXPECT_EQ(readFile("D10.p01"), (std::vector<uint8_t>{1, 2, 3}));
  ASSERT_EQ(save("\"WRITTEN\" Enter"), 0);
  EXPECT_FALSE(hasUnsavedChanges(voiceSession.workingVoice));  // the voice saved is the kept one
}

TEST_F(VoiceFilesTest, ARescueFileTakesTheFirstFreeNameAndNeverReplacesOne) {
  writeFile("RESCUE1.p01", {1});
  std::filesystem::create_directory("RESCUE2.p01");
  writeFile("rescue3.p01", {3});  // another name on this file system
  char name[fileNameSize];
  std::string reason;
  ASSERT_TRUE(writeRescueFile(voiceSession.workingVoice, name, &reason)) << reason;
  EXPECT_STREQ(name, "RESCUE3.p01");
  EXPECT_EQ(readFile("RESCUE3.p01"), saved());
  ASSERT_TRUE(writeRescueFile(voiceSession.workingVoice, name, &reason)) << reason;
  EXPECT_STREQ(name, "RESCUE4.p01");
  EXPECT_EQ(readFile("RESCUE1.p01"), (std::vector<uint8_t>{1}));
  EXPECT_EQ(readFile("rescue3.p01"), (std::vector<uint8_t>{3}));
  EXPECT_TRUE(std::filesystem::is_directory("RESCUE2.p01"));
  EXPECT_EQ(filesHere().size(), 5u);  // no temporary file left
}

TEST_F(VoiceFilesTest, ARefusedNameIsExplainedInTheBox) {
  struct Case {
    const char* keys;
    const char* message;
  } cases[] = {
      {"\"../x\" Enter", "No \"/\" in a file name"},
      {"\"a\\\\b\" Enter", "No \"\\\" in a file name"},
      {"\".\" Enter", "A file name may not begin with \".\""},
      {"\"..\" Enter", "A file name may not begin with \".\""},
      {"\".hidden\" Enter", "A file name may not begin with \".\""},
      {"\" \" Enter", "A file name may not be only blanks"},
      {"\"        \" Enter", "A file name may not be only blanks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    resetHeadless();
    EXPECT_EQ(save(c.keys), 3);
    EXPECT_EQ(messageLine(), std::string(c.message) + std::string(38 - std::strlen(c.message), ' '));
    EXPECT_EQ(cellText(51, 10, 8), "        ");  // the entry area is empty again
    EXPECT_TRUE(filesHere().empty());
  }
  resetHeadless();
  ASSERT_EQ(save("\" a b\" Enter"), 0);  // blanks inside a name, or before it, are letters like others
  EXPECT_EQ(filesHere(), std::vector<std::string>{" a b.p01"});
}

// The box offers the voice's own file when it can write that name again,
// else the timbre name's first 8 letters as a name the box takes.
TEST_F(VoiceFilesTest, TheBoxOffersTheVoicesFileOrTheTimbreName) {
  struct Case {
    const char* keptFile;  // empty: the voice came from the instrument
    const char* timbreName;
    std::string offered;   // code page 437, as the entry shows it
    const char* saved;     // what Enter writes
  };
  const Case cases[] = {
      {"bass.p01", "Warm Pad  ", "bass", "bass.p01"},
      {"t\xC3\xB6n.p01", "Warm Pad  ", "t\x94n", "t\xC3\xB6n.p01"},
      {"Gl\xC3\xB6" "ckchen.p01", "Warm Pad  ", "Warm Pad", "Warm Pad.p01"},  // nine letters: not the box's
      {"bass.P01", "Warm Pad  ", "Warm Pad", "Warm Pad.p01"},                  // Enter would write bass.p01
      {"", "Brass Sec1", "Brass Se", "Brass Se.p01"},
      {"", "  Str/Pad ", "Str-Pad", "Str-Pad.p01"},
      {"", ".hidden   ", "", "D10.p01"},
      {"", "          ", "", "D10.p01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keptFile + std::string(" / ") + c.timbreName);
    ScratchDirectory inner;
    resetHeadless();
    std::memcpy(voiceSession.workingVoice + commonBlockOffset, c.timbreName, nameLength);
    if (*c.keptFile) keepVoiceFile(voiceSession.workingVoice, c.keptFile);
    else keepVoice(voiceSession.workingVoice, "the D-10");
    EXPECT_EQ(save(""), 3);
    EXPECT_EQ(cellText(51, 10, 8), c.offered + std::string(8 - c.offered.size(), ' '));
    EXPECT_EQ(reversedColumns(10), c.offered.empty() ? std::vector<int>{} : columnRange(51, 50 + int(c.offered.size())));
    ASSERT_EQ(save("Enter"), 0);
    EXPECT_EQ(filesHere(), std::vector<std::string>{c.saved});
  }
}

// Enter takes the offer, a letter typed first replaces it, Backspace edits it.
TEST_F(VoiceFilesTest, TheOfferIsTakenReplacedOrEdited) {
  struct Case {
    const char* keys;
    const char* saved;
  } cases[] = {
      {"Enter", "bass.p01"},
      {"\"x\" Enter", "x.p01"},
      {"Backspace Enter", "bas.p01"},
      {"Backspace \"s2\" Enter", "bass2.p01"},
      {"Backspace Backspace Backspace Backspace Enter", "D10.p01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ScratchDirectory inner;
    resetHeadless();
    keepVoiceFile(voiceSession.workingVoice, "bass.p01");
    ASSERT_EQ(save(c.keys), 0);
    EXPECT_EQ(filesHere(), std::vector<std::string>{c.saved});
  }
  resetHeadless();
  keepVoiceFile(voiceSession.workingVoice, "bass.p01");
  EXPECT_EQ(save("\"x\""), 3);
  EXPECT_EQ(cellText(51, 10, 8), "x       ");  // the offer gone at the first letter
  EXPECT_TRUE(reversedColumns(10).empty());
  resetHeadless();
  EXPECT_EQ(save("Backspace"), 3);
  EXPECT_EQ(cellText(51, 10, 8), "bas     ");
  EXPECT_TRUE(reversedColumns(10).empty());
}

TEST_F(VoiceFilesTest, AnExistingFileIsReplacedOnlyAfterY) {
  writeFile("D10.p01", {1, 2, 3});
  EXPECT_EQ(save("Enter"), 3);
  EXPECT_EQ(messageLine().substr(0, 29), "File exists. Overwrite? (Y/N)");
  resetHeadless();
  EXPECT_EQ(save("Enter \"x\" Space Enter \"n\""), 3);  // only Y and N answer
  EXPECT_EQ(messageLine(), std::string(38, ' '));      // N: back to the name entry
  EXPECT_EQ(readFile("D10.p01"), (std::vector<uint8_t>{1, 2, 3}));
  resetHeadless();
  ASSERT_EQ(save("Enter \"N\" \"other\" Enter"), 0);
  EXPECT_EQ(readFile("D10.p01"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(readFile("other.p01"), saved());
  ASSERT_EQ(save("\"D10\" Enter \"y\""), 0);  // "other", the voice's file now, stands offered
  EXPECT_EQ(readFile("D10.p01"), saved());
}

TEST_F(VoiceFilesTest, AFailedSaveShowsItsReasonAsksAgainAndEscGivesUp) {
  std::filesystem::create_directory("D10.p01");
  EXPECT_EQ(save("Enter \"y\""), 3);
  EXPECT_EQ(messageLine(), "Is a directory (Esc: give up)         ");
  resetHeadless();
  ASSERT_EQ(save("Enter \"y\" Esc"), 0);
  EXPECT_TRUE(std::filesystem::is_directory("D10.p01"));
  EXPECT_EQ(filesHere(), std::vector<std::string>{"D10.p01"});
  resetHeadless();
  ASSERT_EQ(save("Enter \"y\" \"good\" Enter"), 0);  // or saves under another name
  EXPECT_EQ(readFile("good.p01"), saved());
}

// Root writes into a read-only directory anyway, so as root the save runs in
// a child that has given up its privileges.
TEST_F(VoiceFilesTest, AReadOnlyDirectoryGivesAMessageAndLosesNothing) {
  writeFile("D10.p01", {5, 6, 7});
  chmod("D10.p01", 0644);
  chmod(".", 0555);
  auto attempt = [] {
    int status = save("Enter \"y\"");
    if (status != 3) return 1;  // it must ask again
    if (cellText(21, 11, 38).substr(0, 32) != "Permission denied (Esc: give up)") return 2;
    resetHeadless();
    if (save("Enter \"y\" Esc") != 0) return 3;
    return readFile("D10.p01") == std::vector<uint8_t>{5, 6, 7} ? 0 : 4;
  };
  if (geteuid() == 0) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
      _exit(attempt());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  } else {
    EXPECT_EQ(attempt(), 0);
  }
  chmod(".", 0755);
  EXPECT_EQ(filesHere(), std::vector<std::string>{"D10.p01"});
}

TEST_F(VoiceFilesTest, ReadingTakesExactly256BytesAndAMissingFileChangesNothing) {
  VoiceImage image;
  std::memset(image, 0x11, voiceImageSize);
  readVoiceFile("missing.p01", image);
  EXPECT_EQ(std::vector<uint8_t>(image, image + voiceImageSize), std::vector<uint8_t>(voiceImageSize, 0x11));

  writeFile("short.p01", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  readVoiceFile("short.p01", image);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(image[i], i);
  for (int i = 10; i < voiceImageSize; ++i) EXPECT_EQ(image[i], 0xFF) << i;

  std::vector<uint8_t> long_(300);
  for (int i = 0; i < 300; ++i) long_[i] = static_cast<uint8_t>(299 - i);
  writeFile("long.p01", long_);
  readVoiceFile("long.p01", image);
  EXPECT_EQ(std::vector<uint8_t>(image, image + voiceImageSize), std::vector<uint8_t>(long_.begin(), long_.begin() + 256));

  std::filesystem::create_directory("folder.p01");
  readVoiceFile("folder.p01", image);
  EXPECT_EQ(image[0], 299 % 256);
}

}  // namespace
