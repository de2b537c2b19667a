/*
 * Checks the table of the instrument's memory areas and the arithmetic on it: record addresses and
 * labels, the search from an address back to area and record, and the splitting of ranges into
 * data sets. Addresses are plain integers in the code, with 7 bits to each digit. The tests turn
 * them back into three digits and compare those with values written out by hand or counted up by
 * advance(), which shares no shifting with the code it checks.
 */
#include "voice/memory_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three address bytes, highest first. The defaulted comparison lets EXPECT_EQ compare them
// whole.
struct Digits {
  int a, b, c;
  bool operator==(const Digits&) const = default;
};

Digits digitsOf(int address) { return {rolandDigit(address, 0), rolandDigit(address, 1), rolandDigit(address, 2)}; }

// Counting up in 7-bit digits the long way, one byte at a time.
Digits advance(Digits d, int bytes) {
  // From 04 00 00, 246 bytes carry once into b and leave c at 118: 04 01 76. The top digit is not
  // wrapped, so callers stay below 128 there.
  for (int i = 0; i < bytes; ++i)
    if (++d.c == 128) {
      d.c = 0;
      if (++d.b == 128) {
        d.b = 0;
        ++d.a;
      }
    }
  return d;
}

// Each letter gives 64 names with the last figure running fastest: "AB" gives A11, A12 up to B88,
// 128 in all, and "i" gives i11 to i88.
std::vector<std::string> bankNames(const std::string& letters) {
  std::vector<std::string> names;
  for (char letter : letters)
    for (char bank = '1'; bank <= '8'; ++bank)
      for (char number = '1'; number <= '8'; ++number) names.push_back({letter, bank, number});
  return names;
}

// Seven octaves of twelve make 84 names, and C8 is the 85th; the size check drops the rest of the
// eighth octave.
std::vector<std::string> keyNames() {
  const char* notes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  std::vector<std::string> names;
  for (int octave = 1; octave <= 8; ++octave)
    for (const char* note : notes)
      if (names.size() < 85) names.push_back(note + std::to_string(octave));
  return names;
}

// With 9 the rhythm part follows the eight numbered ones; with 8 the list ends at Part 8.
std::vector<std::string> partNames(int count) {
  std::vector<std::string> names;
  for (int part = 1; part <= 8 && part <= count; ++part) names.push_back("Part " + std::to_string(part));
  if (count == 9) names.push_back("Part R");
  return names;
}

TEST(MemoryAreas, EveryRecordHasTheAddressAndLabelTheInstrumentGivesIt) {
  struct Row {
    MemoryAreaId id;
    Digits start;
    int stride, count;
    std::vector<std::string> labels;  // empty: unlabelled
  } rows[] = {
      {systemArea, {0x10, 0, 0}, 50, 1, {}},
      {timbreTemporaryArea, {0x03, 0, 0}, 16, 9, partNames(9)},
      {rhythmSetupTemporaryArea, {0x03, 0x01, 0x10}, 4, 85, keyNames()},
      {patchTemporaryArea, {0x03, 0x04, 0}, 38, 1, {}},
      {toneTemporaryArea, {0x04, 0, 0}, 246, 8, partNames(8)},
      {timbreMemoryArea, {0x05, 0, 0}, 8, 128, bankNames("AB")},
      {patchMemoryArea, {0x07, 0, 0}, 38, 128, bankNames("AB")},
      {toneMemoryArea, {0x08, 0, 0}, 256, 64, bankNames("i")},
      {rhythmSetupMemoryArea, {0x09, 0, 0}, 4, 85, keyNames()},
      {rhythmPatternArea, {0x0A, 0, 0}, 16384, 1, {}},
      {rhythmTrackArea, {0x0B, 0, 0}, 2432, 1, {}},
      {rhythmHeaderArea, {0x0C, 0, 0}, 502, 1, {}},
  };
  for (const Row& row : rows) {
    const MemoryArea& area = memoryAreas[row.id];
    SCOPED_TRACE(area.name);
    // Must stop the test on a difference: the loop below runs over the area's own count and
    // indexes the expected labels with it.
    ASSERT_EQ(area.recordCount, row.count);
    ASSERT_EQ(area.recordStride, row.stride);
    // The end is one past the last byte, so areas that touch share an address: 9 timbres of 16
    // bytes end at 03 01 10, where the rhythm setup starts.
    EXPECT_EQ(areaEnd(area), recordAddress(area, 0) + row.stride * row.count);
    for (int r = 0; r < area.recordCount; ++r) {
      SCOPED_TRACE(r);
      int address = recordAddress(area, r);
      EXPECT_EQ(digitsOf(address), advance(row.start, r * row.stride));
      char label[recordLabelSize];
      recordLabel(area, r, label);
      EXPECT_EQ(label, row.labels.empty() ? std::string() : row.labels[r]);
      // Set to a value no record has, so that a result areaAt did not write is noticed.
      int record = -1, offset = -1;
      // Compares pointers: the answer has to be the table's own entry, not one that looks like it.
      EXPECT_EQ(areaAt(address, &record, &offset), &area);
      EXPECT_EQ(record, r);
      EXPECT_EQ(offset, 0);
    }
  }
}

TEST(MemoryAreas, RecordsArePackedAcrossAddressDigits) {
  const MemoryArea& patches = memoryAreas[patchMemoryArea];
  const MemoryArea& rhythm = memoryAreas[rhythmSetupTemporaryArea];
  // Strides do not divide 128, so records start anywhere within a digit: patch 4 is at 4 * 38 =
  // 152 = 128 + 24, hence 01 18.
  struct Case {
    int address;
    Digits digits;
  } cases[] = {
      {recordAddress(patches, 1), {0x07, 0x00, 0x26}},   // A12
      {recordAddress(patches, 3), {0x07, 0x00, 0x72}},   // A14, three bytes short of the next digit
      {recordAddress(patches, 4), {0x07, 0x01, 0x18}},   // A15 starts past it
      {recordAddress(patches, 127), {0x07, 0x25, 0x5A}}, // B88
      {recordAddress(memoryAreas[toneTemporaryArea], 1), {0x04, 0x01, 0x76}},
      {recordAddress(memoryAreas[toneTemporaryArea], 7), {0x04, 0x0D, 0x3A}},
      {recordAddress(memoryAreas[timbreTemporaryArea], 8), {0x03, 0x01, 0x00}},  // part R
      {recordAddress(rhythm, 84), {0x03, 0x03, 0x60}},                           // C8
      {recordAddress(memoryAreas[toneMemoryArea], 63), {0x08, 0x7E, 0x00}},
  };
  for (const Case& c : cases) EXPECT_EQ(digitsOf(c.address), c.digits);
}

TEST(MemoryAreas, AnAddressIsFoundInItsAreaAndRecordOrInNone) {
  // Pairs on both sides of an area's end: 128 patches of 38 bytes take 4864 = 38 * 128, so 07 25
  // 7F is the last byte and 07 26 00 belongs to no area.
  struct Case {
    int address;
    const MemoryArea* area;
    int record, offset;
  } cases[] = {
      {sevenBitAddress(0x07, 0x01, 0x17), &memoryAreas[patchMemoryArea], 3, 37},   // A14's last byte
      {sevenBitAddress(0x07, 0x25, 0x7F), &memoryAreas[patchMemoryArea], 127, 37}, // the area's last byte
      {sevenBitAddress(0x08, 0x01, 0x7F), &memoryAreas[toneMemoryArea], 0, 255},   // i11's spare bytes
      {sevenBitAddress(0x03, 0x01, 0x0F), &memoryAreas[timbreTemporaryArea], 8, 15},
      {sevenBitAddress(0x03, 0x01, 0x10), &memoryAreas[rhythmSetupTemporaryArea], 0, 0},
      {sevenBitAddress(0x04, 0x0F, 0x2F), &memoryAreas[toneTemporaryArea], 7, 245},
      {sevenBitAddress(0x10, 0x00, 0x31), &memoryAreas[systemArea], 0, 49},
      {sevenBitAddress(0x03, 0x03, 0x64), nullptr, -1, -1},  // between rhythm setup and patch
      {sevenBitAddress(0x04, 0x0F, 0x30), nullptr, -1, -1},  // where a ninth part would be
      {sevenBitAddress(0x06, 0x00, 0x00), nullptr, -1, -1},
      {sevenBitAddress(0x07, 0x26, 0x00), nullptr, -1, -1},
      {sevenBitAddress(0x10, 0x00, 0x32), nullptr, -1, -1},
      {sevenBitAddress(0x40, 0x00, 0x00), nullptr, -1, -1},  // the write request, sent only
      {0, nullptr, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // For an address in no area both must still read -1 after the call.
    int record = -1, offset = -1;
    EXPECT_EQ(areaAt(c.address, &record, &offset), c.area);
    EXPECT_EQ(record, c.record);
    EXPECT_EQ(offset, c.offset);
  }
}

// Data sets of at most 256 bytes, all but the first starting on a multiple of 256.
std::vector<std::pair<int, int>> split(int address, int size) {
  std::vector<std::pair<int, int>> sets;
  for (int at = address, end = address + size; at < end;) {
    // Has to be at least 1 while bytes remain, or the loop would not end.
    int n = dataSetBytesFrom(at, end);
    sets.push_back({at, n});
    at += n;
  }
  return sets;
}

TEST(MemoryAreas, ARangeGoesOutAsDataSetsOnTheInstrumentsBoundaries) {
  const MemoryArea& patches = memoryAreas[patchMemoryArea];
  EXPECT_EQ(split(memoryAreas[systemArea].start, 50), (std::vector<std::pair<int, int>>{{sevenBitAddress(0x10, 0, 0), 50}}));
  EXPECT_EQ(split(sevenBitAddress(0x08, 0x02, 0x00), 512),
            (std::vector<std::pair<int, int>>{{sevenBitAddress(0x08, 0x02, 0), 256}, {sevenBitAddress(0x08, 0x04, 0), 256}}));
  // Patch A17 straddles 07 02 00: its bytes go in two data sets.
  int a17 = recordAddress(patches, 6);
  EXPECT_EQ(split(a17, 38), (std::vector<std::pair<int, int>>{{a17, 256 - 228}, {sevenBitAddress(0x07, 0x02, 0), 10}}));

  // The whole patch memory: 19 full data sets, as the instrument's own dump has them.
  auto sets = split(patches.start, areaEnd(patches) - patches.start);
  // 4864 bytes are exactly 19 * 256, and the area starts on a boundary, so no short set appears at
  // either end.
  ASSERT_EQ(sets.size(), 19u);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(sets[i].first, patches.start + 256 * static_cast<int>(i));
    EXPECT_EQ(sets[i].second, 256);
  }
  // A range from inside a data set's span: the first is short, the rest on boundaries, nothing lost.
  auto odd = split(sevenBitAddress(0x03, 0x01, 0x10), 340 + 38);
  int covered = 0;
  for (std::size_t i = 0; i < odd.size(); ++i) {
    EXPECT_LE(odd[i].second, 256);
    if (i > 0) {
      EXPECT_EQ(odd[i].first % 256, 0);
    }
    covered += odd[i].second;
  }
  // The sizes must add up to the range, which rules out skipped or repeated bytes that the
  // boundary checks alone would let pass.
  EXPECT_EQ(covered, 378);
  EXPECT_EQ(odd.front().second, 256 - (sevenBitAddress(0x03, 0x01, 0x10) % 256));
}

}  // namespace
