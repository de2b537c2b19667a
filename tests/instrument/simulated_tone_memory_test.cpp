/*
 * Checks the simulated D-10's tone memory, 64 slots of 256 bytes from address 08 00 00, through
 * requests, data sets and a direct bank load. The helpers build checked messages and feed them in
 * at time 0; drain then collects the replies, and slot copies the instrument's own bytes for
 * comparison. Expected contents are mostly read from the instrument under test, so slot must be
 * called before a data set when the old contents matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/roland_data_set.h"
#include "voice/tone_memory.h"

namespace {

// Splits an address into three 7-bit digits: slot 62 plus 6 bytes is 08 00 00 + 15878, and as
// 15878 = 124 x 128 + 6 it gives 08 7C 06.
Bytes addressBytes(int address) {
  return {static_cast<uint8_t>(address >> 14 & 0x7F), static_cast<uint8_t>(address >> 7 & 0x7F), static_cast<uint8_t>(address & 0x7F)};
}

constexpr int memoryStart = 0x08 << 14;

Bytes request(int address, int size) {
  Bytes m = {0xF0, 0x41, 0x10, 0x16, 0x11};
  for (uint8_t b : addressBytes(address)) m.push_back(b);
  for (uint8_t b : addressBytes(size)) m.push_back(b);
  return withChecksum(m);
}

// The data goes in as it is, so its bytes must already be below 0x80.
Bytes dataSet(int address, const Bytes& data) {
  Bytes m = {0xF0, 0x41, 0x10, 0x16, 0x12};
  for (uint8_t b : addressBytes(address)) m.push_back(b);
  m.insert(m.end(), data.begin(), data.end());
  return withChecksum(m);
}

void send(SimulatedInstrument* d10, const Bytes& bytes) {
  for (uint8_t byte : bytes) d10->receive(byte, 0);
}

Bytes drain(SimulatedInstrument* d10) {
  Bytes out;
  uint8_t byte;
  while (d10->transmit(60000000, &byte)) out.push_back(byte);
  return out;
}

Bytes slot(const SimulatedInstrument& d10, int n) { return Bytes(d10.toneSlot(n), d10.toneSlot(n) + toneSlotSize); }

TEST(SimulatedToneMemory, StartsWith64TonesOfDistinctNames) {
  SimulatedInstrument d10;
  std::set<std::string> names;
  for (int n = 0; n < toneSlotCount; ++n) {
    const uint8_t* tone = d10.toneSlot(n);
    for (int i = 0; i < toneDataSize; ++i) ASSERT_LT(tone[i], 0x80) << n << " " << i;
    names.insert(std::string(tone, tone + 10));
  }
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(std::string(d10.toneSlot(0), d10.toneSlot(0) + 10), "Bell 1    ");
  EXPECT_EQ(std::string(d10.toneSlot(63), d10.toneSlot(63) + 10), "Lead 8    ");
}

TEST(SimulatedToneMemory, AnswersTheWholeMemoryIn64DataSets) {
  SimulatedInstrument d10;
  send(&d10, request(memoryStart, 0x01 << 14));  // size 01 00 00
  Bytes reply = drain(&d10);
  ASSERT_EQ(reply.size(), 64u * 266);
  for (int n = 0; n < toneSlotCount; ++n)
    EXPECT_EQ(Bytes(reply.begin() + n * 266, reply.begin() + (n + 1) * 266), dataSet(memoryStart + n * 256, slot(d10, n))) << n;
}

TEST(SimulatedToneMemory, AnswersPartsOfTheMemoryWithinIt) {
  SimulatedInstrument d10;
  Bytes expected;
  for (int n : {62, 63}) {
    Bytes s = slot(d10, n);
    if (n == 62) s.erase(s.begin(), s.begin() + 6);
    expected.insert(expected.end(), s.begin(), s.end());
  }
  // The first data set ends at the slot boundary, 256 - 6 = 250 bytes on, and the second holds
  // slot 63; the rest of the 4000 bytes is not answered.
  send(&d10, request(memoryStart + 62 * 256 + 6, 4000));  // past the end of the memory
  Bytes reply = drain(&d10);
  ASSERT_EQ(reply.size(), 250u + 10 + 256 + 10);
  EXPECT_EQ(Bytes(reply.begin() + 8, reply.begin() + 258), Bytes(expected.begin(), expected.begin() + 250));
  EXPECT_EQ(Bytes(reply.begin() + 5, reply.begin() + 8), addressBytes(memoryStart + 62 * 256 + 6));
}

TEST(SimulatedToneMemory, StoresDataSetsUnlessProtected) {
  Bytes tone(246, 0x11);
  for (bool isProtected : {false, true}) {
    SimulatedInstrument d10;
    d10.setMemoryProtect(isProtected);
    Bytes before = slot(d10, 21);
    Bytes temporaryBefore(d10.tone(), d10.tone() + toneDataSize);
    send(&d10, dataSet(memoryStart + 21 * 256, tone));
    send(&d10, dataSet(0x04 << 14, Bytes(246, 0x22)));  // the temporary area is never protected
    Bytes expected = isProtected ? before : tone;
    expected.resize(256);
    // The data set covers only the 246 tone bytes, so the slot's last ten must keep their old
    // values.
    if (!isProtected) std::memcpy(expected.data() + 246, before.data() + 246, 10);
    EXPECT_EQ(slot(d10, 21), expected) << isProtected;
    EXPECT_EQ(Bytes(d10.tone(), d10.tone() + toneDataSize), Bytes(246, 0x22));
    // The slot below must be untouched; a fresh instrument can stand for its old contents because
    // each one starts with the same tones.
    EXPECT_EQ(slot(d10, 20), [&] { SimulatedInstrument fresh; return slot(fresh, 20); }());
  }
}

TEST(SimulatedToneMemory, LoadsABank) {
  Bytes bank(toneSlotCount * toneSlotSize);
  // Values stay below 0x80, and as 256 % 127 is 2, slot n starts with 2n: slot 40 with 80, slot 41
  // with 82. All 64 slots differ, so loading one in another's place would show.
  for (std::size_t i = 0; i < bank.size(); ++i) bank[i] = static_cast<uint8_t>(i % 127);
  SimulatedInstrument d10;
  d10.loadToneMemory(bank.data());
  EXPECT_EQ(slot(d10, 40), Bytes(bank.begin() + 40 * 256, bank.begin() + 41 * 256));
}

}  // namespace
