/*
 * Checks how the text of a key script becomes a list of steps, by calling parseKeyScript directly
 * without running the program. Accepted scripts are compared either as one joined run of key codes
 * or step by step, where waits, shots and pointer events matter. Refused scripts are compared by
 * their exact error text. Each parse gets a fresh step list and error string, so no case depends
 * on the one before it.
 */
#include "host/key_script.h"

#include <gtest/gtest.h>

namespace {

// Joins the codes of all steps in order, so a test sees what is typed but not how the tokens were
// divided into steps. A refused script is recorded as a failure with its error, and the codes
// gathered so far are still returned.
std::vector<unsigned char> codesOf(const std::string& script) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(parseKeyScript(script, &steps, &error)) << script << ": " << error;
  std::vector<unsigned char> codes;
  for (const ScriptStep& step : steps) codes.insert(codes.end(), step.codes.begin(), step.codes.end());
  return codes;
}

using Codes = std::vector<unsigned char>;

}  // namespace

// A key without a character gives two codes, 0 and then its scan code: F1 is 0, 0x3B. Quoted text
// gives one code for each character, so the two UTF-8 bytes of "ü" become the single code 0x81.
TEST(KeyScriptTest, KeysGiveTheirConsoleCodes) {
  struct Case {
    const char* script;
    Codes codes;
  } cases[] = {
      {"Esc Enter Space Backspace Tab", {27, 13, 32, 8, 9}},
      {"F1 F10 Shift-F1 Ctrl-F10 Alt-F1 Alt-F4", {0, 0x3B, 0, 0x44, 0, 0x54, 0, 0x67, 0, 0x68, 0, 0x6B}},
      {"Up Down Left Right PgUp PgDn Home End Ins Del",
       {0, 0x48, 0, 0x50, 0, 0x4B, 0, 0x4D, 0, 0x49, 0, 0x51, 0, 0x47, 0, 0x4F, 0, 0x52, 0, 0x53}},
      {"Alt-S Alt-L Alt-G Alt-I Alt-R Alt-P Alt-C Alt-E Alt-M Alt-W Alt-Q Alt-Z",
       {0, 0x1F, 0, 0x26, 0, 0x22, 0, 0x17, 0, 0x13, 0, 0x19, 0, 0x2E, 0, 0x12, 0, 0x32, 0, 0x11, 0, 0x10, 0, 0x2C}},
      {"Ctrl-A Ctrl-Z", {1, 26}},
      {"\"C#4 <A1\" \"\\\"\\\\\"", {'C', '#', '4', ' ', '<', 'A', '1', '"', '\\'}},
      {"code:0 code:255  # a comment \"ignored\"\n F5", {0, 255, 0, 0x3F}},
      // UTF-8 text as the window types it, in code page 437.
      {"\"Z\u00FCrich\" \"Gl\u00F6ckchen\"", {'Z', 0x81, 'r', 'i', 'c', 'h', 'G', 'l', 0x94, 'c', 'k', 'c', 'h', 'e', 'n'}},
      {"\"\u00DF\u00BD\u2591\u00A0\"", {0xE1, 0xAB, 0xB0, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(codesOf(c.script), c.codes) << c.script;
}

TEST(KeyScriptTest, WaitsAndShotsAreSteps) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseKeyScript("wait:125 idle shot:title-1", &steps, &error));
  // This has to stop the test on a mismatch, because the lines below index the steps directly.
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, ScriptStep::wait);
  EXPECT_EQ(steps[0].waitMs, 125u);
  EXPECT_EQ(steps[1].kind, ScriptStep::untilIdle);
  EXPECT_EQ(steps[2].kind, ScriptStep::shot);
  EXPECT_EQ(steps[2].shotName, "title-1");
}

TEST(KeyScriptTest, MalformedScriptsNameLineAndToken) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"F3\nDown Dwn", "line 2: bad token 'Dwn'"},
      {"a", "line 1: bad token 'a'"},  // single characters go in quotes
      {"code:256", "line 1: bad token 'code:256'"},
      {"wait:", "line 1: bad token 'wait:'"},
      {"idle:500", "line 1: bad token 'idle:500'"},
      {"shot:../x", "line 1: bad token 'shot:../x'"},  // a shot stays in its directory
      {"shot:", "line 1: bad token 'shot:'"},
      {"\"open", "line 1: bad token '\"open'"},
      {"\"a\\n\"", "line 1: bad token '\"a\\n\"'"},
      {"Alt-1", "line 1: bad token 'Alt-1'"},
      {"click:5", "line 1: bad token 'click:5'"},
      {"click:5,6,7", "line 1: bad token 'click:5,6,7'"},
      {"dclick:-1,6", "line 1: bad token 'dclick:-1,6'"},
      {"click:5,40000", "line 1: bad token 'click:5,40000'"},
      {"wheel:0,5,6", "line 1: bad token 'wheel:0,5,6'"},  // no notch is no event
      {"wheel:200,5,6", "line 1: bad token 'wheel:200,5,6'"},
      {"drag:1,2,3", "line 1: bad token 'drag:1,2,3'"},
      // What the window cannot type: a character code page 437 lacks, a
      // control character, a malformed or cut-off UTF-8 sequence.
      {"\"5 \u20AC\"", "line 1: bad token '\"5 \u20AC\"'"},
      {"\"a\tb\"", "line 1: bad token '\"a\tb\"'"},
      {"\"\xFC\"", "line 1: bad token '\"\xFC\"'"},
      {"\"\xC3\"", "line 1: bad token '\"\xC3\"'"},
      {"Esc \"a\nb\"", "line 1: bad token '\"a'"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(parseKeyScript(c.script, &steps, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

TEST(KeyScriptTest, MouseTokensArePointerEventsInOrder) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseKeyScript("click:10,20 rclick:1,2 dclick:3,4 wheel:-3,5,6 Enter", &steps, &error)) << error;
  // One row for each event: a click is a press and a release, a double click two such pairs whose
  // second press carries the count 2, and a wheel token a single event with signed notches.
  struct Expected {
    MouseEvent::Kind kind;
    int button, clicks, notches, x, y;
  } expected[] = {
      {MouseEvent::press, leftButton, 1, 0, 10, 20},  {MouseEvent::release, leftButton, 1, 0, 10, 20},
      {MouseEvent::press, rightButton, 1, 0, 1, 2},   {MouseEvent::release, rightButton, 1, 0, 1, 2},
      {MouseEvent::press, leftButton, 1, 0, 3, 4},    {MouseEvent::release, leftButton, 1, 0, 3, 4},
      {MouseEvent::press, leftButton, 2, 0, 3, 4},    {MouseEvent::release, leftButton, 1, 0, 3, 4},
      {MouseEvent::wheel, leftButton, 1, -3, 5, 6},
  };
  // The nine rows plus one step for Enter, which shows that keys after mouse tokens keep their
  // place.
  ASSERT_EQ(steps.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const MouseEvent& m = steps[i].mouse;
    EXPECT_EQ(steps[i].kind, ScriptStep::pointer) << i;
    EXPECT_EQ(m.kind, expected[i].kind) << i;
    EXPECT_EQ(m.button, expected[i].button) << i;
    // The click count is compared for presses only. For other events the left side becomes 1,
    // which is what their rows hold, whatever the event itself carries.
    EXPECT_EQ(m.kind == MouseEvent::press ? m.clicks : 1, expected[i].clicks) << i;
    EXPECT_EQ(m.notches, expected[i].notches) << i;
    EXPECT_EQ(m.x, expected[i].x) << i;
    EXPECT_EQ(m.y, expected[i].y) << i;
  }
  EXPECT_EQ(steps.back().kind, ScriptStep::keyCodes);
}

// A drag presses at its start, moves in even steps with time between them
// (so the program sees each move), and releases at its end.
TEST(KeyScriptTest, ADragMovesInTimedStepsFromStartToEnd) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseKeyScript("drag:100,50,132,18", &steps, &error)) << error;
  // The press and the release, plus a wait and a motion for each move.
  ASSERT_EQ(steps.size(), 2u + 2 * dragMoves);
  EXPECT_EQ(steps.front().mouse.kind, MouseEvent::press);
  EXPECT_EQ(steps.front().mouse.x, 100);
  EXPECT_EQ(steps.front().mouse.y, 50);
  unsigned waited = 0;
  int moves = 0;
  // Leaves out the first and last steps, which are checked on their own.
  for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
    if (steps[i].kind == ScriptStep::wait) {
      waited += steps[i].waitMs;
      continue;
    }
    // Counted before the comparison, so the first motion is expected at 102,48, already one step
    // from the start. At 2 pixels a move, the 32 pixels each way take 16 moves.
    ++moves;
    EXPECT_EQ(steps[i].mouse.kind, MouseEvent::motion);
    EXPECT_EQ(steps[i].mouse.x, 100 + 2 * moves);
    EXPECT_EQ(steps[i].mouse.y, 50 - 2 * moves);
  }
  EXPECT_EQ(moves, dragMoves);
  EXPECT_EQ(waited, unsigned(dragMoves * dragStepMs));
  EXPECT_EQ(steps.back().mouse.kind, MouseEvent::release);
  EXPECT_EQ(steps.back().mouse.x, 132);
  EXPECT_EQ(steps.back().mouse.y, 18);
}
