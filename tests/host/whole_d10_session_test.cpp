// The Whole D-10 screen in the real program, driven by a key script against
// the simulated D-10: a restore with nothing to restore says so, a backup
// says where it came from, and its Save box leaves a FIFO by the name alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

namespace fs = std::filesystem;

int runIn(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && timeout -s KILL 120 " + std::string(TESSALINE_BINARY) + " --no-settings " +
                        arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A text shot's rows, trailing blanks cut.
std::vector<std::string> rows(const std::string& path) {
  std::istringstream text(fileText(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  return lines;
}

TEST(WholeD10Session, ARestoreOfNothingAndABackupSayWhatTheyDidAndWithWhat) {
  std::string dir = freshTestDirectory("whole-d10");
  ASSERT_EQ(runIn(dir, "--backup same.syx"), 0);
  ASSERT_EQ(mkfifo((dir + "/fifo.syx").c_str(), 0600), 0);
  // Alt-B, then Tab past the patch and timbre memory; R takes the one dump
  // file there (the FIFO is not listed), Y restores it; B reads, a FIFO's
  // name is refused, another name saves.
  std::ofstream(dir + "/keys") << "wait:100 Esc Alt-B wait:7000 Tab wait:7000 Tab wait:7000 Tab wait:500 \"r\" wait:500 "
                                  "Enter wait:500 \"y\" wait:20000 shot:restored \"b\" wait:16000 \"fifo\" Enter wait:300 "
                                  "\"y\" wait:500 shot:refused \"new\" Enter wait:500 shot:saved "
                                  "Esc wait:200 Esc wait:200 Esc wait:200 Esc wait:200 Esc\n";
  ASSERT_EQ(runIn(dir, "--headless --keys keys --shots shots --midi virtual"), 0) << fileText(dir + "/stderr");

  std::vector<std::string> restored = rows(dir + "/shots/restored.txt");
  ASSERT_EQ(restored.size(), 25u);
  EXPECT_EQ(restored[23], "Nothing to restore: the simulated D-10 (no instrument) holds what the file holds");
  EXPECT_EQ(restored[14].find("   ║ Nothing to restore: the simulated D-10 (no instrument) holds"), 0u) << restored[14];
  for (const std::string& row : restored) EXPECT_EQ(row.find("verified"), std::string::npos) << row;

  std::vector<std::string> refused = rows(dir + "/shots/refused.txt");
  ASSERT_EQ(refused.size(), 25u);
  EXPECT_NE(refused[10].find("Not an ordinary file: a FIFO"), std::string::npos) << refused[10];
  EXPECT_TRUE(fs::is_fifo(dir + "/fifo.syx"));

  std::vector<std::string> saved = rows(dir + "/shots/saved.txt");
  ASSERT_EQ(saved.size(), 25u);
  EXPECT_EQ(saved[23], "Backed up to new.syx from the simulated D-10 (no instrument): 41,980 bytes");
  EXPECT_EQ(fileText(dir + "/new.syx"), fileText(dir + "/same.syx"));
}

}  // namespace
