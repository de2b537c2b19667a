#include "host/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "host/host_exit.h"
#include "platform/host.h"
#include "platform/keyboard.h"

namespace {

constexpr int signalStatusBase = 128;

// What the signal handler touches, kept apart from the session's own state:
// the first end signal to come, a lock-free atomic as a handler may only
// touch, and the pipe it writes to, made once for the process by
// catchEndSignals() and never closed (the handler may run at any time).
struct EndSignalNotes {
  std::atomic<int> first{0};
  int wakePipe[2] = {-1, -1};
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");
EndSignalNotes endSignals;

// How far a session's end has come: resetSessionEnd() starts it afresh.
struct SessionEnding {
  int closes = 0;             // the window's closes
  bool endingAtOnce = false;  // the end at once has begun: nothing throws again
};
SessionEnding ending;

void noteSignal(int number) {
  int savedErrno = errno;
  int none = 0;
  endSignals.first.compare_exchange_strong(none, number);
  char byte = 0;
  ssize_t ignored = write(endSignals.wakePipe[1], &byte, 1);
  (void)ignored;
  errno = savedErrno;
}

// A handler may not wake the host itself (the wake takes a lock), so this
// thread does it for the handler.
void wakeOnSignals() {
  char byte;
  for (;;) {
    ssize_t got = read(endSignals.wakePipe[0], &byte, 1);
    if (got == 1) host().wake();
    else if (got == 0 || errno != EINTR) return;
  }
}

void endAtOnce(int status) {
  if (ending.endingAtOnce) return;
  ending.endingAtOnce = true;
  throw HostExit{status, true};
}

}  // namespace

void catchEndSignals() {
  if (endSignals.wakePipe[0] >= 0 || pipe2(endSignals.wakePipe, O_CLOEXEC) != 0) return;
  fcntl(endSignals.wakePipe[1], F_SETFL, O_NONBLOCK);  // a handler never blocks, however many signals come
  std::thread(wakeOnSignals).detach();
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // the program's own calls go on; it notices at its next wait
  // A signal the program was started ignoring stays ignored (nohup, a
  // background job of a script): whoever started it asked for that.
  for (int number : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

void endIfSignalled() {
  if (int number = endSignals.first.load()) endAtOnce(signalStatusBase + number);
}

void windowClosed() {
  if (++ending.closes > 1) endAtOnce(0);
  requestEnd();
}

void resetSessionEnd() {
  endSignals.first = 0;
  ending = SessionEnding{};
}
