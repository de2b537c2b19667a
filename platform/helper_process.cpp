#include "platform/helper_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host.h"

namespace {

constexpr uint64_t sliceMs = 100;

// Ready to read when the process ends (Linux 5.3 on); -1 where there is none.
// Called directly: the C library's own declaration is not C++-ready everywhere.
int processEndNotice(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

bool waitUntilReady(int fd, short events, uint64_t deadlineMs) {
  for (;;) {
    uint64_t now = realTimeMs();
    if (now >= deadlineMs) return false;
    pollfd watch = {fd, events, 0};
    int ready = poll(&watch, fd >= 0 ? 1 : 0, static_cast<int>(std::min(deadlineMs - now, sliceMs)));
    int pollError = ready < 0 ? errno : 0;
    host().waitEvents(0);  // where an end signal ends the program
    if (ready > 0 || fd < 0 || (ready < 0 && pollError != EINTR)) return true;  // on an error the caller's next call fails
  }
}

HelperProcess::HelperProcess(pid_t child) : pid(child), endNotice(processEndNotice(child)) {}

HelperProcess::~HelperProcess() {
  if (!reaped) {
    // A child that leads a process group of its own is stopped with the
    // processes it started.
    kill(getpgid(pid) == pid ? -pid : pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (endNotice >= 0) close(endNotice);
}

bool HelperProcess::waitForEnd(uint64_t deadlineMs, int* status) {
  for (;;) {
    pid_t ended = waitpid(pid, status, WNOHANG);
    if (ended == pid || (ended < 0 && errno != EINTR)) {
      reaped = true;
      return ended == pid;
    }
    if (!waitUntilReady(endNotice, POLLIN, deadlineMs)) return false;
  }
}
