/*
 * Builds paths from the running test's name and the process ID, so that tests sharing a directory
 * stay apart.
 */
#include "tests/support/temp_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

std::string testTempPath(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string owner = test ? std::string(test->test_suite_name()) + "." + test->name() : "global";
  // Parameterized tests have slashes in their names, which would turn the file name into
  // directories.
  for (char& c : owner)
    if (c == '/') c = '_';
  return ::testing::TempDir() + owner + "-" + std::to_string(getpid()) + "-" + name;
}

std::string freshTestDirectory(const std::string& name) {
  std::string path = testTempPath(name);
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}
