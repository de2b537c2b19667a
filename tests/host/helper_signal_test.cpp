// The real program waiting for a helper process (the print spooler, the
// reader of a Standard MIDI File) still ends within a second of an end
// signal, with 128 + its number, and leaves no helper behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A Standard MIDI File of one 4 MB system-exclusive message, which keeps the
// reader busy for a while: long enough to catch it at work and stop it.
void writeLongMidiFile(const fs::path& path) {
  const uint32_t length = 4 * 1024 * 1024 - 256;
  std::string track = {'\x00', '\xF0'};
  for (int shift = 21; shift > 0; shift -= 7) track += static_cast<char>(0x80 | ((length >> shift) & 0x7F));
  track += static_cast<char>(length & 0x7F);
  track += std::string(length - 1, '\x41') + "\xF7" + std::string("\x00\xFF\x2F\x00", 4);
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  std::ofstream(path, std::ios::binary) << "MThd" << be32(6) << std::string("\x00\x00\x00\x01\x00\x60", 6) << "MTrk"
                                        << be32(static_cast<uint32_t>(track.size())) << track;
}

// The first child process of pid, once it has one; 0 when none came in time.
pid_t firstChild(pid_t pid) {
  const std::string list = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
  for (Clock::time_point start = Clock::now(); Clock::now() - start < std::chrono::seconds(20);) {
    std::ifstream children(list);
    pid_t child = 0;
    if (children >> child && child > 0) return child;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

pid_t startProgram(const fs::path& dir, const std::string& options) {
  pid_t child = fork();
  if (child != 0) return child;
  int err = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (chdir(dir.c_str()) != 0 || err < 0 || dup2(err, 2) < 0) _exit(120);
  setenv("PATH", (dir / "bin").c_str(), 1);  // the spooler is ours
  std::string command = std::string("exec ") + TESSALINE_BINARY + " --headless --keys keys --shots shots " + options;
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
  _exit(121);
}

TEST(HelperSignalTest, AnEndSignalEndsTheWaitForAHelperWithinASecond) {
  const std::string forEver = " wait:600000 shot:never\n";
  // The reader is held where it is, so the program is surely still waiting
  // for it. The spooler is not: until it has started, starting it holds the
  // program too, so the spooler says when it has.
  struct Case {
    const char* where;
    std::string keys, options;
    int signal;
    bool heldAtWork;
  } cases[] = {
      {"Alt-P with a spooler that takes its time", "wait:100 Esc Alt-P" + forEver, "", SIGTERM, false},
      {"a bank file of the tone memory screen being read", "wait:100 Esc Alt-B wait:7000 \"l\" Enter" + forEver, "",
       SIGINT, true},
      {"the simulated instrument's bank file being read", "Esc" + forEver, "--instrument-bank long.mid", SIGHUP, true},
  };
  long slowestMs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    fs::path dir = freshTestDirectory("helper-signal");
    fs::create_directories(dir / "bin");
    std::ofstream(dir / "bin/lp") << "#!/bin/sh\n: > lp-started\nexec /bin/sleep 600\n";
    fs::permissions(dir / "bin/lp", fs::perms::owner_all);
    writeLongMidiFile(dir / "long.mid");
    std::ofstream(dir / "keys") << c.keys;

    pid_t program = startProgram(dir, c.options);
    ASSERT_GT(program, 0);
    pid_t helper = firstChild(program);
    if (helper > 0 && c.heldAtWork) kill(helper, SIGSTOP);
    for (Clock::time_point start = Clock::now();
         !c.heldAtWork && !fs::exists(dir / "lp-started") && Clock::now() - start < std::chrono::seconds(20);)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(program, c.signal);
    const Clock::time_point signalled = Clock::now();
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(program, &status, WNOHANG)) == 0 && Clock::now() - signalled < std::chrono::seconds(1))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (ended == 0) {
      kill(program, SIGKILL);
      waitpid(program, &status, 0);
      if (helper > 0) kill(helper, SIGKILL);
      ADD_FAILURE() << "still running a second after the signal";
      continue;
    }
    slowestMs = std::max<long>(slowestMs, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - signalled).count());
    ASSERT_GT(helper, 0) << "no helper was started: " << fileText((dir / "stderr").string());
    ASSERT_TRUE(WIFEXITED(status)) << fileText((dir / "stderr").string());
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << fileText((dir / "stderr").string());
    EXPECT_EQ(fileText((dir / "stderr").string()), "");
    errno = 0;
    EXPECT_EQ(kill(helper, 0), -1) << "the helper is left running";
    EXPECT_EQ(errno, ESRCH);
  }
  RecordProperty("slowest_end_ms", std::to_string(slowestMs));
}

}  // namespace
