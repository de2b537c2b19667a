// The window's keyboard under another layout, switched while the editor
// runs: typed characters are those of the layout, one the console's code
// page lacks is refused, and an Alt command follows the letter on the key
// (on a layout without Latin letters, the key's place).
// Each screenshot must match the headless run that types the same text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/host/x_screen.h"

using namespace x_screen;

TEST(KeyboardLayoutTest, TextAndCommandsFollowALayoutSwitchedWhileRunning) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xwd >/dev/null && command -v xdotool >/dev/null && "
                "command -v setxkbmap >/dev/null"),
            0)
      << "xvfb-run, xwd, xdotool and setxkbmap are needed: bash scripts/install-deps.sh";
  std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("keyboard_layout_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  // The same keys as the window session, as the US key script names them.
  std::ofstream(dir / "keys") << "wait:2500 Esc F5 \"Zy<>#\" Enter shot:name F1 Down Down Down \"<C4\" Enter shot:bias "
                                 "Alt-M shot:memorize wait:1300 Alt-M shot:cyrillic\n";
  ASSERT_EQ(run("cd " + dir.string() + " && " + TESSALINE_BINARY + " --headless --keys keys --shots ."), 3 << 8);

  ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1280x1024x24' sh " TESSALINE_SOURCE_DIR "/tests/host/layout_session.sh " +
                std::string(TESSALINE_BINARY) + " " + dir.string() + " " CLOSE_WINDOW_BINARY),
            0);
  for (const char* step : {"name", "bias", "memorize", "cyrillic"}) {
    Picture expected, screen;
    ASSERT_TRUE(readPng((dir / (std::string(step) + ".png")).string(), &expected)) << step;
    ASSERT_TRUE(readXwd((dir / (std::string(step) + ".xwd")).string(), &screen)) << step;
    EXPECT_EQ(mismatchesOnScreen(expected, screen), 0) << step << " (pictures kept in " << dir.string() << ")";
  }
  // The refused character opened the sound device: whatever the sound
  // libraries think of this machine, only the editor speaks on the terminal.
  std::ifstream messages(dir / "stderr");
  for (std::string line; std::getline(messages, line);) EXPECT_EQ(line.rfind("tessaline: ", 0), 0u) << line;
  if (!HasFailure()) std::filesystem::remove_all(dir);
}
