// The MIDI log into a FIFO never holds the editor up: what a slow reader has
// not taken waits, in whole lines, up to a bound past which lines are left
// out and said; a reader that goes away ends the log, not the program.
#include "platform/midi_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_paths.h"

namespace {

class MidiLogFifoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = testTempPath("midi-log.fifo");
    unlink(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    ASSERT_TRUE(openMidiLog(path, &error)) << error;
  }
  void TearDown() override {
    closeMidiLog();
    if (reader >= 0) close(reader);
    unlink(path.c_str());
  }
  // Whatever the FIFO holds now.
  std::string drain() {
    std::string taken;
    char buffer[65536];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) taken.append(buffer, static_cast<std::size_t>(n));
    return taken;
  }
  std::string path;
  int reader = -1;
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Two megabytes of lines while nothing reads, more than the pipe and the
// log's own bound hold: every line returns at once. Read afterwards, the log
// holds whole lines, says how many it left out where it left them out, and
// goes on.
TEST_F(MidiLogFifoTest, AReaderThatDoesNotReadHoldsNothingUp) {
  const long flood = 300000;  // "cmd FF", 7 bytes a line
  for (long i = 0; i < flood; ++i) logMidiCommand(0xFF);
  std::string taken;
  const int later = 400;  // each writes what waits as far as the pipe takes it
  for (int i = 0; i < later; ++i) {
    taken += drain();
    logMidiCommand(0x3F);
  }
  taken += drain();
  ASSERT_FALSE(taken.empty());
  ASSERT_EQ(taken.back(), '\n');
  std::vector<std::string> lines = linesOf(taken);
  long kept = 0;
  std::size_t at = 0;
  while (at < lines.size() && lines[at] == "cmd FF") ++kept, ++at;
  ASSERT_LT(at, lines.size());
  long leftOut = 0;
  char tail[64] = "";
  ASSERT_EQ(std::sscanf(lines[at].c_str(), "# %ld lines left out: %63[^\n]", &leftOut, tail), 2) << lines[at];
  EXPECT_STREQ(tail, "the log's reader fell behind");
  EXPECT_GT(leftOut, 0);
  EXPECT_EQ(kept + leftOut, flood);
  EXPECT_EQ(lines.size() - at - 1, std::size_t(later));
  for (std::size_t i = at + 1; i < lines.size(); ++i) ASSERT_EQ(lines[i], "cmd 3F") << i;
}

// Without the held-back SIGPIPE the first write after the reader went would
// end this test program.
TEST_F(MidiLogFifoTest, AReaderThatGoesAwayEndsTheLogNotTheProgram) {
  logMidiCommand(0xFF);
  EXPECT_EQ(drain(), "cmd FF\n");
  close(reader);
  reader = -1;
  ::testing::internal::CaptureStderr();
  logMidiCommand(0x3F);
  logMidiCommand(0x3F);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tessaline: the MIDI log ends here: Broken pipe\n");
}

// Where a log may go: an ordinary file, a terminal or /dev/null (written
// without waiting, like the FIFO); not a directory.
TEST(MidiLogTest, ALogGoesToAFileOrACharacterDeviceOnly) {
  const std::string file = testTempPath("midi-log-kinds.log"), folder = testTempPath("midi-log-folder");
  mkdir(folder.c_str(), 0700);
  struct Case {
    std::string path;
    const char* refusal;  // nullptr: opened
  } cases[] = {
      {file, nullptr},
      {"/dev/null", nullptr},
      {folder, "Not an ordinary file, a FIFO or a character device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(openMidiLog(c.path, &error), c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_EQ(error, "cannot write the MIDI log " + c.path + ": " + c.refusal);
    }
    logMidiCommand(0xFF);
    closeMidiLog();
  }
  std::ifstream written(file);
  std::string line;
  EXPECT_TRUE(std::getline(written, line));
  EXPECT_EQ(line, "cmd FF");
  unlink(file.c_str());
  rmdir(folder.c_str());
}

}  // namespace
