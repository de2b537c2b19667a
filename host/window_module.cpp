#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "host/window_host.h"
#include "host/window_module.h"

namespace {

// The window module once loaded: it stays loaded for the process, with the
// SDL libraries it brought.
struct LoadedWindowModule {
  void* handle = nullptr;
  decltype(&tessalineOpenWindow) openWindow = nullptr;
  decltype(&tessalineCloseWindow) closeWindow = nullptr;
};
LoadedWindowModule windowModule;

std::string programDirectory() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the length it returns.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// Installed, the module lies in lib/tessaline/modules beside the program's
// bin; in the build tree, next to the program.
bool loadModule(std::string* error) {
  if (windowModule.handle) return true;
  std::string directory = programDirectory(), reasons;
  for (const std::string& path : {directory + "/../lib/tessaline/modules/" TESSALINE_WINDOW_MODULE,
                                  directory + "/" TESSALINE_WINDOW_MODULE}) {
    windowModule.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (windowModule.handle) break;
    if (access(path.c_str(), F_OK) == 0) reasons = dlerror();  // there, but it would not load
  }
  if (!windowModule.handle) {
    *error = "cannot open a window: " + (reasons.empty() ? "the window module " TESSALINE_WINDOW_MODULE " is missing" : reasons);
    return false;
  }
  LoadedWindowModule& loaded = windowModule;
  loaded.openWindow = reinterpret_cast<decltype(loaded.openWindow)>(dlsym(loaded.handle, "tessalineOpenWindow"));
  loaded.closeWindow = reinterpret_cast<decltype(loaded.closeWindow)>(dlsym(loaded.handle, "tessalineCloseWindow"));
  if (!loaded.openWindow || !loaded.closeWindow) {
    *error = "cannot open a window: " TESSALINE_WINDOW_MODULE " is not this program's window module";
    dlclose(windowModule.handle);
    windowModule.handle = nullptr;
    return false;
  }
  return true;
}

}  // namespace

bool startWindowHost(std::string* error) { return loadModule(error) && windowModule.openWindow(error); }

void stopWindowHost() {
  if (windowModule.closeWindow) windowModule.closeWindow();
}
