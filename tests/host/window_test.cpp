// The real window under Xvfb: it must show the same picture as the headless
// run, and use (next to) no CPU while it waits for a key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/host/x_screen.h"

using namespace x_screen;

namespace {

// Finds the headless shot on the screen by its ink, at a whole-number scale,
// and compares every pixel.
void expectShownAsShot(const Picture& screen, const Picture& expected) {
  Box want = inkBox(expected), got = inkBox(screen);
  ASSERT_FALSE(want.empty());
  ASSERT_FALSE(got.empty()) << "the window shows nothing";
  int scale = (got.right - got.left + 1) / (want.right - want.left + 1);
  ASSERT_GE(scale, 1);
  ASSERT_EQ((want.right - want.left + 1) * scale, got.right - got.left + 1);
  // VGA's 640 x 480 is already 4:3, so both directions have that scale: compare every pixel.
  ASSERT_EQ(expected.width * 3, expected.height * 4);
  int originX = got.left - want.left * scale, originY = got.top - want.top * scale;
  long mismatches = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      int sx = originX + x * scale + scale / 2, sy = originY + y * scale + scale / 2;
      ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height);
      if (screen.at(sx, sy) != expected.at(x, y)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace

TEST(WindowTest, ShowsTheOverviewAndIdlesWithoutCpu) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xwd >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run, xwd and xdotool are needed: bash scripts/install-deps.sh";
  // One directory per run: other builds may run this test at the same time.
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("window_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  // The picture the window should show after the title and an Esc in the
  // voice source browser: the overview, as the headless host draws it; the
  // script then runs out (status 3).
  std::ofstream(dir / "keys") << "wait:2500 Esc wait:1000 shot:overview\n";
  ASSERT_EQ(run("cd " + dir.string() + " && " + TESSALINE_BINARY + " --headless --keys keys --shots ."), 3 << 8);
  Picture expected;
  ASSERT_TRUE(readPng((dir / "overview.png").string(), &expected));

  ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1280x1024x24' sh " TESSALINE_SOURCE_DIR "/tests/host/window_session.sh " +
                std::string(TESSALINE_BINARY) + " " + dir.string() + " " CLOSE_WINDOW_BINARY), 0);
  Picture screen;
  ASSERT_TRUE(readXwd((dir / "screen.xwd").string(), &screen));

  expectShownAsShot(screen, expected);

  std::ifstream cpu(dir / "cpu");
  long before = 0, after = 0, ticksPerSecond = 0;
  ASSERT_TRUE(cpu >> before >> after >> ticksPerSecond);
  double share = double(after - before) / ticksPerSecond / 5.0;
  std::cout << "window CPU while waiting for a key: " << share * 100 << " % of one core over 5 s\n";
  RecordProperty("idle_cpu_percent", std::to_string(share * 100));
  EXPECT_LT(share, 0.01);

  std::ifstream status(dir / "status");
  int exitStatus = -1;
  ASSERT_TRUE(status >> exitStatus);
  std::ifstream errors(dir / "stderr");
  EXPECT_EQ(exitStatus, 0) << "closing the window ends the editor like Alt-E; it said:\n" << errors.rdbuf();
  std::filesystem::remove_all(dir);
}

// Real pointer events through X: a click on the overview's first panel opens
// partial 1, the wheel steps TVA time 2, a click on TVF level 1 selects it,
// and a drag takes the TVA envelope's corner at its start (all times and
// levels 0) up and to the right. The window must then show what the headless
// run of the same clicks shows.
TEST(WindowTest, PointerEventsDoWhatTheScriptsMouseTokensDo) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xwd >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run, xwd and xdotool are needed: bash scripts/install-deps.sh";
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("window_pointer_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  struct Step {
    const char* token;  // the key script's
    const char* xdotool;  // the session's line
  } steps[] = {
      {"click:100,150", "click 100 150"},
      {"wheel:2,114,58", "wheel 2 114 58"},
      {"click:82,154", "click 82 154"},
      {"drag:259,76,380,20", "drag 259 76 380 20"},
  };
  std::ofstream keys(dir / "keys"), pointer(dir / "pointer");
  keys << "wait:2500 Esc wait:1000\n";
  for (const Step& step : steps) {
    keys << step.token << " wait:300\n";
    pointer << step.xdotool << "\n";
  }
  keys << "shot:pointer\n";
  keys.close();
  pointer.close();
  ASSERT_EQ(run("cd " + dir.string() + " && " + TESSALINE_BINARY + " --no-settings --headless --keys keys --shots ."), 3 << 8);
  Picture expected;
  ASSERT_TRUE(readPng((dir / "pointer.png").string(), &expected));

  ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1280x1024x24' sh " TESSALINE_SOURCE_DIR "/tests/host/window_pointer_session.sh " +
                std::string(TESSALINE_BINARY) + " " + dir.string() + " " + (dir / "pointer").string()), 0);
  Picture screen;
  ASSERT_TRUE(readXwd((dir / "screen.xwd").string(), &screen));
  expectShownAsShot(screen, expected);
  std::filesystem::remove_all(dir);
}
