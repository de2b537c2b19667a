/*
 * Runs the reading of the instrument's whole tone memory and the writing of one slot through the
 * MPU layer, against three kinds of partner. A simulated instrument, attached before each test,
 * shows that the tones arrive, that a write is read back and that a read can be stopped. Silent
 * and absent backends show the faults, and a recording interface with scripted replies shows the
 * exact bytes sent and how bad replies are refused. The slot arrays and the progress record are
 * shared by the tests, so the fixture resets them each time.
 */
#include "voice/tone_memory_exchange.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"

namespace {

uint8_t slots[toneSlotCount][toneSlotSize];
bool filled[toneSlotCount];
std::vector<int> progressSeen;
// Tones are numbered from 1, so 0 lets a read run to its end.
int stopAtTone = 0;

// Returning false asks the read to stop. The tone is recorded first, so the one that stopped the
// read is the last in the list.
bool recordProgress(int tone) {
  progressSeen.push_back(tone);
  return tone != stopAtTone;
}

// Both forms return a copy, so a slot's earlier contents can be kept and compared after a later
// write.
Bytes slotOf(const SimulatedInstrument& d10, int n) { return Bytes(d10.toneSlot(n), d10.toneSlot(n) + toneSlotSize); }
Bytes slotOf(int n) { return Bytes(slots[n], slots[n] + toneSlotSize); }

class ToneMemoryExchangeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    std::memset(slots, 0, sizeof slots);
    std::memset(filled, 0, sizeof filled);
    progressSeen.clear();
    stopAtTone = 0;
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  // Valid only while the backend attached in SetUp stands: the pointer is followed without a
  // check, so a test that attaches another backend must not call this afterwards.
  static SimulatedInstrument& d10() { return *attachedSimulatedInstrument(); }
};

TEST_F(ToneMemoryExchangeTest, ReadsAll64TonesWithProgress) {
  EXPECT_EQ(readToneMemory(slots, filled, recordProgress), linkDone);
  for (int n = 0; n < toneSlotCount; ++n) {
    EXPECT_TRUE(filled[n]) << n;
    EXPECT_EQ(slotOf(n), slotOf(d10(), n)) << n;
  }
  // Comparing the whole list catches a tone reported twice, left out or out of order, which a
  // count would not.
  std::vector<int> expected;
  for (int tone = 1; tone <= 64; ++tone) expected.push_back(tone);
  EXPECT_EQ(progressSeen, expected);
}

TEST_F(ToneMemoryExchangeTest, StoppingKeepsWhatArrivedAndEndsAtOnce) {
  stopAtTone = 23;
  EXPECT_EQ(readToneMemory(slots, filled, recordProgress), linkStopped);
  // Progress is asked before a tone is kept: stopping at tone 23 leaves tones 1 to 22, which are
  // slots 0 to 21. Slot 22 still has the zeros from SetUp.
  for (int n = 0; n < toneSlotCount; ++n) EXPECT_EQ(filled[n], n < 22) << n;
  EXPECT_EQ(slotOf(21), slotOf(d10(), 21));
  EXPECT_EQ(slotOf(22), Bytes(toneSlotSize, 0));
  EXPECT_EQ(progressSeen.back(), 23);  // not asked again once stopping
  // The rest of the row asked for (tones 23 and 24) still comes, and is
  // passed over: the next read gets the instrument's tones, from the start.
  stopAtTone = 0;
  EXPECT_EQ(readToneMemory(slots, filled, nullptr), linkDone);
  // The last slot would be wrong if leftover bytes of the stopped read had been taken for part of
  // this one.
  EXPECT_EQ(slotOf(63), slotOf(d10(), 63));
}

TEST_F(ToneMemoryExchangeTest, WriteIsReadBackAndCompared) {
  Bytes tone(toneDataSize);
  for (int i = 0; i < toneDataSize; ++i) tone[i] = static_cast<uint8_t>((i * 5 + 1) & 0x7F);
  tone[7] = 0xC1;  // goes out as 41
  // Taken before the write, since the bytes of the slot beyond the tone's data must come through
  // it unchanged.
  Bytes before = slotOf(d10(), 22);
  uint8_t held[toneSlotSize] = {};
  // The caller's C1 comes back as 41 and the result is still linkDone, so the comparison has to be
  // made on the seven bits that were sent.
  EXPECT_EQ(writeToneSlot(22, tone.data(), toneDataSize, held), linkDone);
  tone[7] = 0x41;
  EXPECT_EQ(Bytes(d10().toneSlot(22), d10().toneSlot(22) + toneDataSize), tone);
  EXPECT_EQ(Bytes(held, held + toneDataSize), tone);
  EXPECT_EQ(Bytes(held + toneDataSize, held + toneSlotSize), Bytes(before.begin() + toneDataSize, before.end()));

  // A protected instrument ignores the data set but still answers the request. Only the read-back
  // reveals that, and it leaves the old tone in held.
  d10().setMemoryProtect(true);
  Bytes other(toneDataSize, 0x33);
  EXPECT_EQ(writeToneSlot(22, other.data(), toneDataSize, held), linkNotStored);
  EXPECT_EQ(Bytes(held, held + toneDataSize), tone);  // what the instrument kept
}

TEST_F(ToneMemoryExchangeTest, MissingInstrumentOrInterface) {
  uint8_t held[toneSlotSize];
  // A pattern that is not the tone's own value, so that a buffer left alone can be told from one
  // that was filled.
  std::memset(held, 0x55, sizeof held);
  Bytes tone(toneDataSize, 1);
  attachMpuBackend(makeSilentBackend());
  // Silent from the start: taken not to answer requests.
  EXPECT_EQ(writeToneSlot(0, tone.data(), toneDataSize, held), linkOneWay);
  EXPECT_EQ(held[0], 0x55);
  uint64_t before = virtualMs();
  EXPECT_EQ(readToneMemory(slots, filled, nullptr), linkOneWay);
  EXPECT_LT(virtualMs() - before, 1500u);  // the exchange shows nothing: its caller says the result
  // With no backend at all the fault is the interface's, which is a different result from an
  // instrument that does not answer.
  attachMpuBackend(nullptr);
  EXPECT_EQ(writeToneSlot(0, tone.data(), toneDataSize, held), linkNoInterface);
  EXPECT_EQ(readToneMemory(slots, filled, nullptr), linkNoInterface);
  for (bool f : filled) EXPECT_FALSE(f);
}

TEST_F(ToneMemoryExchangeTest, RequestsAndRepliesOnTheWire) {
  RecordingMpu mpu;
  // Slot 9 begins 9 * 256 bytes into the tone memory, which is 18 steps of 128, so its address
  // digits are 08 12 00.
  const int slot = 9, address = (0x08 << 14) + 2 * slot * 128;
  Bytes stray = {0x90, 0x30, 0x40, 0xFE};
  Bytes reply = rolandDataSet(0x10, address, Bytes(toneSlotSize, 0x21));
  stray.insert(stray.end(), reply.begin(), reply.end());
  // The empty first entry leaves the written data set unanswered. The second answers the request,
  // with stray channel bytes and active sensing ahead of the reply that the exchange must pass
  // over.
  mpu.replyAfterEachSysEx({{}, stray});
  uint8_t held[toneSlotSize];
  Bytes tone(toneDataSize, 0x21);
  EXPECT_EQ(writeToneSlot(slot, tone.data(), toneDataSize, held), linkDone);
  ASSERT_EQ(mpu.messages().size(), 2u);
  EXPECT_EQ(mpu.messages()[0], rolandDataSet(0x10, address, tone));
  // The request asks for 256 bytes, 00 02 00, although the write sent only the tone's data.
  // Address and size digits add up to 28, so the checksum is 100, or 64 hex.
  EXPECT_EQ(mpu.messages()[1], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x11, 0x08, 0x12, 0x00, 0x00, 0x02, 0x00, 0x64, 0xF7}));

  // The replies for another device and another slot are well formed with fitting checksums, so
  // only a comparison with what was asked can refuse them.
  struct Bad {
    const char* what;
    Bytes reply;
  } bad[] = {
      {"wrong checksum", [&] { Bytes m = reply; m[100] ^= 1; return m; }()},
      {"another device", rolandDataSet(0x11, address, Bytes(toneSlotSize, 0x21))},
      {"another slot", rolandDataSet(0x10, address + 256, Bytes(toneSlotSize, 0x21))},
      {"not a data set", {0xF0, 0x43, 0x10, 0x00, 0xF7}},
  };
  for (const Bad& b : bad) {
    RecordingMpu fresh;
    fresh.replyAfterEachSysEx({{}, b.reply});
    EXPECT_EQ(writeToneSlot(slot, tone.data(), toneDataSize, held), linkBadReply) << b.what;
  }
}

// A data set is checked whole before any of its bytes is kept: one that runs
// past its slot or past what was asked for leaves every slot it touches as
// it was. Real-time bytes inside a data set are dropped.
TEST_F(ToneMemoryExchangeTest, ADataSetPastItsSlotOrRequestIsRefusedWhole) {
  const int memory = 0x08 << 14;
  Bytes slot0 = rolandDataSet(0x10, memory, Bytes(toneSlotSize, 0x11));
  // The first case covers bytes 384 to 639 of the memory, from the middle of slot 1 to the middle
  // of slot 2. The second covers 784 to 1039, and the four slots asked for end at 1023.
  struct Case {
    const char* what;
    Bytes second;  // after slot 0's data set
    LinkResult result;
  } cases[] = {
      {"across slots 1 and 2", rolandDataSet(0x10, memory + 256 + 128, Bytes(256, 0x22)), linkBadReply},
      {"past the four slots asked for", rolandDataSet(0x10, memory + 3 * 256 + 16, Bytes(256, 0x22)), linkBadReply},
      {"slot 1 with real-time bytes inside",
       [] {
         Bytes m = rolandDataSet(0x10, (0x08 << 14) + 256, Bytes(toneSlotSize, 0x22));
         // The low three bits of each value choose its place: F8 goes to 2, inside the header, and
         // FA, FC, FE and FF to 62, 122, 182 and 212, among the data. The places rise, so a later
         // insertion does not move an earlier one.
         for (uint8_t realTime : {0xF8, 0xFA, 0xFC, 0xFE, 0xFF}) m.insert(m.begin() + 2 + 30 * (realTime & 7), realTime);
         return m;
       }(),
       linkNoReply},  // taken: slots 2 and 3 then never come
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMpu mpu;
    Bytes replies = slot0;
    replies.insert(replies.end(), c.second.begin(), c.second.end());
    mpu.replyAfterNextSysEx(replies);
    // 55 hex is in neither data set, so a slot that still holds it was not touched.
    std::memset(slots, 0x55, sizeof slots);
    std::memset(filled, 0, sizeof filled);
    EXPECT_EQ(readToneMemory(slots, filled, nullptr), c.result);
    // A refusal further on does not undo a slot that had already arrived whole.
    EXPECT_TRUE(filled[0]);
    EXPECT_EQ(slotOf(0), Bytes(toneSlotSize, 0x11));
    bool slot1Taken = c.result == linkNoReply;
    EXPECT_EQ(filled[1], slot1Taken);
    EXPECT_EQ(slotOf(1), Bytes(toneSlotSize, slot1Taken ? 0x22 : 0x55));
    for (int n = 2; n < 4; ++n) {
      EXPECT_FALSE(filled[n]) << n;
      EXPECT_EQ(slotOf(n), Bytes(toneSlotSize, 0x55)) << n;
    }
  }

  // A write's read-back answered with more than the slot: nothing is taken.
  RecordingMpu mpu;
  // Start, device and checksum all fit, and the first 256 bytes even match the tone. Only the ten
  // bytes too many make this reply a bad one.
  mpu.replyAfterEachSysEx({{}, rolandDataSet(0x10, memory + 5 * 256, Bytes(toneSlotSize + 10, 0x21))});
  uint8_t held[toneSlotSize];
  std::memset(held, 0x55, sizeof held);
  Bytes tone(toneDataSize, 0x21);
  EXPECT_EQ(writeToneSlot(5, tone.data(), toneDataSize, held), linkBadReply);
  EXPECT_EQ(Bytes(held, held + toneSlotSize), Bytes(toneSlotSize, 0x55));
}

}  // namespace
