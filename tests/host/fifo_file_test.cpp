// The real program where a file it reads is a FIFO: refused at once with its
// reason, never waited on (a FIFO nobody writes to holds a read for ever).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_image.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program still running after this is taken to hang on the FIFO.
constexpr int hangSeconds = 20;

void writeVoice(const std::string& path) {
  std::string voice(voiceImageSize, '\0');
  std::ofstream(path, std::ios::binary) << voice;
}

int runIn(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && timeout -s KILL " + std::to_string(hangSeconds) + " " + TESSALINE_BINARY +
                        " " + arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FifoFileTest, AFifoNamedOnTheCommandLineIsRefusedAtOnce) {
  std::string dir = freshTestDirectory("fifo-command-line");
  for (const char* name : {"keys.fifo", "x.p01", "bank.syx", "bank.mid", "log.fifo"})
    ASSERT_EQ(mkfifo((dir + "/" + name).c_str(), 0600), 0);
  writeVoice(dir + "/good.p01");
  std::ofstream(dir + "/keys") << "Esc\n";
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"--headless --keys keys.fifo", 2, "tessaline: cannot read keys.fifo: Not an ordinary file\n"},
      {"--headless --keys keys --instrument-voice x.p01", 1, "tessaline: cannot read x.p01: Not an ordinary file\n"},
      {"--headless --keys keys --instrument-bank bank.syx", 1,
       "tessaline: cannot use bank.syx as a bank: Not an ordinary file\n"},
      {"--headless --keys keys --instrument-bank bank.mid", 1,
       "tessaline: cannot use bank.mid as a bank: Not an ordinary file\n"},
      // The MIDI log is written: a FIFO nobody reads would hold the first
      // message for ever.
      {"--headless --keys keys --midi-log log.fifo", 2,
       "tessaline: cannot write the MIDI log log.fifo: Nothing reads the FIFO\n"},
      {"--backup b.syx --midi-log log.fifo", 2, "tessaline: cannot write the MIDI log log.fifo: Nothing reads the FIFO\n"},
      {"--headless --keys keys --midi-log .", 2,
       "tessaline: cannot write the MIDI log .: Not an ordinary file, a FIFO or a character device\n"},
      // The other cards are still written.
      {"--cards cards x.p01 good.p01", 1,
       "tessaline: cannot read x.p01: Not an ordinary file\ntessaline: 1 of 2 cards written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(runIn(dir, c.arguments), c.status);
    EXPECT_EQ(fileText(dir + "/stderr"), c.message);
  }
  EXPECT_TRUE(fs::exists(dir + "/cards/good.png"));
}

// The browser lists an ordinary file; it is a FIFO by the time Enter takes
// it. The voice stays as it was and the session goes on.
TEST(FifoFileTest, AVoiceFileReplacedByAFifoBeforeItIsTakenIsNotWaitedOn) {
  std::string dir = freshTestDirectory("fifo-browser");
  writeVoice(dir + "/x.p01");
  // On a host port (one that never answers) the script keeps real time, so
  // the file can be swapped between the listing and the Enter.
  std::ofstream(dir + "/keys") << "wait:1600 Right shot:listed wait:2000 Enter wait:500 shot:after\n";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    int quiet = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (quiet < 0 || dup2(quiet, 2) < 0) _exit(121);
    execl(TESSALINE_BINARY, TESSALINE_BINARY, "--headless", "--keys", "keys", "--shots", "shots", "--midi",
          "raw:/dev/null", static_cast<char*>(nullptr));
    _exit(122);
  }
  const Clock::time_point started = Clock::now();
  while (!fs::exists(dir + "/shots/listed.png") && Clock::now() - started < std::chrono::seconds(hangSeconds))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(std::remove((dir + "/x.p01").c_str()), 0);
  ASSERT_EQ(mkfifo((dir + "/x.p01").c_str(), 0600), 0);
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() - started < std::chrono::seconds(hangSeconds))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the program waits on the FIFO";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "the script runs out in the editor: " << fileText(dir + "/stderr");
  EXPECT_TRUE(fs::exists(dir + "/shots/after.png"));
}

}  // namespace
