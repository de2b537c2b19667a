// Starts a program under X and watches it from outside: when its lasting
// window (the last one mapped and still there at the end) is mapped and when
// it first shows something other than black, and, after a settling time,
// its resident memory, peak resident memory and threads.
//
//   window_watch SETTLE_MS PROGRAM [ARGUMENTS...]
//
// prints one line: map_ms=.. shown_ms=.. rss_kb=.. hwm_kb=.. threads=.. windows=..
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

struct Watched {
  double mappedMs = -1, shownMs = -1;
  bool destroyed = false;
};

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // a window may go away between two calls

bool showsSomething(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = false;
  for (int y = 0; y < image->height && !lit; y += 2)
    for (int x = 0; x < image->width && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return lit;
}

long statusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == name + ":") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_watch SETTLE_MS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const double settleMs = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_watch: no X display\n");
    return 1;
  }
  XSetErrorHandler(ignoreXErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  std::map<Window, Watched> windows;
  Window lasting = 0;
  while (msSince(start) < settleMs) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) {
        windows[event.xmap.window].mappedMs = msSince(start);
        lasting = event.xmap.window;
      } else if (event.type == DestroyNotify) {
        windows[event.xdestroywindow.window].destroyed = true;
      }
    }
    for (auto& [window, watched] : windows)
      if (watched.mappedMs >= 0 && watched.shownMs < 0 && !watched.destroyed && showsSomething(display, window))
        watched.shownMs = msSince(start);
    usleep(1000);
  }
  long rss = statusField(child, "VmRSS"), hwm = statusField(child, "VmHWM"), threads = statusField(child, "Threads");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const Watched* found = lasting && !windows[lasting].destroyed ? &windows[lasting] : nullptr;
  std::printf("map_ms=%.1f shown_ms=%.1f rss_kb=%ld hwm_kb=%ld threads=%ld windows=%zu\n",
              found ? found->mappedMs : -1.0, found ? found->shownMs : -1.0, rss, hwm, threads, windows.size());
  XCloseDisplay(display);
  return found ? 0 : 1;
}
