#pragma once
// The simulated D-10's memory as its own documents give it, written here
// once for the simulator alone: the editor's tables are never read, so a
// wrong address, size or offset in them shows as a difference between what
// the editor sends or asks for and what this instrument holds.
#include <cstdint>

namespace simulated {

// An address as one number of three 7-bit digits, a·16384 + b·128 + c.
constexpr int address(int a, int b, int c) { return a * 16384 + b * 128 + c; }
constexpr uint8_t digit(int number, int place) { return static_cast<uint8_t>(number >> (14 - 7 * place) & 0x7F); }
constexpr int number(const uint8_t* digits) { return digits[0] * 16384 + digits[1] * 128 + digits[2]; }

// The messages: F0 41 device 16 command, three address digits, data or a
// three-digit size, checksum, F7.
constexpr uint8_t rolandId = 0x41, modelId = 0x16, requestCommand = 0x11, dataSetCommand = 0x12;
constexpr uint8_t factoryDeviceId = 0x10;  // unit 17
enum { idAt = 1, deviceAt = 2, modelAt = 3, commandAt = 4, addressAt = 5, headerLength = 8, requestLength = 13 };
enum { mostDataSetBytes = 256 };  // what one answering data set carries, on 256-byte boundaries after the first

enum Area {
  timbreTemporary,
  rhythmSetupTemporary,
  patchTemporary,
  toneTemporary,
  timbreMemory,
  patchMemory,
  toneMemory,
  rhythmSetupMemory,
  rhythmPatterns,
  rhythmTrack,
  rhythmHeader,
  system,
  areaCount
};

struct AreaRow {
  int start;
  int recordCount;
  int recordStride;  // from one record to the next
  bool memory;       // held by memory protect
};

inline constexpr AreaRow areaRows[areaCount] = {
    {address(0x03, 0x00, 0x00), 9, 16, false},     // parts 1-8, part R at 03 01 00
    {address(0x03, 0x01, 0x10), 85, 4, false},     // keys 24-108
    {address(0x03, 0x04, 0x00), 1, 38, false},
    {address(0x04, 0x00, 0x00), 8, 246, false},    // parts 1-8, stride 01 76
    {address(0x05, 0x00, 0x00), 128, 8, true},     // A11 ... B88
    {address(0x07, 0x00, 0x00), 128, 38, true},    // A11 ... B88
    {address(0x08, 0x00, 0x00), 64, 256, true},    // i11 ... i88, 246 bytes used
    {address(0x09, 0x00, 0x00), 85, 4, true},
    {address(0x0A, 0x00, 0x00), 1, 16384, true},
    {address(0x0B, 0x00, 0x00), 1, 2432, true},
    {address(0x0C, 0x00, 0x00), 1, 502, true},
    {address(0x10, 0x00, 0x00), 1, 50, false},
};
constexpr int areaBytes(Area area) { return areaRows[area].recordCount * areaRows[area].recordStride; }
constexpr int recordStart(Area area, int record) { return areaRows[area].start + record * areaRows[area].recordStride; }

// Write requests: DT1 of [record, 0] to 40 00 00 + place; the result as DT1 to 40 10 00.
constexpr int writeRequestStart = address(0x40, 0x00, 0x00), writeResultAt = address(0x40, 0x10, 0x00);
constexpr int storeTonePlace = 0x000, storeTimbrePlace = 0x080, storePatchPlace = 0x180;  // two bytes a part
enum { timbreRecordBytes = 8 };  // a timbre in memory: the first 8 of a part's 16

// The tone: 14 common bytes, then four partials of 58.
enum {
  toneBytes = 246,
  toneSlotBytes = 256,
  toneSlots = 64,
  parts = 8,
  toneNameBytes = 10,
  toneStructure12At = 10,
  partialsAt = 14,
  partialBytes = 58,
  partialCutoffAt = 23,
};

// A patch, 38 bytes.
enum {
  patchKeyModeAt = 0,
  patchSplitPointAt = 1,
  patchLowerToneAt = 2,  // group, number
  patchUpperToneAt = 4,
  patchKeyShiftAt = 6,   // lower, upper
  patchFineTuneAt = 8,
  patchBenderRangeAt = 10,
  patchReverbSwitchAt = 14,
  patchBalanceAt = 19,
  patchLevelAt = 20,
  patchNameAt = 21,
  patchNameBytes = 16,
};

// A timbre: tone group and number, key shift, fine tune, bender range,
// assign mode, reverb switch, spare; a part's 16 bytes start the same way.
enum { timbreToneAt = 0 };

// A rhythm key, 4 bytes: tone (0-63 i11-i88, 64 + n r(n + 1), 127 off), level, pan, reverb switch.
enum { rhythmToneAt = 0, rhythmLevelAt = 1, rhythmPanAt = 2, rhythmReverbAt = 3, firstRhythmKey = 24 };

// The system, 50 bytes: master tune, reverb mode, time and level, then nine
// bytes a part (1-8, R) of partial reserve and channel, 11 unknown, nine of
// level and eight of pan.
enum { systemReserveAt = 4, systemChannelAt = 13, systemLevelAt = 33, systemPanAt = 42, systemParts = 9, systemPans = 8 };

}  // namespace simulated
