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

// Puts the program's name in front as argv[0], so a case lists only its options. The result also
// carries which options were given, not just their values: the tests below rely on that to let an
// option beat the file and to write only chosen keys. A refused argument fails the test, but the
// settings are still returned.
HostSettings parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tessaline");
  HostSettings settings;
  std::string error;
  EXPECT_TRUE(parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), &settings, &error)) << error;
  return settings;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// read. Binary mode and the string's own length keep CRLF and NUL bytes as given. Missing
// directories are not made and a failed open goes unnoticed, so callers create the directory
// first.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The order of a directory's entries is not defined, so this suits comparisons with a single name,
// as below; several names would have to be sorted first. A directory that does not exist throws.
std::vector<std::string> filesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(SettingsReadTest, LinesAgainstTheCommandLine) {
  struct Case {
    const char* what;
    std::vector<const char*> arguments;
    const char* text;
    // The values expected once the text is applied. Where neither the text nor an option sets one,
    // the defaults show: virtual, 17, 1, 1 and vga.
    const char* midi;
    int unit, part, channel;
    const char* display;
    // Compared whole and in order, so an extra message fails too. Line numbers count from 1 and
    // include the good lines.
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
    HostSettings settings = parsed(c.arguments);
    std::vector<std::string> problems;
    // The text is applied after the command line, yet must not overwrite it: an option that was
    // given wins although its key is read later.
    applySettingsText(c.text, "S", &settings, &problems);
    EXPECT_EQ(settings.midi.link, c.midi) << c.what;
    EXPECT_EQ(settings.midi.unit, c.unit) << c.what;
    EXPECT_EQ(settings.midi.part, c.part) << c.what;
    EXPECT_EQ(settings.midi.channel, c.channel) << c.what;
    // The display is held as a driver and mode pair, so it is turned back into its name, and the
    // characters are compared rather than the pointers.
    EXPECT_STREQ(displayName(settings.graphicsDriver, settings.graphicsMode), c.display) << c.what;
    EXPECT_EQ(problems, c.problems) << c.what;
  }
}

// The model: read as --model takes it, overridden by it, written only once chosen.
TEST(SettingsReadTest, TheModelKeyIsTheModelOption) {
  // A name is stored in the model's own spelling, so mt32 is kept as MT-32. Leaving out the hyphen
  // is allowed but a space in its place is not: 'D 5' is refused, and with both lines skipped the
  // default D-10 remains.
  const struct Case {
    std::vector<const char*> arguments;
    const char* text;
    const char* model;
    std::vector<std::string> problems;
  } cases[] = {
      {{}, "model = MT-32\n", "MT-32", {}},
      {{}, "model=CM-32L\r\n", "CM-32L", {}},
      {{"--model", "D-110"}, "model = MT-32\n", "D-110", {}},
      {{}, "model = mt32\n", "MT-32", {}},  // as --model takes it
      {{}, "model = MT-33\nmodel = D 5\n", "D-10", {"S:1: bad value 'MT-33' for model, skipped", "S:2: bad value 'D 5' for model, skipped"}},
  };
  for (const Case& c : cases) {
    HostSettings settings = parsed(c.arguments);
    std::vector<std::string> problems;
    applySettingsText(c.text, "S", &settings, &problems);
    EXPECT_EQ(settings.model, c.model) << c.text;
    EXPECT_EQ(problems, c.problems) << c.text;
  }
  HostSettings read = parsed({});
  std::vector<std::string> problems;
  // Written from one set of settings and read into a fresh one, so D-5 can only have come through
  // the text.
  applySettingsText(settingsText(parsed({"--model", "D-5"})), "S", &read, &problems);
  EXPECT_EQ(read.model, "D-5");
  EXPECT_EQ(settingsText(parsed({"--model", "D-5"}), "# mine\nmodel = MT-32\n"), "# mine\nmodel = D-5\n");
  // Only the unit was chosen here, so the file's model line stays, although these settings hold
  // the default D-10.
  EXPECT_EQ(settingsText(parsed({"--unit", "18"}), "model = MT-32\n"), "model = MT-32\nunit = 18\n");
}

TEST(SettingsReadTest, WhereTheFileIs) {
  struct Case {
    // A nullptr means the variable is unset, which is a different case from one set to an empty
    // string; both lead to the directory under HOME. With neither variable the path is empty.
    const char *config, *home, *path;
  } cases[] = {
      {"/x/config", "/home/u", "/x/config/tessaline/settings"},
      {nullptr, "/home/u", "/home/u/.config/tessaline/settings"},
      {"", "/home/u", "/home/u/.config/tessaline/settings"},
      {"relative", "/home/u", "/home/u/.config/tessaline/settings"},  // not a valid base directory
      {nullptr, nullptr, ""},
  };
  // The environment belongs to the whole process and later tests call settingsPath() too, so both
  // values are put back at the end. They are copied into strings because the pointers getenv gives
  // may not outlive the setenv calls below.
  std::string keptConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(settingsPath(), c.path) << (c.config ? c.config : "(unset)");
  }
  // An XDG_CONFIG_HOME that was unset comes back as an empty string, which the third case shows is
  // treated as unset.
  setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  setenv("HOME", keptHome.c_str(), 1);
}

TEST(SettingsReadTest, AFileThatCannotBeASettingsFileIsReportedAndChangesNothing) {
  std::string dir = freshTestDirectory("read");
  // One long comment line, which would be harmless if read, so only its size can cause the
  // message.
  writeText(dir + "/long", std::string(70000, '#'));
  std::filesystem::create_directory(dir + "/directory");
  struct Case {
    // An empty problem stands for no message at all: a missing file is normal, not an error.
    std::string path, problem;
  } cases[] = {{dir + "/missing", ""},
               {dir + "/long", dir + "/long: longer than a settings file, not read"},
               {dir + "/directory", "cannot read " + dir + "/directory: Not an ordinary file"}};
  for (const Case& c : cases) {
    HostSettings settings = parsed({});
    std::vector<std::string> problems;
    readSettingsFile(c.path, &settings, &problems);
    EXPECT_EQ(problems, c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem}) << c.path;
    EXPECT_EQ(settings.midi.unit, 17);
  }
}

TEST(SettingsWriteTest, WhatIsWrittenReadsBackAsTheSame) {
  // Every value in the second case differs from its default, so a key lost in writing or reading
  // shows up as a mismatch. The third puts a blank and a letter outside ASCII in the link's name.
  const std::vector<const char*> cases[] = {
      {},
      {"--midi", "virtual:protected", "--unit", "32", "--part", "8", "--channel", "16", "--display", "hercules"},
      {"--midi", "jack:Fern Gerät", "--display", "ega64"},
  };
  for (const auto& arguments : cases) {
    HostSettings written = parsed(arguments);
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
  // What nobody chose is not written: a session without --midi keeps no link.
  EXPECT_EQ(settingsText(parsed({})), "");
}

// The second argument of settingsText is the file's old text. A rewritten line is put in the plain
// "key = value" form, so the blanks around "unit = 18" go, while a commented-out key is left
// alone. All lines of a key change, each with its own line ending. A value equal to the default,
// such as unit 17, is still written when it was given.
TEST(SettingsWriteTest, ARewriteChangesOnlyTheChosenKeysLines) {
  const struct Case {
    const char* what;
    std::vector<const char*> arguments;
    const char *old, *text;
  } cases[] = {
      {"nothing chosen", {"--headless", "--keys", "k"}, "# mine\nunit = 18\n", "# mine\nunit = 18\n"},
      {"comments, unknown keys and malformed lines stay",
       {"--unit", "20"},
       "# my D-10\nfoo = bar\nbogus\n  unit = 18  \n\n# unit = 30\n",
       "# my D-10\nfoo = bar\nbogus\nunit = 20\n\n# unit = 30\n"},
      {"a key with no line is added at the end", {"--midi", "jack:UM-ONE"}, "# c\nunit = 18\n", "# c\nunit = 18\nmidi = jack:UM-ONE\n"},
      {"after a last line with no newline", {"--part", "2"}, "# c", "# c\npart = 2\n"},
      {"every line of the key, CRLF kept",
       {"--channel", "9"},
       "channel=3\r\n# x\r\nchannel = 4\n",
       "channel = 9\r\n# x\r\nchannel = 9\n"},
      {"only the options given", {"--display", "cga", "--unit", "17"}, "", "unit = 17\ndisplay = cga\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(settingsText(parsed(c.arguments), c.old), c.text) << c.what;
}

TEST(SettingsReadTest, WhatATerminalWouldActOnIsWrittenEscaped) {
  const struct Case {
    std::string text, shown;
  } cases[] = {
      {"plain = text", "plain = text"},
      {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
      {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"Fern Ger\xc3\xa4t \xe2\x82\xac", "Fern Ger\xc3\xa4t \xe2\x82\xac"},  // UTF-8 letters stay
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},                                  // a C1 control (CSI)
      {"\xff\xc3", "\\xff\\xc3"},                                           // not UTF-8, cut short
  };
  for (const Case& c : cases) EXPECT_EQ(terminalSafe(c.text), c.shown);
  HostSettings settings = parsed({});
  std::vector<std::string> problems;
  // An array rather than a pointer, so that sizeof counts past the NUL in the middle; the 1 taken
  // off below is the closing NUL. A string built from the pointer alone would end at "col".
  const char text[] = "unit = \x1b[31m\ncol\0our = 1\n";
  applySettingsText(std::string(text, sizeof text - 1), "S", &settings, &problems);
  EXPECT_EQ(problems, (std::vector<std::string>{"S:1: bad value '\\x1b[31m' for unit, skipped",
                                                "S:2: unknown setting 'col\\x00our', skipped"}));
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
  // The mask drops the file type bits that stat puts in the same field.
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);  // the file too, whatever the umask
  EXPECT_EQ(filesIn(dir + "/config/tessaline"), std::vector<std::string>{"settings"});

  // A file that holds the same text is left as it is; another text replaces it.
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // Replacing a file by renaming a new one over it gives it another inode, so an unchanged number
  // shows that nothing was replaced.
  ino_t first = status.st_ino;
  ASSERT_TRUE(writeSettingsFile(path, settings, &error));
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_ino, first);
  settings = parsed({"--part", "5"});
  ASSERT_TRUE(writeSettingsFile(path, settings, &error));
  // The new settings chose only the part; unit = 20 is carried over from the text already in the
  // file.
  EXPECT_EQ(fileText(path), "unit = 20\npart = 5\n");
  EXPECT_EQ(filesIn(dir + "/config/tessaline"), std::vector<std::string>{"settings"});

  // Failures: a file where a directory must be; a directory where the file
  // goes, which the new file cannot replace. No temporary file stays.
  writeText(dir + "/plain", "x");
  EXPECT_FALSE(writeSettingsFile(dir + "/plain/tessaline/settings", settings, &error));
  EXPECT_EQ(error, "cannot keep the settings in " + dir + "/plain/tessaline/settings: Not a directory");
  std::filesystem::create_directories(dir + "/taken/settings");
  EXPECT_FALSE(writeSettingsFile(dir + "/taken/settings", settings, &error));
  // Only the beginning is compared; the reason after the colon is left open.
  EXPECT_NE(error.find("cannot keep the settings in " + dir + "/taken/settings: "), std::string::npos) << error;
  EXPECT_EQ(filesIn(dir + "/taken"), std::vector<std::string>{"settings"});
}

// Sessions of the real program, one after the other, on one settings file.
TEST(SettingsSessionTest, OnlyWhatTheUserChoseIsKeptAndKeyScriptsNeitherReadNorWrite) {
  std::string dir = freshTestDirectory("sessions");
  std::string file = dir + "/config/tessaline/settings";
  writeText(dir + "/keys", "wait:100 shot:title\n");
  // The configuration directory is set for the child alone. The cd makes relative names such as
  // keys and mine.syx land in the test's directory, and each run overwrites the stdout and stderr
  // of the one before. A program ended by a signal gives -1, which no step expects.
  auto run = [&](const std::string& options) {
    std::string command = "cd " + dir + " && XDG_CONFIG_HOME=" + dir + "/config " + TESSALINE_BINARY + " " + options +
                          " >stdout 2>stderr";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // The title's shot shows the display adapter by its height.
  auto shotHeight = [&] {
    std::string png = fileText(dir + "/shots/title.png");
    // No picture counts as height 0, which the steps without a key script expect.
    if (png.size() < 24) return 0;
    // A PNG holds its height in bytes 20 to 23, high byte first, and the lower two are enough
    // here: 480 is 01 E0, so 1 << 8 | 224. Without the cast to unsigned, E0 could turn negative
    // and spoil the result.
    return (static_cast<uint8_t>(png[22]) << 8) | static_cast<uint8_t>(png[23]);
  };
  // Makes the file that the --compare steps read; --no-settings keeps this run from leaving a
  // settings file.
  ASSERT_EQ(run("--no-settings --midi virtual --backup mine.syx"), 0) << fileText(dir + "/stderr");
  const std::string headless = "--headless --keys keys --shots shots ", mine = "# my D-10\ncolour = red\n";
  const struct Step {
    const char* what;
    const char* before;  // the file's text first; nullptr: none
    std::string options;
    int status, height;
    const char* after;  // nullptr: as before
  } steps[] = {
      {"a key script keeps nothing", nullptr, headless + "--midi virtual --unit 20 --display cga", 3, 200, nullptr},
      {"a key script reads nothing", "# my D-10\nmidi = raw:/nonexistent/midi\ndisplay = hercules\n", headless, 3, 480, nullptr},
      {"a memory command reads the remembered link", "midi = raw:/nonexistent/midi\n", "--compare mine.syx", 2, 0, nullptr},
      {"and keeps the link given once it opened", "# my D-10\nmidi = raw:/nonexistent/midi\ncolour = red\n",
       "--midi virtual --compare mine.syx", 0, 0, "# my D-10\nmidi = virtual\ncolour = red\n"},
      {"a session without --midi keeps no link", mine.c_str(), "--compare mine.syx --unit 17", 0, 0, "# my D-10\ncolour = red\nunit = 17\n"},
      {"a link given that did not open is not kept", mine.c_str(), "--midi raw:/nonexistent/midi --compare mine.syx", 2, 0, nullptr},
      {"two files open no link", mine.c_str(), "--midi virtual --compare mine.syx mine.syx", 0, 0, nullptr},
      {"--no-settings", mine.c_str(), "--no-settings --midi virtual --compare mine.syx", 0, 0, nullptr},
  };
  for (const Step& step : steps) {
    // Each step starts from nothing: a title.png left by an earlier step would pass for this
    // one's, and an old settings file would hide that none was written.
    std::filesystem::remove_all(dir + "/shots");
    std::filesystem::remove_all(dir + "/config");
    if (step.before) {
      std::filesystem::create_directories(dir + "/config/tessaline");
      writeText(file, step.before);
    }
    EXPECT_EQ(run(step.options), step.status) << step.what << ": " << fileText(dir + "/stderr");
    EXPECT_EQ(shotHeight(), step.height) << step.what;
    // With both texts nullptr the session must not have created the file at all.
    EXPECT_EQ(std::filesystem::exists(file), step.before || step.after) << step.what;
    if (std::filesystem::exists(file)) {
      EXPECT_EQ(fileText(file), step.after ? step.after : step.before) << step.what;
    }
  }

  // A settings line with escape sequences or a NUL reaches the terminal escaped.
  const char hostile[] = "unit = \x1b]0;owned\x07\ncol\0our = 1\n";
  // The directory is still there from the last step, which had a text to start with; writeText
  // would not make it.
  writeText(file, std::string(hostile, sizeof hostile - 1));
  // Comparing two files opens no link, but the settings are read all the same. All of stderr is
  // compared below, so the two messages must be the only output there.
  run("--compare mine.syx mine.syx");
  EXPECT_EQ(fileText(dir + "/stderr"), "tessaline: " + file + ":1: bad value '\\x1b]0;owned\\x07' for unit, skipped\ntessaline: " +
                                           file + ":2: unknown setting 'col\\x00our', skipped\n");
}

// Run in one process (the test program run by hand), the second of these
// must not see the settings the first left behind.
TEST(ScratchSettingsTest, ATestLeavesSettingsBehind) {
  std::string error;
  ASSERT_TRUE(writeSettingsFile(settingsPath(), parsed({"--midi", "none"}), &error)) << error;
}

// Passes only if the path no longer leads to the file written above, so it has force only when it
// runs after that test in the same process.
TEST(ScratchSettingsTest, TheNextTestStartsWithoutThem) { EXPECT_FALSE(std::filesystem::exists(settingsPath())); }
