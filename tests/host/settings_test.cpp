// The settings file: how its lines are read against the command line, how
// it is written, and what a session of the real program does with it.
#include "host/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

// Checks the settings as text, then as a file, then across whole sessions. parsed makes a
// HostSettings from options, applySettingsText adds the lines of a file to it, and settingsText
// turns settings back into lines. readSettingsFile and writeSettingsFile are tried on paths in
// scratch directories, failures included. The session test runs the program repeatedly on one
// settings file, so each run starts from what the one before left; the last two tests are tied by
// their order in the same way.
HostSettings parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tessaline");
  HostSettings settings;
  std::string error;
  EXPECT_TRUE(parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), &settings, &error)) << error;
  return settings;
}

// The stream lives only for this statement, so the file is closed and complete before the next
// line runs.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The order is unspecified, so this suits directories that are expected to hold a single entry. A
// leftover temporary file would add a name, hidden or not.
std::vector<std::string> filesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(SettingsReadTest, LinesAgainstTheCommandLine) {
  // Fields that neither the arguments nor the text set are expected at their defaults: virtual,
  // unit 17, part 1, channel 1, vga.
  struct Case {
    const char* what;
    std::vector<const char*> arguments;
    const char* text;
    const char* midi;
    int unit, part, channel;
    const char* display;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"every key", {}, "midi = jack:UM-ONE\nunit = 18\npart = 2\nchannel = 10\ndisplay = cga\n", "jack:UM-ONE", 18, 2, 10, "cga", {}},
      {"blanks, comments, tabs and CRLF",
       {},
       "# kept by the editor\n\n  \tunit=20 \r\nmidi =  raw:/dev/snd/midiC1D0  \r\n",
       "raw:/dev/snd/midiC1D0", 20, 1, 1, "vga", {}},
      {"an option given overrides its key",
       {"--unit", "19", "--display=ega"},
       "unit = 18\ndisplay = cga\npart = 3\n",
       "virtual", 19, 3, 1, "ega", {}},
      {"a later line wins", {}, "unit = 18\nunit = 21\n", "virtual", 21, 1, 1, "vga", {}},
      {"a value may hold =", {}, "midi = jack:a=b\n", "jack:a=b", 17, 1, 1, "vga", {}},
      {"no file", {}, "", "virtual", 17, 1, 1, "vga", {}},
      {"malformed lines are named and skipped, the others kept",
       {},
       "unit = 18\nbogus\ncolour = red\nunit = 99\npart = x\ndisplay = svga\nmidi = virtual:loud\nmidi =\n"
       "= 3\npart = 4\nchannel = 17\n",
       "virtual", 18, 4, 1, "vga",
       {"S:2: not a key = value line, skipped", "S:3: unknown setting 'colour', skipped",
        "S:4: bad value '99' for unit, skipped", "S:5: bad value 'x' for part, skipped",
        "S:6: bad value 'svga' for display, skipped", "S:7: bad value 'virtual:loud' for midi, skipped",
        "S:8: bad value '' for midi, skipped", "S:9: unknown setting '', skipped",
        "S:11: bad value '17' for channel, skipped"}},
      {"the keys are options with values only", {}, "headless = 1\nmidi-log = x\n", "virtual", 17, 1, 1, "vga",
       {"S:1: unknown setting 'headless', skipped", "S:2: unknown setting 'midi-log', skipped"}},
  };
  for (const Case& c : cases) {
    // The command line is parsed first, and its options hold against the file: with --unit 19
    // given, unit = 18 is passed over while part = 3 in the same text applies. Between two lines
    // of the file the later one wins instead.
    HostSettings settings = parsed(c.arguments);
    std::vector<std::string> problems;
    applySettingsText(c.text, "S", &settings, &problems);
    EXPECT_EQ(settings.midi.link, c.midi) << c.what;
    EXPECT_EQ(settings.midi.unit, c.unit) << c.what;
    EXPECT_EQ(settings.midi.part, c.part) << c.what;
    EXPECT_EQ(settings.midi.channel, c.channel) << c.what;
    // The display is kept as a driver and a mode; its name checks the pair at once.
    EXPECT_STREQ(displayName(settings.graphicsDriver, settings.graphicsMode), c.display) << c.what;
    EXPECT_EQ(problems, c.problems) << c.what;
  }
}

TEST(SettingsReadTest, WhereTheFileIs) {
  // A nullptr means the variable is not set at all, which is tried apart from an empty one.
  struct Case {
    const char *config, *home, *path;
  } cases[] = {
      {"/x/config", "/home/u", "/x/config/tessaline/settings"},
      {nullptr, "/home/u", "/home/u/.config/tessaline/settings"},
      {"", "/home/u", "/home/u/.config/tessaline/settings"},
      {"relative", "/home/u", "/home/u/.config/tessaline/settings"},  // not a valid base directory
      {nullptr, nullptr, ""},
  };
  // The environment belongs to the whole process, so later tests would see the changes. The values
  // are copied because setenv may invalidate what getenv returned.
  std::string keptConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(settingsPath(), c.path) << (c.config ? c.config : "(unset)");
  }
  // A variable that was not set comes back empty; for XDG_CONFIG_HOME that leads to the same path,
  // as the third case shows.
  setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  setenv("HOME", keptHome.c_str(), 1);
}

TEST(SettingsReadTest, AFileThatCannotBeASettingsFileIsReportedAndChangesNothing) {
  std::string dir = freshTestDirectory("read");
  // One long comment line, which would be valid in a settings file: its length alone is the reason
  // to refuse it.
  writeText(dir + "/long", std::string(70000, '#'));
  std::filesystem::create_directory(dir + "/directory");
  // An empty problem means that none may be reported: a missing file is no error.
  struct Case {
    std::string path, problem;
  } cases[] = {{dir + "/missing", ""},
               {dir + "/long", dir + "/long: longer than a settings file, not read"},
               {dir + "/directory", "cannot read " + dir + "/directory: Not an ordinary file"}};
  for (const Case& c : cases) {
    HostSettings settings = parsed({});
    std::vector<std::string> problems;
    readSettingsFile(c.path, &settings, &problems);
    EXPECT_EQ(problems, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem}) << c.path;
    // Still the default unit.
    EXPECT_EQ(settings.midi.unit, 17);
  }
}

TEST(SettingsWriteTest, WhatIsWrittenReadsBackAsTheSame) {
  // Nothing set, every setting away from its default, and a port name with a blank and a letter
  // outside ASCII.
  const std::vector<const char*> cases[] = {
      {},
      {"--midi", "virtual:protected", "--unit", "32", "--part", "8", "--channel", "16", "--display", "hercules"},
      {"--midi", "jack:Fern Gerät", "--display", "ega64"},
  };
  for (const auto& arguments : cases) {
    HostSettings written = parsed(arguments);
    // Starts from the defaults, with no options given that would override the text, so any other
    // value can only have come through settingsText.
    HostSettings read = parsed({});
    std::vector<std::string> problems;
    applySettingsText(settingsText(written), "S", &read, &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read.midi.link, written.midi.link);
    EXPECT_EQ(read.midi.unit, written.midi.unit);
    EXPECT_EQ(read.midi.part, written.midi.part);
    EXPECT_EQ(read.midi.channel, written.midi.channel);
    EXPECT_EQ(read.graphicsDriver, written.graphicsDriver);
    EXPECT_EQ(read.graphicsMode, written.graphicsMode);
  }
  // Pins the exact form. The round trip alone would also pass if writer and reader shared the same
  // mistake.
  EXPECT_EQ(settingsText(parsed({})), "midi = virtual\nunit = 17\npart = 1\nchannel = 1\ndisplay = vga\n");
}

TEST(SettingsWriteTest, TheFileIsWholeOldOrNewAndNothingIsLeftBeside) {
  std::string dir = freshTestDirectory("write");
  HostSettings settings = parsed({"--unit", "20"});
  std::string error;

  // Missing directories are made, private to the user.
  std::string path = dir + "/config/tessaline/settings";
  ASSERT_TRUE(writeSettingsFile(path, settings, &error)) << error;
  EXPECT_EQ(fileText(path), settingsText(settings));
  struct stat status;
  ASSERT_EQ(stat((dir + "/config").c_str(), &status), 0);
  // The mask leaves the permission bits and drops the file type, which st_mode holds as well.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);  // the file too, whatever the umask
  EXPECT_EQ(filesIn(dir + "/config/tessaline"), std::vector<std::string>{"settings"});

  // A file that holds the same text is left as it is; another text replaces it.
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The inode number shows whether the file was replaced: it is the same after the second write,
  // so no new file took its place.
  ino_t first = status.st_ino;
  ASSERT_TRUE(writeSettingsFile(path, settings, &error));
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_ino, first);
  settings = parsed({"--part", "5"});
  ASSERT_TRUE(writeSettingsFile(path, settings, &error));
  EXPECT_EQ(fileText(path), settingsText(settings));
  EXPECT_EQ(filesIn(dir + "/config/tessaline"), std::vector<std::string>{"settings"});

  // Failures: a file where a directory must be; a directory where the file
  // goes, which the new file cannot replace. No temporary file stays.
  writeText(dir + "/plain", "x");
  // plain is an ordinary file, so no directory tessaline can be made beneath it.
  EXPECT_FALSE(writeSettingsFile(dir + "/plain/tessaline/settings", settings, &error));
  EXPECT_EQ(error, "cannot keep the settings in " + dir + "/plain/tessaline/settings: Not a directory");
  std::filesystem::create_directories(dir + "/taken/settings");
  EXPECT_FALSE(writeSettingsFile(dir + "/taken/settings", settings, &error));
  // Only the start of the message is compared; the system's reason after it is left open here.
  EXPECT_NE(error.find("cannot keep the settings in " + dir + "/taken/settings: "), std::string::npos) << error;
  // The one name is the directory made above, still in place.
  EXPECT_EQ(filesIn(dir + "/taken"), std::vector<std::string>{"settings"});
}

// Sessions of the real program, one after the other, on one settings file.
TEST(SettingsSessionTest, ASessionStartsWithTheLastOnesSettingsUnlessTold) {
  std::string dir = freshTestDirectory("sessions");
  std::string file = dir + "/config/tessaline/settings";
  writeText(dir + "/keys", "wait:100 shot:title\n");
  // The title's shot shows the display adapter by its height.
  auto run = [&](const std::string& options) {
    // The variable is set for this one command only, so the test's own environment stays as it is.
    // The options come last, and the output files are written anew by each run.
    std::string command = "cd " + dir + " && XDG_CONFIG_HOME=" + dir + "/config " + TESSALINE_BINARY +
                          " --headless --keys keys --shots shots " + options + " >stdout 2>stderr";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  auto shotHeight = [&] {
    std::string png = fileText(dir + "/shots/title.png");
    // A PNG's height is a big-endian number in bytes 20 to 23. The lower two are enough here: 480
    // is 0x01 and 0xE0, 256 + 224. The casts keep 0xE0 from turning negative where char is signed.
    // A file too short to hold a height counts as 0, which the step without a shot expects.
    if (png.size() < 24) return 0;
    return (static_cast<uint8_t>(png[22]) << 8) | static_cast<uint8_t>(png[23]);
  };
  // The steps build on each other and must keep their order. The second gives no options, so its
  // height of 200 comes from the cga kept by the first. The fourth shows vga at 480 but leaves ega
  // in the file. A stderrText of nullptr means the messages are not compared.
  const struct Step {
    const char* options;
    int status, height;
    const char* settingsAfter;  // nullptr: as it was
    const char* stderrText;
  } steps[] = {
      {"--unit 20 --part 3 --display cga", 3, 200, "midi = virtual\nunit = 20\npart = 3\nchannel = 1\ndisplay = cga\n", ""},
      {"", 3, 200, nullptr, ""},
      {"--display ega", 3, 350, "midi = virtual\nunit = 20\npart = 3\nchannel = 1\ndisplay = ega\n", ""},
      {"--no-settings --display vga", 3, 480, nullptr, ""},
      {"--midi raw:/nonexistent/midi", 2, 0, nullptr, nullptr},  // the link did not open: nothing kept
  };
  std::string before;
  for (const Step& step : steps) {
    // Without this a run that takes no shot would be measured by the shot of the step before.
    std::filesystem::remove_all(dir + "/shots");
    // Read before the run, as the session may rewrite the file.
    before = fileText(file);
    EXPECT_EQ(run(step.options), step.status) << step.options << ": " << fileText(dir + "/stderr");
    EXPECT_EQ(shotHeight(), step.height) << step.options;
    EXPECT_EQ(fileText(file), step.settingsAfter ? step.settingsAfter : before) << step.options;
    if (step.stderrText) {
      EXPECT_EQ(fileText(dir + "/stderr"), step.stderrText) << step.options;
    }
  }

  // A port only the file names that cannot be opened: the message says where it came from.
  writeText(file, "midi = raw:/nonexistent/midi\n");
  // No option names the link here, so the failure is traced to the file, and the message gives its
  // path and the two options that get past it.
  EXPECT_EQ(run(""), 2);
  EXPECT_NE(fileText(dir + "/stderr").find("(the MIDI link kept in " + file + "; --midi or --no-settings chooses another)\n"),
            std::string::npos)
      << fileText(dir + "/stderr");
  // A session that could not start leaves the file as the user wrote it.
  EXPECT_EQ(fileText(file), "midi = raw:/nonexistent/midi\n");

  // A malformed line is named with its line number; the rest still applies.
  writeText(file, "unit = 21\ndisplay: cga\npart = 9\n");
  EXPECT_EQ(run(""), 3);
  EXPECT_EQ(fileText(dir + "/stderr"), "tessaline: " + file + ":2: not a key = value line, skipped\ntessaline: " + file +
                                           ":3: bad value '9' for part, skipped\n");
  // The session writes the file anew in full: unit 21 was read and stays, the malformed display
  // line is gone, and the refused part is back at its default.
  EXPECT_EQ(fileText(file), "midi = virtual\nunit = 21\npart = 1\nchannel = 1\ndisplay = vga\n");
}

// Run in one process (the test program run by hand), the second of these
// must not see the settings the first left behind.
TEST(ScratchSettingsTest, ATestLeavesSettingsBehind) {
  std::string error;
  // Writes to the path the environment gives, not to a directory of this test's own, because the
  // next test looks at that same path.
  ASSERT_TRUE(writeSettingsFile(settingsPath(), parsed({"--midi", "none"}), &error)) << error;
}

// This proves something only after the test above in the same process; gtest runs the tests of a
// suite in the order they are defined unless told to shuffle. Run alone, it merely finds that no
// file is there.
TEST(ScratchSettingsTest, TheNextTestStartsWithoutThem) { EXPECT_FALSE(std::filesystem::exists(settingsPath())); }
