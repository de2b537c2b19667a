// The simulated D-10's whole memory: its own start contents, requests over
// any range of any area, memory protect, and write requests.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/simulated_exchange.h"
#include "voice/record_maps.h"
#include "voice/tone_memory.h"

namespace {

// The byte it holds at an address, or -1 (and a failure) where it has none:
// an address the editor's table gives that its own map does not hold.
int byteOf(const SimulatedInstrument& d10, int address) {
  const uint8_t* byte = d10.memory(address);
  if (!byte) ADD_FAILURE() << "no byte at " << address;
  return byte ? *byte : -1;
}

Bytes held(const SimulatedInstrument& d10, int address, int count) {
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(uint8_t(byteOf(d10, address + i)));
  return bytes;
}

std::string patchName(const SimulatedInstrument& d10, int record) {
  Bytes name = held(d10, recordAddress(memoryAreas[patchMemoryArea], record) + 21, 16);
  return std::string(name.begin(), name.end());
}

TEST(SimulatedMemory, StartsWithContentsOfItsOwn) {
  SimulatedInstrument d10;
  std::set<std::string> names;
  for (int record = 0; record < 128; ++record) names.insert(patchName(d10, record));
  EXPECT_EQ(names.size(), 128u);
  EXPECT_EQ(patchName(d10, 0), "Sim Patch A11   ");
  EXPECT_EQ(patchName(d10, 127), "Sim Patch B88   ");
  // Timbres of every tone group; a rhythm setup with rhythm tones on keys 35 ... 97 only.
  std::set<int> groups;
  for (int record = 0; record < 128; ++record) groups.insert(byteOf(d10, recordAddress(memoryAreas[timbreMemoryArea], record)));
  EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(byteOf(d10, recordAddress(memoryAreas[rhythmSetupMemoryArea], 35 - 24)), 64);  // r01
  EXPECT_EQ(byteOf(d10, recordAddress(memoryAreas[rhythmSetupMemoryArea], 34 - 24)), 127);  // off
  EXPECT_EQ(byteOf(d10, memoryAreas[systemArea].start), 64);  // master tune at its centre
  for (const MemoryArea& area : memoryAreas)
    for (int address = area.start; address < areaEnd(area); ++address)
      ASSERT_LT(byteOf(d10, address), 0x80) << area.name << " " << address - area.start;
}

// Any range within an area comes back whole and in order, in data sets of at
// most 256 bytes; after the first, each starts on a 256-byte boundary, so a
// patch straddles two of them (A17 lies at 07 01 64 ... 07 02 09).
TEST(SimulatedMemory, AnswersAnyRangeOnTheInstrumentsBoundaries) {
  const MemoryArea& patches = memoryAreas[patchMemoryArea];
  struct Case {
    const char* what;
    int address, size, expectedSize, expectedSets;
  } cases[] = {
      {"the system", memoryAreas[systemArea].start, 50, 50, 1},
      {"all patches", patches.start, 128 * 38, 128 * 38, 19},
      {"patch A17 across a boundary", recordAddress(patches, 6), 38, 38, 2},
      {"past the timbres' end", recordAddress(memoryAreas[timbreMemoryArea], 120), 500, 64, 1},
      {"the rhythm patterns", memoryAreas[rhythmPatternArea].start, 16384, 16384, 64},
      {"the rhythm setup temporary area", memoryAreas[rhythmSetupTemporaryArea].start, 340, 340, 2},
  };
  for (const Case& c : cases) {
    SimulatedInstrument d10;
    sendBytes(&d10, rolandRequest(c.address, c.size));
    std::vector<Reply> sets = repliesFrom(&d10);
    ASSERT_EQ(int(sets.size()), c.expectedSets) << c.what;
    Bytes data;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      EXPECT_LE(sets[i].data.size(), 256u) << c.what;
      EXPECT_EQ(sets[i].address, c.address + int(data.size())) << c.what;
      if (i > 0) {
        EXPECT_EQ(sets[i].address % 256, 0) << c.what << " set " << i;
      }
      data.insert(data.end(), sets[i].data.begin(), sets[i].data.end());
    }
    EXPECT_EQ(data, held(d10, c.address, c.expectedSize)) << c.what;
  }
}

TEST(SimulatedMemory, LeavesUnansweredWhatItDoesNotHave) {
  SimulatedInstrument d10;
  d10.leaveOutAreaAt(sevenBitAddress(0x0A, 0x01, 0x00));  // within the rhythm patterns, 0A 00 00 ... 0A 7F 7F
  for (int address : {sevenBitAddress(0x0A, 0, 0), sevenBitAddress(0x0A, 0x7F, 0x7F), sevenBitAddress(0x0D, 0, 0), sevenBitAddress(0x06, 0, 0)}) {
    sendBytes(&d10, rolandRequest(address, 256));
    EXPECT_TRUE(repliesFrom(&d10).empty()) << address;
  }
  EXPECT_EQ(d10.memory(memoryAreas[rhythmPatternArea].start), nullptr);
  sendBytes(&d10, rolandRequest(memoryAreas[rhythmTrackArea].start, 16));
  EXPECT_EQ(repliesFrom(&d10).size(), 1u);
}

// With memory protect on, data sets to every memory area are ignored, those
// to the temporary areas and the system still taken.
TEST(SimulatedMemory, MemoryProtectGuardsEveryMemoryAreaOnly) {
  for (int id = 0; id < memoryAreaCount; ++id) {
    const MemoryArea& area = memoryAreas[id];
    if (area.recordCount == 0) continue;  // another model's area
    bool guarded = area.start >= sevenBitAddress(0x05, 0, 0) && area.start < memoryAreas[systemArea].start;
    int address = areaEnd(area) - 3;  // the area's last bytes
    for (bool on : {false, true}) {
      SimulatedInstrument d10;
      d10.setMemoryProtect(on);
      Bytes before = held(d10, address, 3);
      Bytes sent = {uint8_t(before[0] ^ 1), uint8_t(before[1] ^ 1), uint8_t(before[2] ^ 1)};
      sendBytes(&d10, rolandDataSet(0x10, address, sent));
      EXPECT_EQ(held(d10, address, 3), on && guarded ? before : sent) << area.name << (on ? ", protected" : "");
    }
  }
}

Bytes writeRequest(int place, int record) { return rolandDataSet(0x10, SimulatedInstrument::writeRequestAddress + place, {uint8_t(record), 0}); }

// A write request stores what the temporary area holds and says how it went:
// DT1 40 10 00 [0] when done, [2] when memory protect is on.
TEST(SimulatedMemory, AnswersWriteRequests) {
  struct Case {
    const char* what;
    int place;          // after 40 00 00
    MemoryAreaId from;
    int part;           // the record of the temporary area
    MemoryAreaId to;
    int record, bytes;
  } cases[] = {
      {"patch to B12", 0x180, patchTemporaryArea, 0, patchMemoryArea, 65, 38},
      {"part 3's timbre to A47", 0x084, timbreTemporaryArea, 2, timbreMemoryArea, 30, 8},
      {"part 2's tone to i23", 0x002, toneTemporaryArea, 1, toneMemoryArea, 10, 246},
  };
  for (const Case& c : cases) {
    for (bool on : {false, true}) {
      SimulatedInstrument d10;
      d10.setMemoryProtect(on);
      int from = recordAddress(memoryAreas[c.from], c.part), to = recordAddress(memoryAreas[c.to], c.record);
      Bytes record(c.bytes);
      for (int i = 0; i < c.bytes; ++i) record[i] = uint8_t((i * 3 + 1) & 0x7F);
      sendBytes(&d10, rolandDataSet(0x10, from, record));
      Bytes before = held(d10, to, c.bytes);
      sendBytes(&d10, writeRequest(c.place, c.record));
      std::vector<Reply> sets = repliesFrom(&d10);
      ASSERT_EQ(sets.size(), 1u) << c.what;
      EXPECT_EQ(sets[0].address, SimulatedInstrument::writeResultAddress) << c.what;
      EXPECT_EQ(sets[0].data, Bytes{uint8_t(on ? 2 : 0)}) << c.what;
      EXPECT_EQ(held(d10, to, c.bytes), on ? before : record) << c.what << (on ? ", protected" : "");
    }
  }
}

TEST(SimulatedMemory, ClearsAndLoadsAnyArea) {
  SimulatedInstrument d10;
  d10.clearMemory();
  for (const MemoryArea& area : memoryAreas)
    if (area.recordCount > 0) EXPECT_EQ(held(d10, area.start, 1), Bytes{0}) << area.name;
  // A load runs on over area ends and passes over the gaps between areas.
  int nearEnd = areaEnd(memoryAreas[patchMemoryArea]) - 2;
  d10.loadMemory(nearEnd, Bytes{1, 2, 3, 4}.data(), 4);
  EXPECT_EQ(held(d10, nearEnd, 2), (Bytes{1, 2}));
  EXPECT_EQ(d10.memory(nearEnd + 2), nullptr);
}

}  // namespace
