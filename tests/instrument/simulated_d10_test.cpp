#include "instrument/simulated_d10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes withChecksum(Bytes m) {
  unsigned sum = 0;
  for (std::size_t i = 5; i < m.size(); ++i) sum += m[i];
  m.push_back((128 - sum % 128) % 128);
  m.push_back(0xF7);
  return m;
}

Bytes request(int first, int size) {
  return withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, static_cast<uint8_t>(first >> 7), static_cast<uint8_t>(first & 0x7F),
                       0x00, static_cast<uint8_t>(size >> 7), static_cast<uint8_t>(size & 0x7F)});
}

void send(SimulatedD10* d10, const Bytes& bytes, uint64_t atUs = 0) {
  for (uint8_t byte : bytes) d10->receive(byte, atUs);
}

// Everything it has sent by nowUs.
Bytes drain(SimulatedD10* d10, uint64_t nowUs) {
  Bytes out;
  uint8_t byte;
  while (d10->transmit(nowUs, &byte)) out.push_back(byte);
  return out;
}

TEST(SimulatedD10, AnswersARequestForAnyRangeWithACheckedDataSet) {
  struct Range { int first, size, expectedData; } ranges[] = {{0, 246, 246}, {0, 10, 10}, {171, 1, 1}, {200, 300, 46}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.first);
    SimulatedD10 d10;
    send(&d10, request(r.first, r.size));
    Bytes reply = drain(&d10, 1000000);
    ASSERT_EQ(reply.size(), static_cast<std::size_t>(r.expectedData + 10));
    Bytes data(d10.tone() + r.first, d10.tone() + r.first + r.expectedData);
    Bytes header = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, static_cast<uint8_t>(r.first >> 7), static_cast<uint8_t>(r.first & 0x7F)};
    header.insert(header.end(), data.begin(), data.end());
    EXPECT_EQ(reply, withChecksum(header));
  }
}

TEST(SimulatedD10, IgnoresRequestsItCannotAnswer) {
  const Bytes requests[] = {
      [] { Bytes m = request(0, 246); m[11] ^= 1; return m; }(),    // checksum
      [] { Bytes m = request(0, 246); m[2] = 0x11; return m; }(),   // another device
      request(246, 1),                                               // past the area
      request(0, 0),
  };
  for (const Bytes& m : requests) {
    SimulatedD10 d10;
    send(&d10, m);
    EXPECT_TRUE(drain(&d10, 1000000).empty());
  }
}

TEST(SimulatedD10, KeepsWireTimeAndItsLatency) {
  SimulatedD10 d10;
  send(&d10, request(0, 246), 1000);
  uint64_t lastUs = 1000 + SimulatedD10::replyLatencyUs + 256 * 320;
  EXPECT_EQ(drain(&d10, 1000 + SimulatedD10::replyLatencyUs).size(), 0u);
  EXPECT_EQ(drain(&d10, lastUs - 1).size(), 255u);
  EXPECT_EQ(drain(&d10, lastUs), Bytes{0xF7});
}

TEST(SimulatedD10, StoresDataSetsWithAGoodChecksumOnly) {
  SimulatedD10 d10;
  Bytes tone(d10.tone(), d10.tone() + toneAreaSize);
  Bytes bad = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 0x33});
  bad[9] ^= 1;
  send(&d10, bad);
  EXPECT_EQ(Bytes(d10.tone(), d10.tone() + toneAreaSize), tone);
  EXPECT_EQ(d10.dataSetsRejected(), 1);
  send(&d10, withChecksum({0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 0x33}));
  tone[171] = 0x33;
  EXPECT_EQ(Bytes(d10.tone(), d10.tone() + toneAreaSize), tone);
  EXPECT_EQ(d10.dataSetsApplied(), 1);
}

TEST(SimulatedD10, RecordsNotesWithRunningStatusAndRealTimeBytesInside) {
  SimulatedD10 d10;
  send(&d10, {0x90, 0x3C, 0xF8, 0x40, 0x3C, 0x00, 0x81, 0x24, 0x10});
  ASSERT_EQ(d10.notes().size(), 3u);
  EXPECT_EQ(d10.notes()[1].key, 0x3C);
  EXPECT_EQ(d10.notes()[1].velocity, 0);
  EXPECT_EQ(d10.notes()[2].status, 0x81);
}

TEST(SimulatedD10, NoisyModeSensesAndSendsNotesBeforeItsReply) {
  SimulatedD10 d10(SimulatedD10::noisy);
  Bytes idle = drain(&d10, 0);
  EXPECT_EQ(idle, Bytes{0xFE});
  for (uint64_t t = 0; t <= 900000; t += 1000) drain(&d10, t);
  send(&d10, request(0, 246), 900000);
  Bytes reply;
  bool sensed = false;
  for (uint64_t t = 900000; t < 1300000; t += 1000) {
    Bytes some = drain(&d10, t);
    reply.insert(reply.end(), some.begin(), some.end());
  }
  sensed = std::find(reply.begin(), reply.end(), 0xFE) != reply.end();
  EXPECT_TRUE(sensed);
  ASSERT_GT(reply.size(), 256u);
  EXPECT_EQ(reply.front(), 0x90);
  reply.erase(std::remove(reply.begin(), reply.end(), 0xFE), reply.end());  // sensing goes on after it too
  EXPECT_EQ(reply.size(), 8u + 256u);
  EXPECT_EQ(reply.back(), 0xF7);
}

}  // namespace
