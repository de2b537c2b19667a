// A cable that loops the editor's output back to its input (a thru or merge
// box): the editor's own messages are never taken as the instrument's
// answer, the real answer behind them still is, and the loop is said once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/echoing_backend.h"
#include "tests/support/headless_fixture.h"
#include "voice/get_voice.h"
#include "voice/link_result.h"
#include "voice/tone_memory_exchange.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Bytes = std::vector<uint8_t>;

int echoNotices = 0;

class EchoTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    echoNotices = 0;
    sayLinkResult = [](LinkResult result) { echoNotices += result == linkHearsItself; };
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>((i * 5 + 2) & 0x7F);
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  static Bytes heldTone() { return Bytes(attachedSimulatedInstrument()->tone(), attachedSimulatedInstrument()->tone() + toneDataSize); }
  static Bytes workingTone() { return Bytes(voiceSession.workingVoice + commonBlockOffset, voiceSession.workingVoice + checksumOffset); }
};

// Echoes that come back at once (the editor reads them while it still
// sends, and sees only their tails), after a moment, and after the whole
// request has gone out; with the instrument behind the loop, and without.
const uint64_t echoDelaysUs[] = {0, 1000, 3000, 10000, 25000, 40000, 90000, 150000};

TEST_F(EchoTest, TheInstrumentsAnswerIsTakenBehindTheEchoes) {
  for (uint64_t delayUs : echoDelaysUs) {
    SCOPED_TRACE("echo after " + std::to_string(delayUs) + " us");
    resetVoiceSession();
    echoNotices = 0;
    attachMpuBackend(makeEchoingBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), delayUs));
    SimulatedInstrument& d10 = *attachedSimulatedInstrument();

    // Memorize's read-back: the echo of the voice just sent looks exactly like the answer.
    voiceSession.workingVoice[commonBlockOffset] = 'E';
    sendVoice(voiceSession.workingVoice);
    EXPECT_EQ(readBackVoice(voiceSession.workingVoice), linkDone);
    EXPECT_EQ(heldTone(), workingTone());

    // Get: the request's echo comes first.
    Bytes instrumentTone = heldTone();
    instrumentTone[1] = 'x';
    d10.loadTone(instrumentTone.data());
    ASSERT_EQ(getVoice(), linkDone);
    EXPECT_EQ(workingTone(), instrumentTone);

    // A tone memory slot written and read back, and the whole memory read.
    uint8_t held[toneSlotSize];
    Bytes tone(toneDataSize, 0x21);
    EXPECT_EQ(writeToneSlot(9, tone.data(), toneDataSize, held), linkDone);
    static uint8_t slots[toneSlotCount][toneSlotSize];
    bool filled[toneSlotCount] = {};
    ASSERT_EQ(readToneMemory(slots, filled, nullptr), linkDone);
    for (int n = 0; n < toneSlotCount; ++n) EXPECT_EQ(std::memcmp(slots[n], d10.toneSlot(n), toneSlotSize), 0) << n;

    // Said once in the session.
    EXPECT_EQ(echoNotices, 1);
  }
}

TEST_F(EchoTest, AnEchoAloneIsNoReply) {
  for (uint64_t delayUs : echoDelaysUs) {
    SCOPED_TRACE("echo after " + std::to_string(delayUs) + " us");
    resetVoiceSession();
    attachMpuBackend(makeEchoingBackend(nullptr, delayUs));
    sendVoice(voiceSession.workingVoice);
    // Its own echoes are no answer: the link has never answered, so it is taken to be one-way.
    EXPECT_EQ(readBackVoice(voiceSession.workingVoice), linkOneWay);  // Memorize: "Sent, not verified: ..."
    EXPECT_FALSE(voiceSession.instrumentAnswered);
    Bytes before = workingTone();
    EXPECT_EQ(getVoice(), linkOneWay);
    EXPECT_EQ(workingTone(), before);
    uint8_t held[toneSlotSize] = {};
    Bytes tone(toneDataSize, 0x21);
    EXPECT_EQ(writeToneSlot(3, tone.data(), toneDataSize, held), linkOneWay);
    EXPECT_EQ(held[0], 0);
  }
  EXPECT_EQ(linkProblem(linkNoReply), "no reply");
}

TEST_F(EchoTest, WithoutALoopNothingIsSaidAndADataSetLikeOneSentIsTheAnswer) {
  attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::noisy, nullptr));
  for (int round = 0; round < 3; ++round) {
    sendVoice(voiceSession.workingVoice);
    EXPECT_EQ(readBackVoice(voiceSession.workingVoice), linkDone);
    EXPECT_EQ(getVoice(), linkDone);
    EXPECT_EQ(workingTone(), heldTone());
  }
  EXPECT_EQ(echoNotices, 0);
}

}  // namespace
