#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/pages.h"
#include "editor/main_loop.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/editor_fixture.h"
#include "voice/voice_image.h"

namespace {

class ToneMemoryKeyTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(workingVoice, 0, voiceImageSize);
    attachMpuBackend(makeSimulatedD10Backend(SimulatedD10::quiet, nullptr));
    startEditorOnOverview();
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
};

TEST_F(ToneMemoryKeyTest, EscReturnsToThePageWhereAltBWasPressed) {
  pressKeys("F3 Down Down");
  std::vector<uint8_t> page = screenPixels();
  pressKeys("Alt-B wait:7000 Esc");
  EXPECT_TRUE(grActive());
  EXPECT_EQ(pageState.page, partialPage);
  EXPECT_EQ(currentPartial, 2);
  EXPECT_EQ(screenPixels(), page);  // drawn again as it was
  EXPECT_EQ(std::vector<uint8_t>(workingVoice, workingVoice + voiceImageSize), std::vector<uint8_t>(voiceImageSize, 0));
}

TEST_F(ToneMemoryKeyTest, EnterTakesTheToneAndShowsItOnThePage) {
  pressKeys("F5");
  pressKeys("Alt-B wait:7000 Right Enter");  // i12
  EXPECT_TRUE(grActive());
  EXPECT_EQ(pageState.page, commonPage);
  SimulatedD10& d10 = *attachedSimulatedD10();
  EXPECT_EQ(std::memcmp(workingVoice + commonBlockOffset, d10.toneSlot(1), toneDataSize), 0);
  EXPECT_EQ(std::memcmp(d10.tone(), d10.toneSlot(1), toneDataSize), 0);  // sent to the temporary area
  std::vector<uint8_t> shown = screenPixels();
  redrawCurrentPage();
  EXPECT_EQ(screenPixels(), shown);  // the page shows the new voice
}

}  // namespace
