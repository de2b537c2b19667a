// Every data set to the instrument, whatever sends it, leaves at least
// 20 ms after the data set before it (the instrument's exclusive buffer needs
// that much), through a card that passes each byte on at once; what is no
// data set (a request, a note) does not wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timing.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "voice/memory_exchange.h"
#include "voice/note_playing.h"
#include "voice/roland_link.h"
#include "voice/tone_memory_exchange.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_session.h"

namespace {

// The instrument's documents: at least 20 ms between data sets.
constexpr uint64_t gapMs = 20;

const uint8_t tone[246] = {};

struct Send {
  const char* what;
  LinkResult (*send)();
  uint64_t waitMs;  // after a data set sent just before
};

class DataSetGapTest : public HeadlessTest {};

const Send sends[] = {
    {"a parameter", [] { return sendParameter(9, 172); }, gapMs},
    {"the voice", [] { return sendVoice(voiceSession.workingVoice); }, gapMs},
    {"a tone slot", [] { return sendToneSlot(0, tone, 246); }, gapMs},
    {"a memory data set", [] { return sendRolandDataSet(0x05 << 14, tone, 8); }, gapMs},
    {"a request", [] { return sendRolandRequest(0x04 << 14, 246); }, 0},
    {"a note", [] { return toggleTestNote(); }, 0},
};

TEST_F(DataSetGapTest, EveryDataSetLeavesTheGapAfterTheOneBefore) {
  for (const Send& next : sends) {
    SCOPED_TRACE(next.what);
    RecordingMpu mpu;
    ASSERT_EQ(sendParameter(5, 171), linkDone);
    uint64_t sentAt = virtualMs();
    ASSERT_EQ(next.send(), linkDone);
    EXPECT_EQ(virtualMs() - sentAt, next.waitMs);
    ASSERT_EQ(mpu.messages().size(), 2u);
    // The first as the documents code it: tone temporary part 1, byte 171 (01 2B).
    EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 0x05, 0x4B, 0xF7}));
    delayMs(100);  // the next case starts with the gap long over
  }
}

// The gap counts from the last data set's end: one sent later than that, or
// right after a request, leaves at once.
TEST_F(DataSetGapTest, ADataSetLaterThanTheGapLeavesAtOnce) {
  RecordingMpu mpu;
  ASSERT_EQ(sendParameter(5, 171), linkDone);
  delayMs(gapMs - 5);
  uint64_t before = virtualMs();
  ASSERT_EQ(sendParameter(6, 171), linkDone);
  EXPECT_EQ(virtualMs() - before, 5u);
  delayMs(gapMs);
  ASSERT_EQ(sendRolandRequest(0x04 << 14, 246), linkDone);
  before = virtualMs();
  ASSERT_EQ(sendParameter(7, 171), linkDone);
  EXPECT_EQ(virtualMs(), before);
  EXPECT_EQ(mpu.messages().size(), 4u);
}

}  // namespace
