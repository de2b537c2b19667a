// A long random session of the real program, headless, against the noisy
// simulated instrument, in a scratch directory holding a few voice files:
// a seeded generator types every key the README lists, values, names and
// every Alt command, and reaches the Save, Load, Init and Copy boxes often.
// It must end normally within its time-out, touch no file outside the
// scratch directory, and leave only whole voice files there (256 bytes, a
// checksum that adds up, F7 at the end).
//
// TESSALINE_SOAK_KEYS, TESSALINE_SOAK_SEED and TESSALINE_SOAK_DISPLAY change
// the length, the seed and the display adapter (scripts/soak.sh uses them).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "voice/voice_map.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

long setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

Bytes readBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A voice file as the instrument would send it, with the header given.
Bytes voiceFile(uint8_t device, uint8_t addressMiddle, uint8_t addressLow) {
  const uint8_t header[8] = {0xF0, 0x41, device, 0x16, 0x12, 0x04, addressMiddle, addressLow};
  Bytes image(256);
  std::copy(header, header + 8, image.begin());
  std::copy(simulatedStartTone, simulatedStartTone + toneDataSize, image.begin() + 8);
  unsigned sum = 0;
  for (int i = 5; i < 254; ++i) sum += image[i];
  image[254] = static_cast<uint8_t>((128 - sum % 128) % 128);
  image[255] = 0xF7;
  return image;
}

bool isWholeVoiceFile(const Bytes& file) {
  if (file.size() != 256 || file[0] != 0xF0 || file[1] != 0x41 || file[3] != 0x16 || file[4] != 0x12 || file[255] != 0xF7)
    return false;
  unsigned sum = 0;
  for (int i = 5; i <= 254; ++i) sum += file[i];
  return sum % 128 == 0;
}

// The key script of a random session. It follows where the program is
// (which page, which box), so that Esc leaves a page but never the program
// before the end, and every box is answered the way it asks.
class SessionScript {
 public:
  SessionScript(unsigned seed, std::set<std::string> voiceNames) : random(seed), files(std::move(voiceNames)) {}

  std::string build(int keyCount, const std::vector<std::string>& mustOverwrite) {
    add("wait:2000");  // the title's pause, then the source browser
    browse();
    while (keys < keyCount) step();
    for (const std::string& name : mustOverwrite) {
      add("Alt-S");
      nameInSaveBox(name);
    }
    leavePage();
    add("shot:end");   // only reached when every key before it was read
    add("Alt-E");      // the end: the Save box
    if (chance(50)) {
      nameInSaveBox(newName());
    } else {
      add("Esc");      // leaves without saving; with unsaved changes after Y
      add("\"y\"");    // (unread when the voice had none)
    }
    return text;
  }

 private:
  enum Page { overview, partialPage, commonPage };
  std::mt19937 random;
  std::set<std::string> files;  // base names of the voice files in the directory
  std::string text;
  int keys = 0;
  int names = 0;
  Page page = overview;

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  bool chance(int percent) { return pick(100) < percent; }
  template <typename T, std::size_t N>
  const T& oneOf(const T (&items)[N]) { return items[pick(N)]; }

  void add(const std::string& token, int keyCount = 1) {
    text += token;
    text += pick(12) == 0 ? '\n' : ' ';
    if (token.rfind("wait:", 0) != 0 && token.rfind("shot:", 0) != 0) keys += keyCount;
  }
  // Printable text as one token of plain keys.
  void type(const std::string& s) {
    std::string quoted = "\"";
    for (char c : s) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    add(quoted + "\"", static_cast<int>(s.size()));
  }

  std::string newName() { return "SOAK" + std::to_string(++names % 10000); }

  void step() {
    int what = pick(100);
    if (what < 30) pageVisit();
    else if (what < 40) save(chance(50) && !files.empty() ? existingName() : newName());
    else if (what < 50) load();
    else if (what < 58) initialize();
    else if (what < 66) copyOrRestore();
    else if (what < 70) toneMemory();
    else command();
  }

  // A page, then moves, steps, typed values and commands on it.
  void pageVisit() {
    int target = pick(5);
    add("F" + std::to_string(target + 1));
    page = target < 4 ? partialPage : commonPage;
    for (int n = 1 + pick(20); n > 0; --n) {
      int what = pick(100);
      if (what < 40) add(oneOf({"Up", "Down", "Left", "Right"}));
      else if (what < 55) stepValue();
      else if (what < 85) typedValue();
      else command();
    }
    if (chance(50)) leavePage();
  }

  // + = and _ step the value on a partial page; on the common page they
  // start typed entry like any character, which Enter ends.
  void stepValue() {
    add(oneOf({"\"+\"", "\"=\"", "\"_\""}));
    if (page == commonPage) add("Enter");
  }

  void leavePage() {
    if (page == overview) return;
    add("Esc");
    page = overview;
  }

  // A value typed on a page: it starts with a character that is no command
  // and ends on Enter. Backspace may empty the line, which gives the rest to
  // the key loop: so no Esc and no Space among the characters.
  void typedValue() {
    const char* values[] = {"0", "1", "7", "12", "50", "100", "127", "128", "255", "-7", "-12", "-50", "-51",
                            "C1", "C#4", "A1", "G9", "C9", "<A1", ">C7", "<C#3", ">X", "x", "99999999999", "1.5",
                            "Hello", "Tone~{}", "-", "<", "abcdefghijk"};
    std::string value = oneOf(values);
    if (page == overview) {
      type(value);  // ignored on the overview
      add("Enter");
      return;
    }
    type(value);
    if (chance(20)) {
      for (int n = pick(4); n > 0; --n) add("Backspace");
      type(oneOf(values));
    }
    if (chance(10)) add(oneOf({"Up", "F3", "Alt-G"}));  // extended keys are two characters of the line
    add("Enter");
  }

  void command() {
    int what = pick(100);
    if (what < 15) add("Space");
    else if (what < 25) noteRun();
    else if (what < 40) add("Alt-F" + std::to_string(1 + pick(4)));
    else if (what < 55) add("Alt-G");
    else if (what < 70) add("Alt-R");
    else if (what < 78) add("Alt-M");
    else if (what < 84) add("Alt-P");
    else if (what < 88) add(oneOf({"Alt-Z", "Ctrl-Z", "Alt-Y", "Ctrl-Y"}));  // undo, redo
    else if (what < 90) add("Alt-A");  // compare; the next key brings the voice back and acts as usual
    else if (what < 92) differences();
    else add(oneOf({"Home", "End", "Tab", "Ins", "Del", "F6", "F10", "Shift-F1", "Ctrl-F2", "Alt-F9"}));  // keys that do nothing
  }

  // The list of differences from the snapshot: paged, then Esc returns to the page.
  void differences() {
    add("Alt-D");
    for (int n = pick(4); n > 0; --n) add(oneOf({"PgDn", "PgUp", "Down", "\"x\""}));
    add("Esc");
  }

  // A note run stops at the next key and swallows it: that key is one that
  // does nothing where it is not swallowed either.
  void noteRun() {
    add(chance(50) ? "PgUp" : "PgDn");
    add(oneOf({"wait:0", "wait:300", "wait:9000"}));
    add("Home");
  }

  std::string existingName() {
    auto it = files.begin();
    std::advance(it, pick(static_cast<int>(files.size())));
    return *it;
  }

  void save(const std::string& name) {
    add("Alt-S");
    if (chance(10)) {  // Esc leaves Alt-S's box, the voice unsaved
      type(name.substr(0, 3));
      add("Esc");
      return;
    }
    nameInSaveBox(name);
  }

  // Answers the Save box until a file is written: refused names first at
  // times, then the name; an existing file is replaced after Y, or after N
  // another new name is given.
  void nameInSaveBox(const std::string& name) {
    if (chance(15)) {
      type(oneOf({"..", "a/b", "c\\d", "."}));
      add("Enter");
    }
    if (chance(10)) {
      type("xy");
      add("Backspace");
      add("Backspace");
    }
    bool existing = files.count(name) > 0;
    type(name);
    add("Enter");
    if (existing) {
      if (chance(25)) {
        add(oneOf({"\"x\"", "Enter", "Up"}));  // no answer
        add("\"n\"");
        std::string other = newName();
        type(other);
        add("Enter");
        files.insert(other);
        return;
      }
      add(oneOf({"\"y\"", "\"Y\""}));
    }
    files.insert(name);
  }

  // The source browser, here or at the start: a walk, then a choice or Esc.
  void browse() {
    for (int n = pick(8); n > 0; --n) add(oneOf({"Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "\"q\""}));
    add(oneOf({"Enter", "Space", "Esc"}));
  }

  void load() {
    add("Alt-L");
    browse();
  }

  // A boxed menu: moves, then Space takes the item or Esc leaves.
  bool menu(int moves) {
    for (int n = pick(moves); n > 0; --n) add(oneOf({"Up", "Down", "Up", "Down", "Enter", "\"a\""}));
    if (chance(15)) {
      add("Esc");
      return false;
    }
    add("Space");
    return true;
  }

  void initialize() {
    add("Alt-I");
    menu(6);
  }

  // The tone memory screen. While it talks to the instrument it takes every
  // Esc typed ahead as "stop", and the script's keys run behind the editor's
  // own time (commands take time, the script's clock stands still), so keys
  // far ahead would be typed ahead. An hour's wait lets the screen finish
  // first (the virtual clock jumps there at the next key wait). The screen is
  // opened from a page, and left with Esc Esc and a function key, which give
  // that page whether or not the first Esc was taken as "stop"; or with
  // Enter, which takes the tone and returns to the page.
  void toneMemory() {
    int target = pick(5);
    std::string pageKey = "F" + std::to_string(target + 1);
    add(pageKey);
    add("Alt-B");
    add("wait:3600000");
    for (int n = pick(6); n > 0; --n) add(oneOf({"Up", "Down", "Left", "Right"}));
    if (chance(30)) {
      add("\"w\"");
      add(oneOf({"\"y\"", "\"n\""}));
      add("wait:3600000");
    }
    if (chance(5)) {
      add("\"d\"");
      add(oneOf({"\"y\"", "\"n\""}));
      add("wait:3600000");
    }
    if (chance(40)) {
      add("Enter");
    } else {
      add("Esc");
      add("Esc");
      add(pageKey);
    }
    page = target < 4 ? partialPage : commonPage;
  }

  void copyOrRestore() {
    add("Alt-C");
    if (menu(10) && menu(6)) menu(5);
  }
};

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    watched = fs::path(::testing::TempDir()) / ("soak_" + std::to_string(getpid()));
    fs::remove_all(watched);
    scratch = watched / "scratch";
    home = watched / "home";
    fs::create_directories(scratch);
    fs::create_directories(home);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(watched);
  }
  fs::path watched, scratch, home;
};

TEST_F(SoakTest, ARandomSessionEndsNormallyAndLeavesOnlyWholeVoiceFiles) {
  long keyCount = setting("TESSALINE_SOAK_KEYS", 20000);
  unsigned seed = static_cast<unsigned>(setting("TESSALINE_SOAK_SEED", 1));
  const char* display = std::getenv("TESSALINE_SOAK_DISPLAY");
  SCOPED_TRACE("seed " + std::to_string(seed));

  // Whole voices with headers of their own; a short file and one with a stale
  // checksum, both saved over before the end.
  // They are kept in start/ too, so that a failed session can be run again.
  fs::path start = watched / "start";
  fs::create_directories(start);
  writeBytes(start / "BRASS.p01", voiceFile(0x10, 0x00, 0x00));
  writeBytes(start / "PART2.p01", voiceFile(0x13, 0x01, 0x76));
  writeBytes(start / "lower.P01", voiceFile(0x1F, 0x0D, 0x3A));
  Bytes stale = voiceFile(0x10, 0x00, 0x00);
  stale[40] ^= 0x11;
  writeBytes(start / "STALE.p01", stale);
  writeBytes(start / "SHORT.p01", Bytes(stale.begin(), stale.begin() + 100));
  fs::copy(start, scratch);

  SessionScript session(seed, {"BRASS", "PART2", "STALE", "SHORT"});
  std::ofstream(watched / "keys") << session.build(static_cast<int>(keyCount), {"STALE", "SHORT"});

  // No print spooler on the search path: a listing goes to a file here. A
  // hang is ended by the time-out, far above what the keys take.
  long timeoutSeconds = 60 + keyCount / 100;
  std::string command = "cd " + scratch.string() + " && HOME=" + home.string() + " TMPDIR=" + home.string() +
                        " PATH=/nonexistent /usr/bin/timeout -s KILL " + std::to_string(timeoutSeconds) + " " +
                        TESSALINE_BINARY +
                        " --headless --keys ../keys --shots ../shots --midi virtual:noisy" +
                        (display ? std::string(" --display ") + display : std::string()) + " >../stdout 2>../stderr";
  int status = std::system(command.c_str());
  std::string errors;
  {
    std::ifstream file(watched / "stderr");
    errors.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  ASSERT_TRUE(WIFEXITED(status)) << "killed (a hang or a crash); stderr:\n" << errors;
  EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
  EXPECT_TRUE(fs::exists(watched / "shots/end.png")) << "the session ended before its last key";
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;

  // Nothing beside the scratch directory and what the test itself made.
  std::set<std::string> around;
  for (const fs::directory_entry& entry : fs::directory_iterator(watched)) around.insert(entry.path().filename());
  EXPECT_EQ(around, (std::set<std::string>{"home", "keys", "scratch", "shots", "start", "stderr", "stdout"}));
  EXPECT_TRUE(fs::is_empty(home));

  int voices = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) {
    std::string name = entry.path().filename();
    SCOPED_TRACE(name);
    if (std::regex_match(name, std::regex("tessaline-print(-[0-9]+)?\\.txt"))) continue;  // printouts, each its own
    EXPECT_TRUE(entry.is_regular_file());
    std::string extension = entry.path().extension();
    if (extension == ".syx") {  // a record of the patch, rhythm setup or parts page (Alt-S there): whole data sets
      std::vector<uint8_t> bytes = readBytes(entry.path());
      EXPECT_TRUE(!bytes.empty() && bytes.front() == 0xF0 && bytes.back() == 0xF7);
      continue;
    }
    ASSERT_TRUE(extension == ".p01" || extension == ".P01") << "not a voice file (a temporary left behind?)";
    EXPECT_TRUE(isWholeVoiceFile(readBytes(entry.path())));
    ++voices;
  }
  EXPECT_GE(voices, 6);  // the five, and the one saved at the end at least
}

}  // namespace
