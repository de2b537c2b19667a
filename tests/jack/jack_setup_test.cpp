// The setup screen on a real JACK server: the far end's output is listed as
// --list-midi lists it, and choosing it opens it at once, so that Get asks it.
#include <gtest/gtest.h>

#include <string>

#include "tests/jack/jack_session.h"
#include "tests/support/file_text.h"
#include "tests/support/jack_far_end.h"

namespace {

// The middle of a text cell (1-based column and row) in the text screen's pixels.
std::string cellPoint(int column, int row) {
  return std::to_string((column - 1) * 8 + 4) + "," + std::to_string((row - 1) * 16 + 8);
}

}  // namespace

TEST(JackSetupTest, TheFarEndIsListedAndChoosingItOpensItAtOnce) {
  JackFarEnd far;
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Setup D-10")) << far.failure();
  const std::string midi = "--midi 'jack:" + far.clientName() + "'";
  // Where the far end's output and "none" stand in the list.
  ProgramRun listing("setup-list", "wait:2500 F10 wait:500 shot:ports", midi);
  Lines screen = fileLines(listing.dir + "ports.txt");
  int farRow = 0, noneRow = 0;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    if (screen[i].find("out  jack:" + far.clientName()) != std::string::npos) farRow = static_cast<int>(i) + 1;
    if (screen[i].find("none (no MIDI interface)") != std::string::npos) noneRow = static_cast<int>(i) + 1;
  }
  ASSERT_NE(farRow, 0) << fileText(listing.dir + "ports.txt");
  ASSERT_NE(noneRow, 0) << fileText(listing.dir + "ports.txt");

  // A double click on "none" closes the link, one on the far end opens it
  // again; then Esc, and Enter on "< D-10 >" in the browser: Get.
  ProgramRun chosen("setup-choose",
                    "wait:2500 F10 wait:500 dclick:" + cellPoint(16, noneRow) + " wait:1000 shot:none dclick:" +
                        cellPoint(16, farRow) + " wait:1000 shot:opened Esc wait:300 Enter wait:1500",
                    midi);
  far.stop();
  std::string none = fileText(chosen.dir + "none.txt"), opened = fileText(chosen.dir + "opened.txt");
  EXPECT_NE(none.find("In force: MIDI none"), std::string::npos) << none;
  EXPECT_NE(opened.find("In force: MIDI jack:" + far.clientName()), std::string::npos) << opened;
  const std::string request = "out F0 41 10 16 11 04 00 00 00 01 76 05 F7";  // part 1's tone, 246 bytes
  EXPECT_EQ(far.receivedMessages(), Lines{request}) << chosen.stderrText();
}
