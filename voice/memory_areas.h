#pragma once
// The instrument's memory as areas of records, one row each. Addresses are
// three 7-bit digits; as one number (a << 14 | b << 7 | c) records lie packed
// one after another, so a record may start in one digit and end in the next
// (patch A12 starts at 07 00 26, patch A14 at 07 01 18). Where, in which
// record, and how a range goes over the wire are all answered from this
// table; a new area is a new row (and, when its layout is known, a byte map).
#include <cstdint>

#include "voice/voice_map.h"

// Addresses and sizes as one number in 7-bit digits; digit 0 is the most significant.
constexpr int sevenBitAddress(int a, int b, int c) { return a << 14 | b << 7 | c; }
constexpr uint8_t rolandDigit(int number, int digit) { return static_cast<uint8_t>(number >> (14 - 7 * digit) & 0x7F); }
constexpr int rolandNumber(const uint8_t* digits) { return digits[0] << 14 | digits[1] << 7 | digits[2]; }
inline void putRolandDigits(uint8_t* at, int number) {
  for (int digit = 0; digit < 3; ++digit) at[digit] = rolandDigit(number, digit);
}

// How a record is named on the instrument's panel.
enum RecordLabels {
  unlabelled,   // one record, or bytes without a record structure
  partLabels,   // "Part 1" ... "Part 8", then "Part R" for a ninth
  keyLabels,    // the key a record belongs to: "C1" (MIDI note 24) ... "C8" (108)
  bankLabels,   // a letter for each 64 records, numbered as bankNumbering says: "i11" ... "i88", "A11" ... "B88", "i01" ... "i64"
  numberLabels  // counted from one: "1" ... "128"
};

// How the records or tones of a group of 64 are numbered after its letter.
enum SlotNumbering : uint8_t {
  bankAndNumber,   // bank 1..8 and number 1..8: "i11" ... "i18", "i21" ... "i88"
  countedFromOne,  // 01 ... 64: "r01" ... "r64"
};
struct SlotGroup {
  char letter;
  SlotNumbering numbering;
};
enum { slotsPerGroup = 64 };

// A named run of bytes within a record.
struct ByteField {
  const char* name;
  int offset;
  int size;
};

struct MemoryArea {
  const char* name;
  int start;          // the first record's address
  int recordSize;     // the bytes a record holds
  int recordCount;
  int recordStride;   // from one record's start to the next; more than recordSize where a slot has spare bytes
  RecordLabels labels;
  const char* bankLetters;  // bankLabels: the letter of records 0..63, 64..127
  const ByteField* byteMap;  // where the layout is known, else nullptr
  int byteMapSize;
  SlotNumbering bankNumbering = bankAndNumber;  // bankLabels: how each letter's records are numbered
};

constexpr int firstKeyNote = 24;  // C1, the first key of a rhythm setup
enum { recordLabelSize = 8 };     // "Part R", "C#4", "i23" and a terminator

// The tone: the common block, then four partials (voice/voice_map.h names their bytes).
inline constexpr ByteField toneByteMap[] = {
    {"Common", 0, commonBlockSize},
    {"Partial 1", commonBlockSize, partialBlockSize},
    {"Partial 2", commonBlockSize + partialBlockSize, partialBlockSize},
    {"Partial 3", commonBlockSize + 2 * partialBlockSize, partialBlockSize},
    {"Partial 4", commonBlockSize + 3 * partialBlockSize, partialBlockSize},
};
constexpr int toneByteMapSize = sizeof toneByteMap / sizeof toneByteMap[0];

enum MemoryAreaId {
  timbreTemporaryArea,
  rhythmSetupTemporaryArea,
  patchTemporaryArea,
  toneTemporaryArea,
  timbreMemoryArea,
  patchMemoryArea,
  toneMemoryArea,
  rhythmSetupMemoryArea,
  rhythmPatternArea,
  rhythmTrackArea,
  rhythmHeaderArea,
  patchEffectMemoryArea,
  systemArea,
  memoryAreaCount
};

// The D-10's, in address order. The rhythm composer's three areas are kept
// as they come: nothing here reads their bytes. An area a model has not has
// no records (the D-10 has no patch effects: a D-5's area).
inline constexpr MemoryArea memoryAreas[memoryAreaCount] = {
    {"timbre temporary", sevenBitAddress(0x03, 0x00, 0x00), 16, 9, 16, partLabels, nullptr, nullptr, 0},
    {"rhythm setup temporary", sevenBitAddress(0x03, 0x01, 0x10), 4, 85, 4, keyLabels, nullptr, nullptr, 0},
    {"patch temporary", sevenBitAddress(0x03, 0x04, 0x00), 38, 1, 38, unlabelled, nullptr, nullptr, 0},
    {"tone temporary", sevenBitAddress(0x04, 0x00, 0x00), toneDataSize, 8, toneDataSize, partLabels, nullptr, toneByteMap, toneByteMapSize},
    {"timbre memory", sevenBitAddress(0x05, 0x00, 0x00), 8, 128, 8, bankLabels, "AB", nullptr, 0},
    {"patch memory", sevenBitAddress(0x07, 0x00, 0x00), 38, 128, 38, bankLabels, "AB", nullptr, 0},
    {"tone memory", sevenBitAddress(0x08, 0x00, 0x00), toneDataSize, 64, 256, bankLabels, "i", toneByteMap, toneByteMapSize},
    {"rhythm setup memory", sevenBitAddress(0x09, 0x00, 0x00), 4, 85, 4, keyLabels, nullptr, nullptr, 0},
    {"rhythm patterns", sevenBitAddress(0x0A, 0x00, 0x00), 16384, 1, 16384, unlabelled, nullptr, nullptr, 0},
    {"rhythm track", sevenBitAddress(0x0B, 0x00, 0x00), 2432, 1, 2432, unlabelled, nullptr, nullptr, 0},
    {"rhythm header", sevenBitAddress(0x0C, 0x00, 0x00), 502, 1, 502, unlabelled, nullptr, nullptr, 0},
    {"patch effect memory", sevenBitAddress(0x0D, 0x00, 0x00), 6, 0, 6, bankLabels, "AB", nullptr, 0},
    {"system", sevenBitAddress(0x10, 0x00, 0x00), 50, 1, 50, unlabelled, nullptr, nullptr, 0},
};

constexpr int recordAddress(const MemoryArea& area, int record) { return area.start + record * area.recordStride; }
constexpr int areaEnd(const MemoryArea& area) { return recordAddress(area, area.recordCount); }
constexpr int areaSize(const MemoryArea& area) { return areaEnd(area) - area.start; }

// The area an address lies in, with the record and the offset in it (an
// offset past recordSize is a slot's spare byte); nullptr, and nothing set,
// outside every area.
const MemoryArea* areaAt(int address, int* record = nullptr, int* offset = nullptr);

// The record's name as the instrument shows it, or "" for an unlabelled area.
void recordLabel(const MemoryArea& area, int record, char* label);

// The one rule of slot names, the records' ("A12") and the tones' ("i23",
// "r05") alike: the name of the group's slot number (0..63) into label
// (recordLabelSize), and back from a name's three characters at text (its
// letter in either case) to the number, or -1 when they name no slot of the group.
void slotName(const SlotGroup& group, int number, char* label);
int slotNumberOf(const SlotGroup& group, const char* text);
// The record of a bankLabels area whose label the three characters at text
// are (either case), or -1: "A12" is patch memory's record 1.
int bankRecordNamed(const MemoryArea& area, const char* text);
// The record whose label text is, blanks around it aside, of a bankLabels or
// numberLabels area ("A12", "i05", "128"); -1 for any other text.
int recordNamed(const MemoryArea& area, const char* text);

// The instrument sends a range as data sets of at most this many bytes, each
// but the first starting on a multiple of it, so records straddle data sets.
enum { dataSetMostBytes = 256 };
// How many of the bytes from address up to end the data set that starts at address carries.
int dataSetBytesFrom(int address, int end);
