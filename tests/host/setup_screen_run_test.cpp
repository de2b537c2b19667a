// The setup screen in the real program, driven by a key script: reached by
// F10 from the voice source browser and from the overview, its choices in
// force at once, and nothing kept by a key script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

bool hasLine(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int pngHeight(const std::string& path) {
  std::string png = fileText(path);
  if (png.size() < 24) return 0;
  return (static_cast<uint8_t>(png[22]) << 8) | static_cast<uint8_t>(png[23]);
}

}  // namespace

TEST(SetupScreenRunTest, F10OnTheBrowserAndTheOverviewOpensItAndItsChoicesTakeEffectAtOnce) {
  std::string dir = freshTestDirectory("setup");
  std::ofstream(dir + "/keys") << "wait:2000 F10 wait:100 shot:browser "
                                  "Down Enter wait:100 shot:none Esc wait:100 shot:back "
                                  "Esc wait:500 F10 wait:100 shot:overview Up Enter wait:100 "
                                  "Down Down Down Down Down Right Enter wait:100 Esc wait:500 shot:ega\n";
  std::string command = "cd " + dir + " && " + TESSALINE_BINARY +
                        " --headless --keys keys --shots . --midi virtual >stdout 2>stderr";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << fileText(dir + "/stderr");

  std::string browser = fileText(dir + "/browser.txt");
  EXPECT_TRUE(hasLine(browser, "Setup: MIDI Link, Unit, Part, Channel, Display")) << browser;
  EXPECT_TRUE(hasLine(browser, "»      the simulated D-10")) << browser;
  EXPECT_TRUE(hasLine(browser, "Unit     [17]18 19")) << browser;
  // Enter on "none": the link is closed at once, and the screen says what is in force.
  std::string none = fileText(dir + "/none.txt");
  EXPECT_TRUE(hasLine(none, "»      none (no MIDI interface)")) << none;
  EXPECT_TRUE(hasLine(none, "In force: MIDI none, unit 17, part 1, channel 1, vga")) << none;
  // Esc goes back to the browser, whose help line names the key.
  EXPECT_TRUE(hasLine(fileText(dir + "/back.txt"), "PgUp/PgDn = Previous/Next page of Files   F10 = Setup"));
  // From the overview: the link in force is none; the simulated D-10 again,
  // then EGA, on which graphics start again at once.
  EXPECT_TRUE(hasLine(fileText(dir + "/overview.txt"), "»      none (no MIDI interface)"));
  EXPECT_EQ(pngHeight(dir + "/ega.png"), 350);
  // F10 pressed while the title shows opens the screen once the title has gone.
  std::ofstream(dir + "/keys") << "wait:500 F10 wait:2500 shot:title\n";
  std::system(command.c_str());
  EXPECT_TRUE(hasLine(fileText(dir + "/title.txt"), "Setup: MIDI Link, Unit, Part, Channel, Display"));
  // F10 in the browser of Load (Alt-L): another adapter is in force once it is left.
  std::ofstream(dir + "/keys") << "wait:2000 Esc wait:500 Alt-L wait:300 F10 wait:100 PgDn PgDn Up Right Enter Esc "
                                  "wait:100 Esc wait:500 shot:loaded\n";
  std::system(command.c_str());
  EXPECT_EQ(pngHeight(dir + "/loaded.png"), 350);
  // Get, then none and the simulated D-10 again on the setup screen, then Get
  // again: the MIDI log goes on across the switches and holds both requests.
  std::ofstream(dir + "/keys") << "wait:2000 Enter wait:500 F10 wait:100 Down Enter Up Enter Esc wait:300 Alt-G wait:500\n";
  std::system((command.substr(0, command.find(" >stdout")) + " --midi-log midi.log >stdout 2>stderr").c_str());
  std::string log = fileText(dir + "/midi.log");
  const std::string request = "out F0 41 10 16 11 04 00 00 00 01 76 05 F7";  // part 1's tone
  std::size_t first = log.find(request);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.find(request, first + 1), std::string::npos) << log;
  // A key script keeps no settings.
  EXPECT_FALSE(std::filesystem::exists(std::string(std::getenv("XDG_CONFIG_HOME")) + "/tessaline/settings"));
  if (!HasFailure()) std::filesystem::remove_all(dir);
}
