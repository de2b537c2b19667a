// The files a test makes in the temporary directory: gone when it passes,
// kept (and said where) when it fails. Each case runs a helper test of this
// program in a child process with a temporary directory of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_paths.h"

namespace fs = std::filesystem;

namespace {

// What a test typically leaves: a log, a shots directory with a picture, a
// directory that a test of refused writes made read-only, and the log of a
// child process it forked.
void makeTypicalFiles() {
  pid_t child = fork();
  if (child == 0) {
    std::ofstream(testTempPath("child.log")) << "child\n";
    _exit(0);
  }
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);
  std::ofstream(testTempPath("area-pages.log")) << "log\n";
  std::ofstream(freshTestDirectory("shots") + "/0001.png") << "png";
  std::string locked = freshTestDirectory("read-only");
  std::ofstream(locked + "/inside.syx") << "syx";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
}

}  // namespace

TEST(TestFilesHelper, DISABLED_Passes) { makeTypicalFiles(); }
TEST(TestFilesHelper, DISABLED_Fails) {
  makeTypicalFiles();
  ADD_FAILURE() << "failing on purpose";
}

TEST(TestFilesTest, APassedTestRemovesItsFilesAndAFailedOneKeepsThemAndSaysWhere) {
  struct Case {
    const char* helper;
    bool fails;
    size_t filesLeft;
  };
  const Case cases[] = {{"DISABLED_Passes", false, 0}, {"DISABLED_Fails", true, 4}};
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helper);
    const std::string own = freshTestDirectory(std::string("tmp-") + c.helper);
    const std::string command = "TMPDIR='" + own + "' TEST_TMPDIR='" + own + "' '" + self +
                                "' --gtest_also_run_disabled_tests --gtest_filter=TestFilesHelper." + c.helper + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) out += static_cast<char>(ch);
    int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) && WEXITSTATUS(status) != 0, c.fails) << out;

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(own)) {
      left.push_back(entry.path().filename().string());
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    EXPECT_EQ(left.size(), c.filesLeft) << out;
    bool said = out.find("The failed test's files are kept: " + own + "/TestFilesHelper." + c.helper + "-") != std::string::npos;
    EXPECT_EQ(said, c.fails) << out;
  }
}
