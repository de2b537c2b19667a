#pragma once
// Running the editor, or any part of it, in-process under the headless host:
// a virtual clock starting at 0 (pauses take no real time), keys from a key
// script (see host/key_script.h for the tokens), screens as PNG or text.
//
//   class MenuTest : public HeadlessTest {};
//   TEST_F(MenuTest, SpaceChooses) {
//     typeScript("Down Down Space");
//     EXPECT_EQ(runHeadless([] { return askInitializeWhat(); }), 2);
//     EXPECT_EQ(screenText()[2].substr(29, 16), "Initialize What?");
//   }
//   TEST_F(EditorTest, EndsOnEsc) { EXPECT_EQ(runEditorScript("F3 Esc Esc"), 0); }
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Fresh platform state: the headless host with its clock at 0 and no script
// (shots go to shotDirectory, by default a directory of the running test's
// own: see shotDirectory()), the keyboard empty, graphics closed, the text
// screen blank. HeadlessTest calls it before and after each test.
void resetHeadless(const std::string& shotDirectory = "");
// Where the running test's shots go by default.
std::string shotDirectory();

// Appends a script's steps: they are typed as the program reads the keyboard.
// A malformed script fails the test.
void typeScript(const std::string& script);
// Puts raw console codes into the keyboard buffer at once (e.g. {0, 0x3D} is F3).
void typeCodes(std::initializer_list<int> codes);

// Runs body and returns its result, or 3 when it waits for a key after the
// script has run out (or 4 when a shot cannot be written).
int runHeadless(const std::function<int()>& body);
// typeScript(script), then runs the whole editor: its exit status, or 3.
int runEditorScript(const std::string& script);

uint64_t virtualMs();                      // the headless clock
bool saveScreenPng(const std::string& path);  // the active screen, as a shot writes it
std::vector<std::string> screenText();      // the text screen: 25 lines of 80 characters, UTF-8

// A fresh session: the editor's and the voice layer's session state as a
// session starts (resetEditorSession), unit 17 and part 1. HeadlessTest calls
// it before and after each test, so a test that fails half-way leaves nothing
// behind for the next.
void resetSession();

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetHeadless();
    resetSession();
  }
  void TearDown() override {
    resetHeadless();
    resetSession();
  }
};
