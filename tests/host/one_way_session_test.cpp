// A session with an instrument that never answers (--midi virtual:oneway), in
// the real program: the first unanswered request is said once for what it
// means, every change still goes out, Memorize and the librarian's writes
// ask for nothing back and say they are not verified, a backup is refused
// plainly, and the memory commands end with their usual statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

int runIn(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && timeout -s KILL 120 " + std::string(TESSALINE_BINARY) + " --no-settings " +
                        arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The last row of a text shot with something on it, trailing blanks cut: the status or notice line.
std::string lastRow(const std::string& path) {
  std::istringstream text(fileText(path));
  std::string last;
  for (std::string line; std::getline(text, line);) {
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    if (!line.empty()) last = line;
  }
  return last;
}

// What the log says went out: each message's bytes as the log's hex words.
std::vector<std::vector<std::string>> messagesOut(const std::string& log) {
  std::istringstream text(log);
  std::vector<std::vector<std::string>> out;
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word != "out") continue;
    std::vector<std::string> bytes;
    while (words >> word) bytes.push_back(word);
    out.push_back(bytes);
  }
  return out;
}

TEST(OneWaySession, ChangesGoOutNothingIsReadBackAndABackupIsRefused) {
  std::string dir = freshTestDirectory("one-way");
  std::string voice(256, '\0');
  for (int i = 0; i < 256; ++i) voice[i] = char(i % 100);
  voice.replace(8, 10, "File Tone ");
  std::ofstream(dir + "/bass.p01", std::ios::binary) << voice;
  // Space takes the instrument and its Get goes unanswered; then the voice
  // file, a change, Memorize; Alt-B and W write the voice to i11; Tab to the
  // whole memory, B backs up; then quit without saving.
  std::ofstream(dir + "/keys") << "wait:1600 Space wait:2000 shot:notice wait:2000 Right Enter wait:1500 F1 \"+\" wait:300 "
                                  "Alt-M wait:3000 Alt-B wait:2000 \"w\" wait:300 \"y\" wait:1500 shot:written "
                                  "Tab wait:3000 Tab wait:3000 Tab wait:1000 \"b\" wait:1000 shot:backup "
                                  "Esc wait:200 Esc wait:200 Esc wait:200 Esc wait:200 Alt-E wait:300 Enter wait:300 \"y\"\n";
  ASSERT_EQ(runIn(dir, "--headless --keys keys --shots shots --midi virtual:oneway --midi-log midi.log"), 0)
      << fileText(dir + "/stderr");

  EXPECT_EQ(lastRow(dir + "/shots/notice.txt"), "The D-10 does not answer requests: changes are sent, nothing is read back");
  EXPECT_EQ(lastRow(dir + "/shots/written.txt"), "Sent, not verified: the instrument does not answer requests");
  EXPECT_EQ(lastRow(dir + "/shots/backup.txt"), "Not backed up: a backup needs an instrument that answers requests");

  // Requests (11h) and data sets (12h) by address and length: Get's request
  // for part 1's tone temporary area (04 00 00, 01 76 bytes), the file's
  // voice as one data set of 246 bytes, the change as one byte within it,
  // Memorize's voice with no request after it, the tone memory's request
  // (08 00 00, 02 00 00 = 64 slots of 256), i11 written with none after it.
  struct Expected {
    const char* command;
    const char* address[3];
    std::size_t length;  // the whole message
  } expected[] = {
      {"11", {"04", "00", "00"}, 13}, {"12", {"04", "00", "00"}, 256}, {"12", {"04", "00", ""}, 11},
      {"12", {"04", "00", "00"}, 256}, {"11", {"08", "00", "00"}, 13}, {"12", {"08", "00", "00"}, 256},
  };
  std::vector<std::vector<std::string>> out = messagesOut(fileText(dir + "/midi.log"));
  ASSERT_GE(out.size(), std::size(expected)) << fileText(dir + "/midi.log");
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    ASSERT_GE(out[i].size(), 8u) << i;
    EXPECT_EQ(out[i][4], e.command) << i;
    for (int digit = 0; digit < 3; ++digit)
      if (*e.address[digit]) EXPECT_EQ(out[i][5 + digit], e.address[digit]) << i << " digit " << digit;
    EXPECT_EQ(out[i].size(), e.length) << i;
  }
  // Past the tone memory: the patch and timbre memory screens ask once each;
  // the whole memory and its backup ask for nothing.
  for (std::size_t i = std::size(expected); i < out.size(); ++i) EXPECT_EQ(out[i][4], "11") << i;
  EXPECT_LE(out.size(), std::size(expected) + 2);
}

// The memory commands to an instrument that does not answer: a backup and a
// comparison cannot be had (1), a restore sends all and is not verified (1);
// with one that answers they are done (0); a wrong option is 2.
TEST(OneWaySession, TheMemoryCommandsEndWithTheirStatuses) {
  std::string dir = freshTestDirectory("one-way-commands");
  ASSERT_EQ(runIn(dir, "--backup answered.syx --midi virtual"), 0) << fileText(dir + "/stdout");
  struct Case {
    std::string arguments;
    int status;
    std::string firstLine;
  } cases[] = {
      {"--backup b.syx --midi virtual:oneway", 1, "Not backed up: a backup needs an instrument that answers requests"},
      {"--restore answered.syx --midi virtual:oneway", 1, "Sent, not verified: the instrument does not answer requests"},
      {"--compare answered.syx --midi virtual:oneway", 1, "Not compared: the D-10 does not answer requests"},
      {"--restore answered.syx --midi virtual", 0, "Nothing to restore: the simulated D-10 (no instrument) holds what the file holds"},
      {"--backup b.syx --midi virtual:one-way", 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runIn(dir, c.arguments), c.status) << c.arguments << "\n" << fileText(dir + "/stderr");
    std::string out = fileText(dir + "/stdout");
    EXPECT_EQ(out.substr(0, out.find('\n')), c.firstLine) << c.arguments;
  }
  std::ifstream backup(dir + "/b.syx");
  EXPECT_FALSE(backup.good()) << "no backup file is left from an instrument that does not answer";
}

}  // namespace
