#include "voice/mpu401.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/io_ports.h"
#include "platform/port_device.h"
#include "platform/timing.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"

namespace {

using Events = std::vector<std::string>;

class MpuDriverTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mpuEnterUart();  // an answering interface: no fault, no short waits left from before
    mpu.clear();
  }
  RecordingMpu mpu;
  uint8_t buffer[512] = {};
  int count = 0;  // how many the last receive held
  LinkResult receive(uint8_t* into, int capacity) { return mpuReceiveSysEx(into, capacity, &count); }
};

TEST_F(MpuDriverTest, ReceiveDropsActiveSensingAndEndsAtF7) {
  mpu.queueIncoming({0x41, 0xFE, 0xFE, 0xF7, 0x99});
  EXPECT_EQ(receive(buffer, 512), linkDone);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(buffer[0], 0x41);
  EXPECT_EQ(buffer[1], 0xF7);
  EXPECT_EQ(mpu.incomingLeft(), 1u);  // nothing is read past the F7
}

// Real-time bytes may stand anywhere, inside a message too, and are dropped.
TEST_F(MpuDriverTest, ReceiveKeepsStrayBytesAheadOfTheMessageAndDropsRealTimeBytes) {
  mpu.queueIncoming({0x90, 0x30, 0x40, 0xF8, 0xF0, 0xFA, 0x41, 0xFF, 0xF7});
  receive(buffer, 512);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(Bytes(buffer, buffer + 6), (Bytes{0x90, 0x30, 0x40, 0xF0, 0x41, 0xF7}));
}

TEST_F(MpuDriverTest, AFloodKeepsOnlyTheLastBytesWithinTheBuffer) {
  Bytes flood(2000, 0x11);
  flood.push_back(0x22);
  flood.push_back(0xF7);
  mpu.queueIncoming(flood);
  uint8_t small[8] = {};
  receive(small, 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Bytes(small, small + 4), (Bytes{0x11, 0x11, 0x22, 0xF7}));
  EXPECT_EQ(small[4], 0);  // nothing written past the capacity
}

TEST_F(MpuDriverTest, AReplyThatNeverEndsIsCutOffInTime) {
  mpu.queueIncoming(Bytes(3000, 0x11));
  uint64_t start = virtualMs();
  EXPECT_EQ(receive(buffer, 512), linkNoReply);
  EXPECT_EQ(count, 512);
  EXPECT_LE(virtualMs() - start, mpuReplyMs + 1);
}

TEST_F(MpuDriverTest, WaitingBytesAreReadAndDiscardedBeforeEachWrite) {
  mpu.queueIncoming({0xFE, 0xFE, 0x90});
  mpuWriteByte(0x91);
  mpu.queueIncoming({0xFE});
  mpuWriteByte(0x3C);
  EXPECT_EQ(mpu.events(), (Events{"in FE", "in FE", "in 90", "out 91", "in FE", "out 3C"}));
  EXPECT_EQ(mpu.incomingLeft(), 0u);
}

TEST_F(MpuDriverTest, WriteWaitsWhileBusy) {
  mpu.setBusyReads(2);
  mpuWriteByte(0x90);
  EXPECT_EQ(mpu.events(), (Events{"busy", "busy", "out 90"}));
}

TEST_F(MpuDriverTest, ResetIsWrittenAtOnceOtherCommandsWaitForTheBusyBit) {
  mpu.setBusyReads(3);
  mpuCommand(0xFF);
  ASSERT_FALSE(mpu.events().empty());
  EXPECT_EQ(mpu.events()[0], "cmd FF");
  mpu.clear();
  mpu.setBusyReads(3);
  mpuCommand(0x3F);
  EXPECT_EQ(mpu.events(), (Events{"busy", "busy", "busy", "cmd 3F", "in FE"}));
}

TEST_F(MpuDriverTest, CommandSkipsOtherBytesUntilTheAcknowledge) {
  mpu.setAcknowledging(false);
  mpu.queueIncoming({0x90, 0x40, 0xFE, 0x55});
  EXPECT_EQ(mpuCommand(0x3F), linkDone);
  EXPECT_EQ(mpu.events(), (Events{"cmd 3F", "in 90", "in 40", "in FE"}));
}

TEST_F(MpuDriverTest, EnterUartResetsDiscardsOneByteAndAwaitsTheUartAcknowledge) {
  mpuEnterUart();
  EXPECT_EQ(mpu.events(), (Events{"cmd FF", "in FE", "cmd 3F", "in FE"}));
  mpu.clear();
  mpuShutdown();
  EXPECT_EQ(mpu.commands(), (Bytes{0xFF, 0x89}));
}

// A missing card reads FF everywhere; an interface that never acknowledges is as good as none.
TEST_F(MpuDriverTest, AMissingInterfaceCostsOneBoundedWaitThenLittle) {
  for (bool absent : {true, false}) {
    SCOPED_TRACE(absent ? "absent" : "no acknowledge");
    mpu.setAbsent(absent);
    mpu.setAcknowledging(absent);
    mpuEnterUart();  // a fresh start after the other case: one more short wait at most
    mpuEnterUart();
    uint64_t start = virtualMs();
    LinkResult result = mpuEnterUart();  // a message stops at its first fault
    for (int i = 0; i < 13 && result == linkDone; ++i) result = mpuWriteByte(0x11);
    EXPECT_EQ(result, linkNoInterface);
    EXPECT_LE(virtualMs() - start, mpuSilentAcknowledgeMs + 1);
  }
  mpu.setAbsent(false);
  mpu.setAcknowledging(true);
  uint64_t start = virtualMs();
  EXPECT_EQ(mpuEnterUart(), linkDone);  // an answer ends the short waits
  EXPECT_EQ(virtualMs(), start);
}

TEST_F(MpuDriverTest, TheFirstMissedAcknowledgeWaitsItsFullBoundOnly) {
  mpu.setAcknowledging(true);
  mpuEnterUart();  // the interface answered last
  mpu.setAbsent(true);
  uint64_t start = virtualMs();
  EXPECT_EQ(mpuEnterUart(), linkNoInterface);
  EXPECT_GE(virtualMs() - start, mpuAcknowledgeMs);
  EXPECT_LE(virtualMs() - start, mpuAcknowledgeMs + 1);
}

// An input that never stops sending (raw:/dev/zero): a byte is always waiting.
class EndlessInput : public PortDevice {
 public:
  EndlessInput() { replacePortDevice(this); }
  ~EndlessInput() override { replacePortDevice(nullptr); }
  uint64_t bytesRead = 0;
  uint8_t in(uint16_t port) override {
    if (port == mpuStatusPort) return 0;  // data waiting, never busy
    ++bytesRead;
    return 0x00;
  }
  void out(uint16_t, uint8_t) override {}
};

// Each wait ends at its bound however fast the bytes come, and the bytes are
// taken at no more than the wire's pace meanwhile (no spinning).
TEST(MpuDriverFloodTest, EveryWaitEndsAtItsBoundUnderAnEndlessInput) {
  for (bool realTime : {false, true}) {
    SCOPED_TRACE(realTime ? "real time" : "virtual time");
    resetHeadless();
    if (realTime) installHost(nullptr);
    EndlessInput flood;
    uint8_t buffer[512];
    struct Wait {
      const char* name;
      LinkResult (*run)(uint8_t*);
      LinkResult fault;
      unsigned minMs, maxMs;  // a write's bound is the short one after an earlier write failed
    };
    const Wait waits[] = {
        {"write", [](uint8_t*) { return mpuWriteByte(0x90); }, linkNoInterface, mpuSilentAcknowledgeMs, mpuAcknowledgeMs},
        {"reply",
         [](uint8_t* b) {
           int count = 0;
           return mpuReceiveSysEx(b, 512, &count);
         },
         linkNoReply, mpuReplyMs, mpuReplyMs},
    };
    for (const Wait& wait : waits) {
      SCOPED_TRACE(wait.name);
      flood.bytesRead = 0;
      uint64_t start = monotonicMs();
      LinkResult fault = wait.run(buffer);
      uint64_t took = monotonicMs() - start;
      EXPECT_EQ(fault, wait.fault);
      EXPECT_GE(took, wait.minMs);
      EXPECT_LE(took, wait.maxMs + 50);
      EXPECT_LE(flood.bytesRead, 1000 + 5 * took);
    }
    resetHeadless();
  }
}

}  // namespace
