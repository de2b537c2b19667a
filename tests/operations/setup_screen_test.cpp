// The setup screen over a host of the test's own: what it lists, what the
// keys and the pointer choose, and what it hands the host to put in force.
#include "operations/setup_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"

namespace {

struct FakeHost {
  std::vector<SetupPort> ports;
  std::string problem;
  SetupChoice inForce;
  std::vector<SetupChoice> used;
} fake;

const SetupHost fakeHost = {
    [](std::string* problem) {
      *problem = fake.problem;
      return fake.ports;
    },
    [] { return std::vector<std::string>{"vga", "ega", "ega64", "cga", "hercules"}; },
    [] { return fake.inForce; },
    [](const SetupChoice& choice, std::string* outcome) {
      fake.used.push_back(choice);
      if (choice.link == "jack:Gone") {
        *outcome = "jack:Gone did not open (no MIDI port matches 'Gone'): still on " + fake.inForce.link;
        return false;
      }
      fake.inForce = choice;
      *outcome = "In force: " + choice.link;
      return true;
    },
};

// The outcome's one or two lines, joined. The text screen's lines are UTF-8:
// rows 22 and 23 hold the frame's ║ (three bytes) at column 4.
std::string outcomeText() {
  std::string joined;
  for (int row : {21, 22}) {
    std::string inside = screenText()[row].substr(6 + 2, 70);
    std::size_t end = inside.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    joined += (joined.empty() ? "" : " ") + inside.substr(0, end + 1);
  }
  return joined;
}

// The middle of a text cell (1-based column and row) in the text screen's pixels.
std::string cell(const char* token, int column, int row) {
  return std::string(token) + std::to_string((column - 1) * 8 + 4) + "," + std::to_string((row - 1) * 16 + 8);
}

class SetupScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    fake = FakeHost{};
    fake.ports = {{"  0  out  jack:Bridge:D-10 (playback)", "jack:Bridge:D-10"}, {"  1  out  jack:Gone:out", "jack:Gone"}};
    fake.inForce = {"jack:Bridge:D-10", 17, 1, 1, "vga", "D-10"};
    setupState = SetupState{};
    setupState.host = &fakeHost;
  }
  void TearDown() override {
    setupState = SetupState{};
    HeadlessTest::TearDown();
  }
  int run(const std::string& script) {
    typeScript(script);
    return runHeadless([] {
      runSetupScreen();
      return 0;
    });
  }
};

TEST_F(SetupScreenTest, ListsThePortsTheSimulatedInstrumentAndNoneAndTheValuesInForce) {
  fake.inForce = {"jack:Bridge:D-10", 20, 3, 10, "ega", "MT-32"};
  run("Esc");
  std::vector<std::string> screen = screenText();
  EXPECT_EQ(screen[2], lineWith({{4, "║"}, {18, "Setup: MIDI Link, Unit, Part, Channel, Display, Model"}, {77, "║"}}));
  EXPECT_EQ(screen[4], lineWith({{4, "║"}, {7, "MIDI link"}, {77, "║"}}));
  EXPECT_EQ(screen[5], lineWith({{4, "║"}, {7, "»"}, {9, "  0  out  jack:Bridge:D-10 (playback)"}, {77, "║"}}));
  EXPECT_EQ(screen[6], lineWith({{4, "║"}, {9, "  1  out  jack:Gone:out"}, {77, "║"}}));
  EXPECT_EQ(screen[7], lineWith({{4, "║"}, {9, "     the simulated D-10"}, {77, "║"}}));
  EXPECT_EQ(screen[8], lineWith({{4, "║"}, {9, "     none (no MIDI interface)"}, {77, "║"}}));
  EXPECT_EQ(screen[13], lineWith({{4, "║"}, {7, "Unit"}, {17, "17 18 19[20]21 22 23 24 25 26 27 28 29 30 31 32"}, {77, "║"}}));
  EXPECT_EQ(screen[14], lineWith({{4, "║"}, {7, "Part"}, {18, "1  2 [3] 4  5  6  7  8"}, {77, "║"}}));
  EXPECT_EQ(screen[15], lineWith({{4, "║"}, {7, "Channel"}, {18, "1  2  3  4  5  6  7  8  9 [10] 11  12  13  14  15  16"}, {77, "║"}}));
  EXPECT_EQ(screen[16], lineWith({{4, "║"}, {7, "Display"}, {18, "vga [ega] ega64  cga  hercules"}, {77, "║"}}));
  EXPECT_EQ(screen[17], lineWith({{4, "║"}, {7, "Model"}, {18, "D-10  D-20  D-5  D-110 [MT-32] CM-32L"}, {77, "║"}}));
  EXPECT_EQ(screen[19], lineWith({{4, "║"}, {7, "Arrows = Choose   [Enter] = Use the choice   [Esc] = Back"}, {77, "║"}}));
  EXPECT_EQ(screen[21], lineWith({{4, "║"}, {7, "In force: jack:Bridge:D-10"}, {77, "║"}}));
  // The cursor starts on the link in force, highlighted from its first letter.
  EXPECT_EQ(reversedColumns(6), columnRange(11, 45));
  EXPECT_TRUE(fake.used.empty());  // Esc puts nothing in force
}

TEST_F(SetupScreenTest, EnterPutsTheChoiceInForceAtOnce) {
  const struct Case {
    std::string script;
    std::vector<std::string> links;  // of each choice handed to the host
    int unit, part, channel;
    const char* display;
    const char* outcome;
    const char* model = "D-10";
  } cases[] = {
      {"Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 1, "vga", "In force: jack:Bridge:D-10"},
      {"Down Down Enter Esc", {"virtual"}, 17, 1, 1, "vga", "In force: virtual"},
      {"Down Down Down Enter Esc", {"none"}, 17, 1, 1, "vga", "In force: none"},
      // The value rows after the list: the link stays the one in force.
      {"Down Down Down Down Right Right Enter Esc", {"jack:Bridge:D-10"}, 19, 1, 1, "vga", "In force: jack:Bridge:D-10"},
      {"Down Down Down Down Down Down Right Down Right Right Left Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 2, "ega", nullptr},
      // The ends hold: no unit below 17, no display past the last.
      {"PgDn Down Down Left Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 1, "vga", nullptr},
      {"PgDn PgDn Up Right Right Right Right Right Right Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 1, "hercules", nullptr},
      // The model: the last row, every model's name.
      {"PgDn PgDn Right Right Right Right Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 1, "vga", nullptr, "MT-32"},
      {"PgDn PgDn Right Right Right Right Right Right Right Enter Esc", {"jack:Bridge:D-10"}, 17, 1, 1, "vga", nullptr, "CM-32L"},
      // Values changed and left with Esc are not used.
      {"Down Down Down Down Right Esc", {}, 17, 1, 1, "vga", nullptr},
      // A link that does not open: the host's outcome is said, the link in force stays marked.
      {"Down Enter Esc", {"jack:Gone"}, 17, 1, 1, "vga",
       "jack:Gone did not open (no MIDI port matches 'Gone'): still on jack:Bridge:D-10"},
      // The pointer: a double click on an entry chooses it, a click on a value then Enter.
      {cell("dclick:", 16, 9) + " Esc", {"none"}, 17, 1, 1, "vga", nullptr},
      {cell("click:", 24, 15) + " " + cell("click:", 28, 20) + " Esc", {"jack:Bridge:D-10"}, 17, 3, 1, "vga", nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    run(c.script);
    std::vector<std::string> links;
    for (const SetupChoice& choice : fake.used) links.push_back(choice.link);
    EXPECT_EQ(links, c.links) << c.script;
    if (fake.used.empty()) continue;
    const SetupChoice& last = fake.used.back();
    EXPECT_EQ(last.unit, c.unit) << c.script;
    EXPECT_EQ(last.part, c.part) << c.script;
    EXPECT_EQ(last.channel, c.channel) << c.script;
    EXPECT_EQ(last.display, c.display) << c.script;
    EXPECT_EQ(last.model, c.model) << c.script;
    EXPECT_EQ(setupState.adapterChanged, std::string(c.display) != "vga") << c.script;
    if (c.outcome) EXPECT_EQ(outcomeText(), c.outcome) << c.script;
  }
}

TEST_F(SetupScreenTest, WithoutAMidiSystemItSaysWhyAndStillOffersTheSimulatedInstrumentAndNone) {
  fake.ports.clear();
  fake.problem = "no MIDI system on this machine: no ALSA sequencer (/dev/snd/seq) and no JACK server";
  fake.inForce.link = "none";
  run("Up Enter Esc");
  std::vector<std::string> screen = screenText();
  EXPECT_EQ(screen[5], lineWith({{4, "║"}, {7, "»"}, {9, "     the simulated D-10"}, {77, "║"}}));  // in force now
  EXPECT_EQ(screen[6], lineWith({{4, "║"}, {9, "     none (no MIDI interface)"}, {77, "║"}}));
  ASSERT_EQ(fake.used.size(), 1u);
  EXPECT_EQ(fake.used[0].link, "virtual");
}

TEST(SetupEntriesTest, TheLinkInForceIsListedOnce) {
  const std::vector<SetupPort> ports = {{"  0  out  alsa:D-10:D-10 MIDI 1 20:0", "alsa:D-10:D-10 MIDI 1"}};
  const struct Case {
    const char* inForce;
    std::vector<std::string> links;
  } cases[] = {
      {"alsa:D-10:D-10 MIDI 1", {"alsa:D-10:D-10 MIDI 1", "virtual", "none"}},
      {"virtual", {"alsa:D-10:D-10 MIDI 1", "virtual", "none"}},
      {"none", {"alsa:D-10:D-10 MIDI 1", "virtual", "none"}},
      {"jack:UM-ONE", {"alsa:D-10:D-10 MIDI 1", "jack:UM-ONE", "virtual", "none"}},  // a name part, as --midi took it
      {"virtual:noisy", {"alsa:D-10:D-10 MIDI 1", "virtual:noisy", "virtual", "none"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> links;
    for (const SetupPort& entry : setupEntries(ports, c.inForce)) links.push_back(entry.link);
    EXPECT_EQ(links, c.links) << c.inForce;
  }
}

}  // namespace
