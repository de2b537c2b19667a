#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/dos_files.h"
#include "platform/helper_process.h"
#include "platform/host.h"

extern char** environ;

namespace {

enum SpoolerAnswer { jobTaken, jobRefused, noAnswer };

// The pipe to the spooler's input, closed however the print ends.
struct PipeToSpooler {
  int fd;
  ~PipeToSpooler() {
    if (fd >= 0) close(fd);
  }
};

// A spooler that stops reading early must not end the editor with SIGPIPE.
struct SigpipeIgnored {
  struct sigaction previous;
  SigpipeIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &previous, nullptr); }
};

// False when the spooler stopped reading; *late when the time ran out first.
bool writeAll(int fd, const std::string& text, uint64_t deadlineMs, bool* late) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EAGAIN) {
      if (!waitUntilReady(fd, POLLOUT, deadlineMs)) {
        *late = true;
        return false;
      }
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

SpoolerAnswer sendToSpooler(const std::string& text) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return jobRefused;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  // The spooler's own messages would land on the editor's terminal.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "lp";
  char* arguments[] = {program, nullptr};
  // A group of its own, so that giving up on it stops what it started too
  // (a spooler that is a script hands the job on to other programs).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child;
  int spawned = posix_spawnp(&child, program, &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[0]);
  PipeToSpooler input{pipeEnds[1]};
  if (spawned != 0) return jobRefused;
  HelperProcess spooler(child);
  SigpipeIgnored sigpipeIgnored;
  // Written without blocking, so the bound holds for a spooler that reads nothing.
  fcntl(input.fd, F_SETFL, O_NONBLOCK);
  const uint64_t deadline = realTimeMs() + printBoundMs;
  bool late = false;
  bool written = writeAll(input.fd, text, deadline, &late);
  close(input.fd);
  input.fd = -1;
  int status = 0;
  if (late || !spooler.waitForEnd(deadline, &status)) return noAnswer;
  return written && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? jobTaken : jobRefused;
}

}  // namespace

std::string printFileNameNumbered(int number) {
  if (number <= 1) return printFileName;
  const char* extension = std::strrchr(printFileName, '.');
  return std::string(printFileName, extension) + "-" + std::to_string(number) + extension;
}

PrintOutcome printText(const std::string& text, std::string* reason, std::string* fileWritten) {
  SpoolerAnswer answer = sendToSpooler(text);
  if (answer == jobTaken) return printedToSpooler;
  if (answer == noAnswer) return printNotAnswered;
  std::string failure;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (int number = 1; number <= lastPrintFileNumber; ++number) {
    std::string name = printFileNameNumbered(number);
    if (dosFileExists(name.c_str())) continue;
    if (dosCreateFile(name.c_str(), bytes, text.size(), &failure)) {
      if (fileWritten) *fileWritten = name;
      return printedToFile;
    }
    if (!dosFileExists(name.c_str())) {  // the write failed; the name was not taken meanwhile
      if (reason) *reason = failure;
      return printFailed;
    }
  }
  if (reason) *reason = std::string(printFileName) + " to " + printFileNameNumbered(lastPrintFileNumber) + " are all taken";
  return printFailed;
}
