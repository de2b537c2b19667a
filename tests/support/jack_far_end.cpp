/*
 * Runs the far end as a child process and tracks it by pid, which is above zero only while there
 * is a child not yet reaped. Starting spawns the binary with its stdout on a pipe and waits for
 * the line "ready"; stopping signals the child and reaps it. What the child received is read back
 * from the record file, so those methods are of use once it has ended.
 */
#include "tests/support/jack_far_end.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/temp_paths.h"

extern char** environ;

namespace {

int serial = 0;

// A line from the far end's stdout within ms milliseconds, or "".
std::string readLine(int fd, unsigned ms) {
  std::string line;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready = {fd, POLLIN, 0};
    // The cast drops fractions, so 0.4 ms left counts as 0; the added one makes poll wait rather
    // than spin.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    char c;
    if (read(fd, &c, 1) != 1) break;
    if (c == '\n') return line;
    line += c;
  }
  return line;
}

}  // namespace

// Inside a test the files go with the test's (kept when it failed); a benchmark
// has no test to take them, so the far end removes what it recorded itself.
void JackFarEnd::removeFilesOutsideATest() {
  if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) return;
  std::error_code ignored;
  if (!recordPath.empty()) std::filesystem::remove(recordPath, ignored);
  if (!times.empty()) std::filesystem::remove(times, ignored);
}

JackFarEnd::~JackFarEnd() {
  stop();
  removeFilesOutsideATest();
}

bool JackFarEnd::start(const std::string& binary, const std::string& name, const std::vector<std::string>& options) {
  // startAs raises serial itself, so serial + 1 gives the name the same number as the files: the
  // first far end of process 1234 ends in "1234-1" and records into far-end-1.txt.
  return startAs(binary, name + " " + std::to_string(getpid()) + "-" + std::to_string(serial + 1), options);
}

bool JackFarEnd::startAs(const std::string& binary, const std::string& clientName, const std::vector<std::string>& options) {
  stop();
  // Must come before the two paths are replaced, or the previous run's files could no longer be
  // found.
  removeFilesOutsideATest();
  client = clientName;
  ++serial;
  recordPath = testTempPath("far-end-" + std::to_string(serial) + ".txt");
  times = testTempPath("far-end-" + std::to_string(serial) + ".times");
  std::vector<std::string> args = {binary, client, "--record", recordPath, "--times", times};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // The pointers lead into args, which must not change until the spawn is done.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) {
    reason = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, a child that dies early ends the pipe, and readLine
  // returns before its five seconds are up.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    // A failed spawn leaves pid unspecified; -1 keeps stop from signalling some other process.
    pid = -1;
    reason = "cannot start " + binary;
    return false;
  }
  std::string line = readLine(out[0], 5000);
  close(out[0]);
  if (line == "ready") return true;
  // A child that quits by itself gets time to do so, so that the message reports its own status
  // and not that of a SIGTERM.
  waitForExit(2000);
  stop();
  reason = "the JACK far end did not come up (is a JACK server running? The tests start one: bash scripts/test.sh, "
           "or bash scripts/with-jack-server.sh ctest ...); its exit status: " + std::to_string(status);
  return false;
}

bool JackFarEnd::waitForExit(unsigned ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (pid > 0) {
    int wstatus = 0;
    if (waitpid(pid, &wstatus, WNOHANG) == pid) {
      // A death by signal is coded as shells do it: SIGTERM, 15, gives 143.
      status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
      pid = -1;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void JackFarEnd::stop() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!waitForExit(5000)) {
    kill(pid, SIGKILL);
    waitForExit(5000);
  }
}

std::vector<std::string> JackFarEnd::record() const {
  std::ifstream file(recordPath);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> JackFarEnd::receivedMessages() const {
  std::vector<std::string> messages;
  for (const std::string& line : record())
    if (line.rfind("part ", 0) != 0) messages.push_back(line);
  return messages;
}

std::vector<uint8_t> JackFarEnd::part(int number) const {
  // The colon keeps part 1 from matching "part 12:".
  std::string label = "part " + std::to_string(number) + ":";
  std::vector<uint8_t> bytes;
  for (const std::string& line : record()) {
    if (line.rfind(label, 0) != 0) continue;
    std::istringstream hex(line.substr(label.size()));
    for (unsigned value; hex >> std::hex >> value;) bytes.push_back(static_cast<uint8_t>(value));
  }
  return bytes;
}
