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

std::atomic<int> endSignal{0};  // the first end signal to come
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");
int wakePipe[2] = {-1, -1};
int closes = 0;
bool endingAtOnce = false;  // the end at once has begun: nothing throws again

void noteSignal(int number) {
  int savedErrno = errno;
  int none = 0;
  endSignal.compare_exchange_strong(none, number);
  char byte = 0;
  ssize_t ignored = write(wakePipe[1], &byte, 1);
  (void)ignored;
  errno = savedErrno;
}

// A handler may not wake the host itself (the wake takes a lock), so this
// thread does it for the handler.
void wakeOnSignals() {
  char byte;
  for (;;) {
    ssize_t got = read(wakePipe[0], &byte, 1);
    if (got == 1) host().wake();
    else if (got == 0 || errno != EINTR) return;
  }
}

void endAtOnce(int status) {
  if (endingAtOnce) return;
  endingAtOnce = true;
  throw HostExit{status, true};
}

}  // namespace

void catchEndSignals() {
  if (wakePipe[0] >= 0 || pipe2(wakePipe, O_CLOEXEC) != 0) return;
  fcntl(wakePipe[1], F_SETFL, O_NONBLOCK);  // a handler never blocks, however many signals come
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
  if (int number = endSignal.load()) endAtOnce(signalStatusBase + number);
}

void windowClosed() {
  if (++closes > 1) endAtOnce(0);
  requestEnd();
}

void resetSessionEnd() {
  endSignal = 0;
  closes = 0;
  endingAtOnce = false;
}
