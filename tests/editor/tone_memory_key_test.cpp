#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "fields/area_fields.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/editor_fixture.h"
#include "voice/tone_memory.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

class ToneMemoryKeyTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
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
  EXPECT_EQ(session.pageState.page, partialPage);
  EXPECT_EQ(voiceSession.currentPartial, 2);
  EXPECT_EQ(screenPixels(), page);  // drawn again as it was
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize), std::vector<uint8_t>(voiceImageSize, 0));
}

TEST_F(ToneMemoryKeyTest, EnterTakesTheToneAndShowsItOnThePage) {
  pressKeys("F5");
  pressKeys("Alt-B wait:7000 Right Enter");  // i12
  EXPECT_TRUE(grActive());
  EXPECT_EQ(session.pageState.page, commonPage);
  SimulatedInstrument& d10 = *attachedSimulatedInstrument();
  EXPECT_EQ(std::memcmp(voiceSession.workingVoice + commonBlockOffset, d10.toneSlot(1), toneDataSize), 0);
  EXPECT_EQ(std::memcmp(d10.tone(), d10.toneSlot(1), toneDataSize), 0);  // sent to the temporary area
  std::vector<uint8_t> shown = screenPixels();
  redrawCurrentPage();
  EXPECT_EQ(screenPixels(), shown);  // the page shows the new voice
}

// After Alt-B the patch and parts pages name the tones as the tone memory
// holds them, in letters the page can show: a name made elsewhere with a 0
// byte or a control code in it shows whole, the patch name's "?" in place of
// what the display has no letter for, and a tone named all blanks has no name.
TEST_F(ToneMemoryKeyTest, TheTonesReadAreNamedInLettersThePageShows) {
  const struct {
    const char* stored;  // ten bytes
    const char* named;
  } cases[] = {
      {"Ab\0cd\x01\x7F   ", "Ab cd??"},
      {"Tab\tName \x1F", "Tab?Name ?"},
      {"\0\0\0\0\0\0\0\0\0\0", ""},
      {"          ", ""},
      {"Warm Pad  ", "Warm Pad"},
  };
  SimulatedInstrument& d10 = *attachedSimulatedInstrument();
  for (int slot = 0; slot < int(std::size(cases)); ++slot)
    d10.loadMemory(sevenBitAddress(0x08, 0x00, 0x00) + slot * toneSlotSize + nameOffset,
                   reinterpret_cast<const uint8_t*>(cases[slot].stored), nameLength);
  pressKeys("Alt-B wait:7000 Esc");
  for (int slot = 0; slot < int(std::size(cases)); ++slot) EXPECT_STREQ(fieldsState.memoryToneName[slot], cases[slot].named) << slot;
}

}  // namespace
