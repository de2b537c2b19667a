// The tessaline program run headless, as a user or a CI job runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/roland_data_set.h"

namespace {

// Up to the overview: Esc reaches the voice source browser during the
// title's pause (a key typed before it would be swallowed by the title).
constexpr const char* toOverview = "wait:100 Esc ";
// Leaving from the overview, and Enter in the Save box that follows.
constexpr const char* leave = " Esc Enter";

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("headless_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Runs the program in dir (a voice file saved at the end lands there) and returns its exit status.
  int run(const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "keys") << script;
    std::string command = "cd " + dir.string() + " && " + TESSALINE_BINARY + " --headless --keys keys --shots shots " +
                          extra + " >stdout 2>stderr";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const std::string& name) {
    std::ifstream file(dir / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(HeadlessRunTest, ShotsOfPagesAndANormalEnd) {
  EXPECT_EQ(run(std::string(toOverview) + "F3 Down Down shot:a Esc shot:b" + leave), 0) << read("stderr");
  EXPECT_TRUE(std::filesystem::exists(dir / "shots/a.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "shots/b.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "shots/a.txt"));  // text only for the text screen
  EXPECT_NE(read("shots/a.png"), read("shots/b.png"));
}

TEST_F(HeadlessRunTest, AShotRightAfterAKeyShowsWhatTheKeyDid) {
  // Alt-F1 sends to the instrument before it redraws; the MIDI waits in
  // between take no shot, so both shots show the redrawn overview.
  EXPECT_EQ(run(std::string(toOverview) + "shot:before Alt-F1 shot:at wait:1000 shot:later" + leave), 0) << read("stderr");
  EXPECT_EQ(read("shots/at.png"), read("shots/later.png"));
  EXPECT_NE(read("shots/at.png"), read("shots/before.png"));
}

// idle holds the script until the editor waits for a key with the exchange
// over: a shot right after it is the screen as it then stays. Without it the
// same shot catches the exchange half-way.
TEST_F(HeadlessRunTest, IdleHoldsTheScriptUntilAReadOrARestoreIsOver) {
  // A restore needs a file: one tone for memory slot i11, at 08 00 00.
  Bytes tone = rolandDataSet(0x10, 0x08 << 14, Bytes(256, 0x01));
  std::ofstream(dir / "one.syx", std::ios::binary).write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
  struct Case {
    const char* exchange;  // on the Whole D-10 screen
    const char* keys;
  };
  const Case cases[] = {{"the backup's read", "\"B\""}, {"a restore", "\"R\" Enter \"Y\""}};
  for (const Case& c : cases)
    for (bool idle : {true, false}) {
      SCOPED_TRACE(std::string(c.exchange) + (idle ? " with idle" : " without idle"));
      std::filesystem::remove_all(dir / "shots");
      std::string toWholeD10 = "wait:1600 Space Alt-B Tab Tab Tab ";
      ASSERT_EQ(run(toWholeD10 + c.keys + (idle ? " idle" : "") + " shot:at wait:60000 shot:later"), 3) << read("stderr");
      EXPECT_EQ(read("shots/at.txt") == read("shots/later.txt"), idle) << read("shots/at.txt");
    }
}

TEST_F(HeadlessRunTest, ScriptRunningOutWhileWaitingGivesThree) {
  EXPECT_EQ(run(std::string(toOverview) + "F3 Down Down shot:a Esc shot:b"), 3);
  EXPECT_TRUE(std::filesystem::exists(dir / "shots/b.png"));
}

TEST_F(HeadlessRunTest, TextScreenShotHasItsText) {
  EXPECT_EQ(run("wait:2000 shot:browser"), 3);
  std::string text = read("shots/browser.txt");
  EXPECT_NE(text.find("Select D-10 or Voice File for Editing"), std::string::npos);
  EXPECT_NE(text.find("╔"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

TEST_F(HeadlessRunTest, MalformedScriptStopsBeforeAnythingIsDrawn) {
  EXPECT_EQ(run("shot:early F3 Dwn"), 2);
  EXPECT_EQ(read("stderr"), "tessaline: keys: line 1: bad token 'Dwn'\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "shots"));
}

TEST_F(HeadlessRunTest, UnknownOptionGivesUsageAndTwo) {
  EXPECT_EQ(run("Esc", "--bogus"), 2);
  EXPECT_EQ(read("stderr").rfind("tessaline: unknown option '--bogus'\nusage:", 0), 0u);
}

// Quoted UTF-8 text is typed in the console's code page, as the window types
// it: the Save box takes "Zürich" and the file is named in UTF-8 again.
TEST_F(HeadlessRunTest, QuotedTextIsTypedAsTheWindowTypesIt) {
  EXPECT_EQ(run(std::string(toOverview) + "Alt-S \"Z\u00FCrich\" Enter" + leave), 0) << read("stderr");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Z\u00FCrich.p01"));
}

// The test note and the note runs go out on the channel --channel names;
// every note of the log, on, off and a run's, is on it.
TEST_F(HeadlessRunTest, NotesGoOutOnTheChosenChannel) {
  struct Case {
    const char* options;
    const char* status;  // the Note On status byte, as the log writes it
  } cases[] = {{"", "90"}, {"--channel 10", "99"}, {"--channel=16", "9F"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    std::filesystem::remove(dir / "D10.p01");  // the end saves it
    ASSERT_EQ(run(std::string(toOverview) + "Space Space PgUp wait:3000 Esc wait:100" + leave, std::string("--midi-log m.log ") + c.options), 0)
        << read("stderr");
    std::istringstream log(read("m.log"));
    int notes = 0;
    for (std::string line; std::getline(log, line);) {
      if (line.rfind("out 8", 0) == 0 || line.rfind("out 9", 0) == 0) {
        EXPECT_EQ(line.substr(4, 2), c.status) << line;
        ++notes;
      }
    }
    EXPECT_GE(notes, 4) << "the test note on and off, a run's note on and off";
  }
  EXPECT_EQ(run("Esc", "--channel 17"), 2);
  EXPECT_EQ(read("stderr").rfind("tessaline: bad value '17' for --channel\nusage:", 0), 0u);
}

// Files named on the command line are read no further than their use needs:
// a device or an oversized file is refused with one line, not read whole.
TEST_F(HeadlessRunTest, FilesNamedOnTheCommandLineAreReadWithinBounds) {
  std::filesystem::create_directory(dir / "folder");
  std::ofstream(dir / "short.p01") << "too short";
  std::ofstream(dir / "long.p01") << std::string(257, 'x');
  std::filesystem::path huge = dir / "huge.txt";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, 5u * 1024 * 1024);  // spaces and zeros would parse; the size alone refuses it
  struct Case {
    const char* options;
    int status;
    const char* message;
  } cases[] = {
      {"--keys /dev/zero", 2, "tessaline: cannot read /dev/zero: Not an ordinary file\n"},
      {"--keys huge.txt", 2, "tessaline: the key script huge.txt is over 4 MB\n"},
      {"--keys missing.txt", 2, "tessaline: cannot read missing.txt: No such file or directory\n"},
      {"--instrument-voice /dev/zero", 1, "tessaline: cannot read /dev/zero: Not an ordinary file\n"},
      {"--instrument-voice folder", 1, "tessaline: cannot read folder: Not an ordinary file\n"},
      {"--instrument-voice missing.p01", 1, "tessaline: cannot read missing.p01: No such file or directory\n"},
      {"--instrument-voice short.p01", 1,
       "tessaline: cannot use short.p01 as a voice: it must be a 256-byte voice file\n"},
      {"--instrument-voice long.p01", 1,
       "tessaline: cannot use long.p01 as a voice: it must be a 256-byte voice file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(run(std::string(toOverview) + leave, c.options), c.status);
    EXPECT_EQ(read("stderr"), c.message);
  }
}
