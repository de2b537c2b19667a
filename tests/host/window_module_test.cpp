// The window lives in a module of its own: only a window loads SDL's
// libraries, and a program without its module says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell in a scratch directory and judges it by what it leaves
// there: the loader's trace, a screenshot, its captured output and its exit status. One test
// searches the trace for library names, the other starts a lone copy of the binary. The process id
// in the directory name keeps simultaneous runs apart, and leftovers under the same name are
// cleared first.
fs::path scratch(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The dynamic loader's account of every library a run opens.
std::string librariesOpened(const fs::path& dir, const std::string& arguments) {
  std::string command = "cd " + dir.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs " TESSALINE_BINARY " " +
                        arguments + " >/dev/null 2>loader.txt";
  // The exit status is not looked at, since a key script that runs out ends the program with
  // status 3.
  std::system(command.c_str());
  return readFile(dir / "loader.txt");
}

TEST(WindowModuleTest, RunsWithoutAWindowOpenNoneOfSdlsLibraries) {
  fs::path dir = scratch("no_sdl");
  std::ofstream(dir / "keys") << "wait:2000 Esc F1 shot:page\n";
  std::ofstream(dir / "voice.p01", std::ios::binary) << std::string(256, '\0');
  for (const std::string arguments : {"--version", "--no-settings --headless --keys keys --shots .", "--cards cards voice.p01"}) {
    std::string opened = librariesOpened(dir, arguments);
    // Without this check an empty trace would satisfy both absence checks below.
    EXPECT_NE(opened.find("libpng"), std::string::npos) << arguments << ": the loader's account is missing";
    EXPECT_EQ(opened.find("libSDL2"), std::string::npos) << arguments;
    EXPECT_EQ(opened.find("tessaline-window"), std::string::npos) << arguments;
  }
  EXPECT_TRUE(fs::exists(dir / "page.png"));
  fs::remove_all(dir);
}

TEST(WindowModuleTest, AProgramWithoutItsModuleSaysSo) {
  fs::path dir = scratch("no_module");
  // Only the binary is copied, so no module lies beside it. DISPLAY is set below because its
  // absence brings a different message.
  fs::copy_file(TESSALINE_BINARY, dir / "tessaline");
  std::string command = "cd " + dir.string() + " && DISPLAY=:0 ./tessaline --no-settings >stdout 2>stderr";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(readFile(dir / "stdout"), "graphics error:-2\n");
  EXPECT_EQ(readFile(dir / "stderr"), "tessaline: cannot open a window: the window module tessaline-window.so is missing\n");
  fs::remove_all(dir);
}

}  // namespace
