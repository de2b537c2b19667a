/*
 * Waits in a single poll on the X11 connection and an eventfd, so either display traffic or a
 * displayWake() from another thread ends the sleep. openDisplayWait must have succeeded before
 * displayHasInput or waitOnDisplay is called, since both work on the connection it stores.
 */
#include "host/display_wait.h"

#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace {

Display* display = nullptr;
int displayFd = -1;
// Made once and kept for the process: another thread may still be writing to
// it while a window closes.
std::atomic<int> wakeFd{-1};
std::atomic<bool> waitOpen{false};

}  // namespace

bool openDisplayWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (wakeFd.load() < 0) {
    int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) return false;
    wakeFd = fd;
  }
  display = info.info.x11.display;
  displayFd = ConnectionNumber(display);
  waitOpen = true;
  return true;
}

void closeDisplayWait() {
  waitOpen = false;
  display = nullptr;
  displayFd = -1;
}

bool displayWaitOpen() { return waitOpen; }

bool displayHasInput() {
  if (QLength(display) > 0) return true;  // read already, by a sync for one
  pollfd watched = {displayFd, POLLIN, 0};
  return poll(&watched, 1, 0) != 0;
}

DisplayWaited waitOnDisplay(int timeoutMs) {
  pollfd watched[2] = {{displayFd, POLLIN, 0}, {wakeFd.load(), POLLIN, 0}};
  int ready = poll(watched, 2, timeoutMs);
  if (ready < 0) {
    if (errno != EINTR) closeDisplayWait();  // SDL's own wait takes over
    return DisplayWaited::woken;
  }
  // A wake wins when both descriptors are ready; the display's bytes stay unread and show up in
  // the next poll.
  if (watched[1].revents & POLLIN) {
    // Reading sets the eventfd counter back to 0, so three wakes before a wait end one wait, not
    // three. Left unread, it would make each later poll return at once.
    uint64_t count = 0;
    while (read(watched[1].fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    return DisplayWaited::woken;
  }
  return ready > 0 ? DisplayWaited::displayReady : DisplayWaited::timedOut;
}

void displayWake() {
  int fd = wakeFd.load();
  if (fd < 0 || !waitOpen) return;
  uint64_t one = 1;
  while (write(fd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}
