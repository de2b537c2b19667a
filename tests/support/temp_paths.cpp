#include "tests/support/temp_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {

// The test program's own process; a child it forks names its paths after it
// too, so they go with the test's.
const pid_t testProcess = getpid();

// "<suite>.<test>-<pid>-": what every path of the test begins with. The pid
// keeps apart two runs of the same test at once.
std::string ownerPrefix(const ::testing::TestInfo* test) {
  std::string owner = test ? std::string(test->test_suite_name()) + "." + test->name() : "global";
  for (char& c : owner)
    if (c == '/') c = '_';
  return owner + "-" + std::to_string(testProcess) + "-";
}

// A test may take write permission from a directory it made; give it back,
// so the directory's contents can go.
void removeTree(const std::filesystem::path& path) {
  std::error_code ignored;
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) removeTree(entry.path());
  }
  std::filesystem::remove(path, ignored);
}

class RemoveFilesOfPassedTests : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const std::string prefix = ownerPrefix(&test);
    std::vector<std::filesystem::path> made;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(::testing::TempDir(), ignored))
      if (entry.path().filename().string().starts_with(prefix)) made.push_back(entry.path());
    if (made.empty()) return;
    if (test.result()->Failed()) {
      std::cout << "The failed test's files are kept: " << ::testing::TempDir() << prefix << "*\n";
      return;
    }
    for (const auto& path : made) removeTree(path);
  }
};

[[maybe_unused]] const bool removingFilesOfPassedTests = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new RemoveFilesOfPassedTests);
  return true;
}();

}  // namespace

std::string testTempPath(const std::string& name) {
  std::string child = getpid() == testProcess ? "" : std::to_string(getpid()) + "-";
  return ::testing::TempDir() + ownerPrefix(::testing::UnitTest::GetInstance()->current_test_info()) + child + name;
}

std::string freshTestDirectory(const std::string& name) {
  std::string path = testTempPath(name);
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}
