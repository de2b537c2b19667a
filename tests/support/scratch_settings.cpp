// Every test program gets a settings directory of its own, empty at its
// start and removed at its end: the program that tests run then neither reads
// the settings of the machine's user nor leaves its own behind. ctest runs
// each test in a process of its own, so no test sees another's settings.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path& scratchDirectory() {
  static std::filesystem::path directory;
  return directory;
}
pid_t owner = 0;  // a forked child that exits leaves the directory to its parent

const bool scratchSettings = [] {
  std::filesystem::path& directory = scratchDirectory();
  directory = std::filesystem::temp_directory_path() / ("tessaline-test-settings-" + std::to_string(getpid()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  owner = getpid();
  setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  std::atexit([] {
    if (getpid() != owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratchDirectory(), ignored);
  });
  return true;
}();

}  // namespace
