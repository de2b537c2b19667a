// How the window starts: its size on each adapter, the size it cannot be
// shrunk below, and a terminal that hears only the editor when there is no
// display to open.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
  fs::path dir = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
  fs::create_directories(dir);
  return dir;
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TEST(WindowStartTest, EveryAdapterGetsItsPictureAtTheSameScaleAndKeepsOneAtOneTimes) {
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null"), 0)
      << "xvfb-run, xdotool and xprop are needed: bash scripts/install-deps.sh";
  fs::path dir = scratch("window_size");
  // A 1920 x 1200 screen has room for twice each picture at 4:3 (90 % of it).
  struct Case {
    const char* adapter;
    int width, height, minWidth, minHeight;
  } cases[] = {{"vga", 1280, 960, 640, 480}, {"cga", 1280, 960, 640, 480}, {"hercules", 1440, 1080, 720, 540}};
  for (const Case& c : cases) {
    fs::path out = dir / c.adapter;
    std::string command = "xvfb-run -a -s '-screen 0 1920x1200x24' sh " TESSALINE_SOURCE_DIR
                          "/tests/host/window_size_session.sh " TESSALINE_BINARY " " +
                          std::string(c.adapter) + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << c.adapter;
    std::map<std::string, int> got;
    std::istringstream lines(readFile(out));
    for (std::string line; std::getline(lines, line);)
      if (std::size_t equals = line.find('='); equals != std::string::npos)
        got[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    EXPECT_EQ(got["WIDTH"], c.width) << c.adapter;
    EXPECT_EQ(got["HEIGHT"], c.height) << c.adapter;
    EXPECT_EQ(got["MIN_WIDTH"], c.minWidth) << c.adapter;
    EXPECT_EQ(got["MIN_HEIGHT"], c.minHeight) << c.adapter;
  }
  fs::remove_all(dir);
}

TEST(WindowStartTest, WithoutADisplayOnlyTheEditorSpeaks) {
  fs::path dir = scratch("no_display");
  // No X, no Wayland, no session directory: the libraries SDL probes have
  // their own complaints about each of these.
  std::string command = "cd " + dir.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " +
                        TESSALINE_BINARY + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(readFile(dir / "stdout"), "graphics error:-2\n");
  EXPECT_EQ(readFile(dir / "stderr"),
            "tessaline: cannot open a display (no DISPLAY or WAYLAND_DISPLAY); without one, run under xvfb-run or use "
            "--headless\n");
  fs::remove_all(dir);
}
