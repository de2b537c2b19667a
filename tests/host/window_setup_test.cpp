// The window's start with a remembered MIDI port that is not there, and the
// setup screen choosing another link, under Xvfb with the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_text.h"

namespace {

namespace fs = std::filesystem;

int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

TEST(WindowSetupTest, ARememberedPortThatIsGoneStartsTheEditorAndTheSetupScreenChoosesAnother) {
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null && command -v xwd >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run, xwd and xdotool are needed: bash scripts/install-deps.sh";
  fs::path dir = fs::path(::testing::TempDir()) / ("window_setup_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config/tessaline");
  fs::path settings = dir / "config/tessaline/settings";
  const std::string remembered = "# my D-10, kept by hand\nmidi = jack:UM-ONE\nlayout = mine\n";
  std::ofstream(settings) << remembered;
  std::string environment = "XDG_CONFIG_HOME=" + (dir / "config").string() + " ";

  // An explicit --midi that cannot be opened is still a usage error, and keeps nothing. JACK's
  // client library leaves a D-Bus buffer behind when no server answers, which the sanitizer
  // build's leak check would turn into exit status 1, as the window sessions' scripts know.
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string noLeakCheck = "ASAN_OPTIONS='" + std::string(asan && *asan ? std::string(asan) + ":" : "") +
                            "detect_leaks=0' ";
  EXPECT_EQ(exitStatus(std::system((environment + noLeakCheck + "xvfb-run -a " + TESSALINE_BINARY +
                                    " --midi jack:UM-ONE 2>" +
                                    (dir / "explicit").string()).c_str())),
            2);
  std::string explicitSaid = fileText((dir / "explicit").string());
  EXPECT_EQ(explicitSaid.find("(remembered)"), std::string::npos) << explicitSaid;
  EXPECT_EQ(fileText(settings.string()), remembered);

  // The remembered one starts the editor without the instrument and says so;
  // F10 in the voice source browser opens the setup screen, Up goes from
  // "none" (in force now) to the simulated D-10, Enter takes it.
  ASSERT_EQ(std::system((environment + "xvfb-run -a -s '-screen 0 1280x1024x24' sh " TESSALINE_SOURCE_DIR
                                       "/tests/host/window_setup_session.sh " +
                         std::string(TESSALINE_BINARY) + " " + dir.string() + " " CLOSE_WINDOW_BINARY " F10 Up Return")
                            .c_str()),
            0);
  std::string said = fileText((dir / "stderr").string());
  EXPECT_NE(said.find("tessaline: The MIDI port jack:UM-ONE (remembered) is not there: working without the instrument ("),
            std::string::npos)
      << said;
  EXPECT_EQ(fileText((dir / "status").string()), "0\n") << said;
  // The choice is kept; the user's comment and the key this editor does not know stay.
  EXPECT_EQ(fileText(settings.string()),
            "# my D-10, kept by hand\nmidi = virtual\nlayout = mine\nunit = 17\npart = 1\nchannel = 1\ndisplay = vga\n");
  if (!HasFailure()) fs::remove_all(dir);
}
