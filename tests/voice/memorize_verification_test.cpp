#include <gtest/gtest.h>

#include <vector>

#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"
#include "operations/instrument_commands.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

Bytes pixels() {
  GraphicsPicture picture = grPicture();
  return Bytes(picture.pixels, picture.pixels + picture.width * picture.height);
}

Bytes temporaryDataSet(const Bytes& data) { return rolandDataSet(0x10, 0x04 << 14, data); }

class MemorizeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>((i * 3) & 0x7F);
    grInit(vgaDriver, vgaHiMode);
  }
  void TearDown() override {
    grClose();
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  // Memorize with a shot while its box stands and one after the first second.
  static void memorizeWithShots() {
    typeScript("wait:500 shot:memorizing wait:1500 shot:verdict");
    runHeadless([] {
      memorize();
      return 0;
    });
  }
};

TEST_F(MemorizeTest, VoiceTheInstrumentHoldsIsVerifiedWithinTheSecond) {
  attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  Bytes before = pixels();
  memorizeWithShots();
  // The voice's wire time (82 ms) and the box's second, no verdict after it.
  EXPECT_GE(virtualMs(), 1000u);
  EXPECT_LT(virtualMs(), 1100u);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(attachedSimulatedInstrument()->dataSetsApplied(), 1);
}

TEST_F(MemorizeTest, DifferenceOrSilenceIsShownALittleLonger) {
  Bytes data(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254);
  Bytes other = data;
  other[100] ^= 1;
  struct Case {
    const char* what;
    std::vector<Bytes> replies;
    uint64_t ms;  // the box's second (or the reply's bound), then 1.5 s for the verdict
  } cases[] = {
      {"the instrument holds something else", {{}, temporaryDataSet(other)}, 1000 + 1500},
      {"no reply", {}, 1200 + 1500},
      {"a bad reply", {{}, {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00, 0x01, 0x00, 0xF7}}, 1000 + 1500},
  };
  for (const Case& c : cases) {
    resetHeadless();
    grInit(vgaDriver, vgaHiMode);
    Bytes before = pixels();
    RecordingMpu mpu;
    mpu.replyAfterEachSysEx(c.replies);
    memorizeWithShots();
    EXPECT_EQ(virtualMs(), c.ms) << c.what;
    EXPECT_EQ(pixels(), before) << c.what;
    ASSERT_EQ(mpu.messages().size(), 2u) << c.what;  // the voice, then the request to read it back
  }
}

}  // namespace
