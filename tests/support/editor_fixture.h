#pragma once
// The editor between start-up and shut-down, in-process under the headless
// host: graphics started as the editor starts it, the state as start-up
// leaves it, and keys handled by the key loop.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"

// Starts graphics, records the viewports and shows the overview of whatever
// voiceSession.workingVoice holds, on the session HeadlessTest's SetUp started.
void startEditorOnOverview();
// Types the keys and lets the key loop handle them until the script has run
// out (or the loop ended).
void pressKeys(const std::string& script);
// The framebuffer's colour indices, to compare pictures before and after.
std::vector<uint8_t> screenPixels();

class EditorTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    startEditorOnOverview();
  }
};
