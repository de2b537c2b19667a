/*
 * Drives the simulated D-10 with raw MIDI bytes and checks what comes back: tone requests and data
 * sets, note messages, reply timing and the noisy mode. Messages go in through send, which gives
 * all their bytes one time stamp, and replies come out through drain, which collects what is due
 * by a given time. Time is only a number the test passes in, and a byte once drained is gone, so a
 * later drain goes on where the last one stopped. Each test makes its own instruments, so no state
 * passes between tests.
 */
#include "instrument/simulated_instrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/roland_data_set.h"
#include "voice/voice_map.h"

namespace {

// Both numbers are split into 7-bit digits, since data bytes inside a SysEx message must stay
// below 0x80: first 171 is 1 x 128 + 43 and goes out as 01 2B, size 246 as 01 76. The upper digits
// are not masked, so both values must stay below 16384.
Bytes request(int first, int size) {
  return withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, static_cast<uint8_t>(first >> 7), static_cast<uint8_t>(first & 0x7F),
                       0x00, static_cast<uint8_t>(size >> 7), static_cast<uint8_t>(size & 0x7F)});
}

void send(SimulatedInstrument* d10, const Bytes& bytes, uint64_t atUs = 0) {
  for (uint8_t byte : bytes) d10->receive(byte, atUs);
}

// Everything it has sent by nowUs.
Bytes drain(SimulatedInstrument* d10, uint64_t nowUs) {
  Bytes out;
  uint8_t byte;
  while (d10->transmit(nowUs, &byte)) out.push_back(byte);
  return out;
}

TEST(SimulatedInstrument, AnswersARequestForAnyRangeWithACheckedDataSet) {
  // The last range runs past the tone's end: from 200 only 246 - 200 = 46 bytes remain, and the
  // reply stops there instead of going on into part 2.
  struct Range { int first, size, expectedData; } ranges[] = {{0, 246, 246}, {0, 10, 10}, {171, 1, 1}, {200, 300, 46}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.first);
    SimulatedInstrument d10;
    send(&d10, request(r.first, r.size));
    Bytes reply = drain(&d10, 1000000);
    // Ten bytes frame the data: eight of header and address, then the checksum and F7.
    ASSERT_EQ(reply.size(), static_cast<std::size_t>(r.expectedData + 10));
    Bytes data(d10.tone() + r.first, d10.tone() + r.first + r.expectedData);
    Bytes header = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, static_cast<uint8_t>(r.first >> 7), static_cast<uint8_t>(r.first & 0x7F)};
    header.insert(header.end(), data.begin(), data.end());
    EXPECT_EQ(reply, withChecksum(header));
  }
}

TEST(SimulatedInstrument, IgnoresRequestsItCannotAnswer) {
  const Bytes requests[] = {
      [] { Bytes m = request(0, 246); m[11] ^= 1; return m; }(),    // checksum
      [] { Bytes m = request(0, 246); m[2] = 0x11; return m; }(),   // another device
      request(8 * 246, 1),                                           // past the eighth part
      request(0, 0),
  };
  for (const Bytes& m : requests) {
    SimulatedInstrument d10;
    send(&d10, m);
    EXPECT_TRUE(drain(&d10, 1000000).empty());
  }
}

// Part N's area starts at 04 00 00 + (N - 1) x 246 in 7-bit digits: part 2 at 04 01 76, part 8 at 04 0D 3A.
TEST(SimulatedInstrument, HoldsEightPartsAndAnswersOnlyItsOwnDeviceId) {
  SimulatedInstrument d10;
  d10.setDeviceId(0x13);  // unit 20
  Bytes toDevice10 = request(246, 246);
  send(&d10, toDevice10);
  EXPECT_TRUE(drain(&d10, 1000000).empty());
  Bytes toDevice13 = toDevice10;
  // Only the id changes and the old checksum still holds, because the sum covers address and data
  // but not the device id.
  toDevice13[2] = 0x13;
  send(&d10, toDevice13, 1000000);
  Bytes reply = drain(&d10, 2000000);
  ASSERT_EQ(reply.size(), 256u);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 8), (Bytes{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}));
  EXPECT_EQ(std::string(reply.begin() + 8, reply.begin() + 18), "Sim Part 2");
  EXPECT_EQ(Bytes(reply.begin() + 8, reply.end() - 2), Bytes(d10.tone(2), d10.tone(2) + toneDataSize));

  Bytes part1(d10.tone(1), d10.tone(1) + toneDataSize), part7(d10.tone(7), d10.tone(7) + toneDataSize);
  // Part 8 begins right after part 7's last byte, so a start address worked out too low would show
  // up in part 7.
  send(&d10, withChecksum({0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x0D, 0x3A, 0x55, 0x56}));
  EXPECT_EQ(d10.tone(8)[0], 0x55);
  EXPECT_EQ(d10.tone(8)[1], 0x56);
  EXPECT_EQ(Bytes(d10.tone(1), d10.tone(1) + toneDataSize), part1);
  EXPECT_EQ(Bytes(d10.tone(7), d10.tone(7) + toneDataSize), part7);
  send(&d10, withChecksum({0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00, 0x55}));  // to unit 17: not this one
  EXPECT_EQ(Bytes(d10.tone(1), d10.tone(1) + toneDataSize), part1);
}

TEST(SimulatedInstrument, KeepsWireTimeAndItsLatency) {
  SimulatedInstrument d10;
  send(&d10, request(0, 246), 1000);
  // A byte takes 320 us on the wire (10 bits at 31250 baud) and counts as sent only when complete.
  // So nothing is out when the latency ends, and the 256th byte, F7, arrives exactly at lastUs.
  uint64_t lastUs = 1000 + SimulatedInstrument::replyLatencyUs + 256 * 320;
  EXPECT_EQ(drain(&d10, 1000 + SimulatedInstrument::replyLatencyUs).size(), 0u);
  EXPECT_EQ(drain(&d10, lastUs - 1).size(), 255u);
  EXPECT_EQ(drain(&d10, lastUs), Bytes{0xF7});
}

TEST(SimulatedInstrument, StoresDataSetsWithAGoodChecksumOnly) {
  SimulatedInstrument d10;
  Bytes tone(d10.tone(), d10.tone() + toneDataSize);
  Bytes bad = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 0x33});
  // Index 9 is the checksum, after eight header bytes and one data byte.
  bad[9] ^= 1;
  send(&d10, bad);
  EXPECT_EQ(Bytes(d10.tone(), d10.tone() + toneDataSize), tone);
  EXPECT_EQ(d10.dataSetsRejected(), 1);
  send(&d10, withChecksum({0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 0x33}));
  tone[171] = 0x33;
  EXPECT_EQ(Bytes(d10.tone(), d10.tone() + toneDataSize), tone);
  EXPECT_EQ(d10.dataSetsApplied(), 1);
}

TEST(SimulatedInstrument, RecordsNotesWithRunningStatusAndRealTimeBytesInside) {
  SimulatedInstrument d10;
  // The clock byte F8 falls inside the first note and must not disturb it; 3C 00 has no status
  // byte and reuses 90. Together with the 81 message that makes three notes.
  send(&d10, {0x90, 0x3C, 0xF8, 0x40, 0x3C, 0x00, 0x81, 0x24, 0x10});
  ASSERT_EQ(d10.notes().size(), 3u);
  EXPECT_EQ(d10.notes()[1].key, 0x3C);
  EXPECT_EQ(d10.notes()[1].velocity, 0);
  EXPECT_EQ(d10.notes()[2].status, 0x81);
}

TEST(SimulatedInstrument, NoisyModeSensesAndSendsNotesBeforeItsReply) {
  SimulatedInstrument d10(SimulatedInstrument::noisy);
  Bytes idle = drain(&d10, 0);
  EXPECT_EQ(idle, Bytes{0xFE});
  // Empties what the noisy instrument sends before the request, so that reply holds only later
  // bytes.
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
  // Sensing bytes can fall anywhere, but FE is never a data byte, so removing them leaves the
  // messages whole: eight bytes of notes, then the 256-byte data set.
  reply.erase(std::remove(reply.begin(), reply.end(), 0xFE), reply.end());  // sensing goes on after it too
  EXPECT_EQ(reply.size(), 8u + 256u);
  EXPECT_EQ(reply.back(), 0xF7);
}

}  // namespace
