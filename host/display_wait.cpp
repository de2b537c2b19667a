#include "host/display_wait.h"

#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace {

// The wait on the display of the window open now: closeDisplayWait() puts it back.
struct DisplayWaitState {
  Display* display = nullptr;
  int displayFd = -1;
};
DisplayWaitState displayWait;
// What displayWake() reads, which any thread may call, hence atomics. The
// wake's eventfd is made once and kept for the process: another thread may
// still be writing to it while a window closes.
struct DisplayWake {
  std::atomic<int> fd{-1};
  std::atomic<bool> waitOpen{false};
};
DisplayWake wake;

}  // namespace

bool openDisplayWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (wake.fd.load() < 0) {
    int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) return false;
    wake.fd = fd;
  }
  displayWait.display = info.info.x11.display;
  displayWait.displayFd = ConnectionNumber(displayWait.display);
  wake.waitOpen = true;
  return true;
}

void closeDisplayWait() {
  wake.waitOpen = false;
  displayWait = DisplayWaitState{};
}

bool displayWaitOpen() { return wake.waitOpen; }

bool displayHasInput() {
  if (QLength(displayWait.display) > 0) return true;  // read already, by a sync for one
  pollfd watched = {displayWait.displayFd, POLLIN, 0};
  return poll(&watched, 1, 0) != 0;
}

DisplayWaited waitOnDisplay(int timeoutMs) {
  pollfd watched[2] = {{displayWait.displayFd, POLLIN, 0}, {wake.fd.load(), POLLIN, 0}};
  int ready = poll(watched, 2, timeoutMs);
  if (ready < 0) {
    if (errno != EINTR) closeDisplayWait();  // SDL's own wait takes over
    return DisplayWaited::woken;
  }
  if (watched[1].revents & POLLIN) {
    uint64_t count = 0;
    while (read(watched[1].fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    return DisplayWaited::woken;
  }
  return ready > 0 ? DisplayWaited::displayReady : DisplayWaited::timedOut;
}

void displayWake() {
  int fd = wake.fd.load();
  if (fd < 0 || !wake.waitOpen) return;
  uint64_t one = 1;
  while (write(fd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}
