// The whole program, headless, with the simulated D-10 and the MIDI log:
// the title, the source browser's D-10 entry, then Get and a note run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_paths.h"

namespace {

std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(file, line);) out.push_back(line);
  return out;
}

TEST(HeadlessProcess, GetAndANoteRunReachTheLog) {
  std::string dir = testTempPath("");
  std::string keys = dir + "process-keys.txt", log = dir + "process-midi.log";
  // Waits keep the keys apart: a key waiting when a run starts would stop it.
  std::ofstream(keys) << "wait:2000 Enter wait:500 Alt-G PgUp wait:9000 Alt-E wait:100 Esc\n";
  std::string command = std::string(TESSALINE_BINARY) + " --headless --keys " + keys + " --shots " + dir +
                        " --midi-log " + log + " > /dev/null 2>&1";
  std::system(command.c_str());
  std::vector<std::string> lines = fileLines(log);
  int requests = 0, replies = 0, notes = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    requests += lines[i] == "out F0 41 10 16 11 04 00 00 00 01 76 05 F7";
    replies += lines[i].rfind("in F0 41 10 16 12 04 00 00 ", 0) == 0 && lines[i].size() == 2 + 256 * 3;
    if (lines[i].rfind("out 90 ", 0) == 0) {
      ++notes;
      EXPECT_TRUE(i >= 2 && lines[i - 2] == "cmd FF" && lines[i - 1] == "cmd 3F") << i;
    }
  }
  EXPECT_EQ(requests, 2);  // the browser's D-10 entry, then Alt-G
  EXPECT_EQ(replies, 2);
  EXPECT_EQ(notes, 122);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "cmd FF");  // the shut-down
  EXPECT_EQ(lines.back(), "cmd 89");
}

}  // namespace
