// Every test program gets a settings directory of its own, emptied as each
// test starts and removed at its end: the program that tests run then neither
// reads the settings of the machine's user nor leaves its own behind, and no
// test sees the settings an earlier one left, also when a test program runs
// many tests in one process (run by hand, not by ctest).
#include <gtest/gtest.h>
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

void emptyScratchDirectory() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratchDirectory(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

class FreshSettingsForEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { emptyScratchDirectory(); }
};

const bool scratchSettings = [] {
  std::filesystem::path& directory = scratchDirectory();
  directory = std::filesystem::temp_directory_path() / ("tessaline-test-settings-" + std::to_string(getpid()));
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  owner = getpid();
  setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsForEachTest);
  std::atexit([] {
    if (getpid() != owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratchDirectory(), ignored);
  });
  return true;
}();

}  // namespace
