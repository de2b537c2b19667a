#pragma once
// The simulated instruments' memories, model by model, as the family's own
// documents give them, written here once for the simulator alone: the
// editor's tables are never read, so a wrong address, size or offset in them
// shows as a difference between what the editor sends or asks for and what
// this instrument holds.
#include <cstdint>
#include <span>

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

// What an area is, whichever model has it. The D-series' words name them;
// the MT-32 calls its 8-byte record (a timbre here) a patch and its 246-byte
// one (a tone here) a timbre, and its part's 16 bytes its patch temporary area.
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
  multiPatchMemory,       // the D-110's patch: reverb, reserve, channels and eight parts, 128 bytes
  patchEffectsTemporary,  // the D-5's patch effects (chord, harmony, chase, arpeggio) of the patch played
  patchEffectsMemory,
  areaCount
};

struct AreaRow {
  Area area;
  int start;
  int recordCount;
  int recordStride;  // from one record to the next
  bool guarded;      // held by memory protect
  bool kept;         // kept over power-off (by the memory's battery)
};

// Write requests: DT1 of [record, 0] to 40 00 00 + place (+ 2 a part where
// there are parts) stores that temporary record into memory; the result
// comes back as DT1 to 40 10 00.
constexpr int writeRequestStart = address(0x40, 0x00, 0x00), writeResultAt = address(0x40, 0x10, 0x00);
struct WriteRequestRow {
  int place;
  int parts;        // 8: part n at place + 2(n - 1); 1: the one record
  Area from, to;
  int recordBytes;  // what is copied
};

// A model: its areas in address order, its write requests, and what its
// start contents must keep to (its waveform byte's range, its rhythm keys' coding).
struct ModelMap {
  const char* name;
  std::span<const AreaRow> areas;
  std::span<const WriteRequestRow> writeRequests;
  uint8_t waveformMask;  // a partial's waveform byte: bit 1 (a second PCM bank) where the model has one
  int rhythmTones;       // rhythm tones, coded 64 on
  uint8_t rhythmKeyOff;  // the rhythm key's tone that means none
  uint8_t partTail[8];   // bytes 8-15 of a part's 16-byte temporary record when it starts
};

// The D-10, its own documents' map. Its tone, timbre and patch memory, its
// rhythm setup and rhythm composer are held by memory protect and, with the
// system, kept by the battery; the temporary areas start afresh.
inline constexpr AreaRow d10Areas[] = {
    {timbreTemporary, address(0x03, 0x00, 0x00), 9, 16, false, false},       // parts 1-8, part R at 03 01 00
    {rhythmSetupTemporary, address(0x03, 0x01, 0x10), 85, 4, false, false},  // keys 24-108
    {patchTemporary, address(0x03, 0x04, 0x00), 1, 38, false, false},
    {toneTemporary, address(0x04, 0x00, 0x00), 8, 246, false, false},        // parts 1-8, stride 01 76
    {timbreMemory, address(0x05, 0x00, 0x00), 128, 8, true, true},           // A11 ... B88
    {patchMemory, address(0x07, 0x00, 0x00), 128, 38, true, true},           // A11 ... B88
    {toneMemory, address(0x08, 0x00, 0x00), 64, 256, true, true},            // i11 ... i88, 246 bytes used
    {rhythmSetupMemory, address(0x09, 0x00, 0x00), 85, 4, true, true},
    {rhythmPatterns, address(0x0A, 0x00, 0x00), 1, 16384, true, true},
    {rhythmTrack, address(0x0B, 0x00, 0x00), 1, 2432, true, true},
    {rhythmHeader, address(0x0C, 0x00, 0x00), 1, 502, true, true},
    {system, address(0x10, 0x00, 0x00), 1, 50, false, true},
};
// Part n's tone at 40 00 00 + 2(n - 1), its timbre (the first 8 of its 16
// bytes) at 40 01 00 + 2(n - 1), the patch at 40 03 00.
inline constexpr WriteRequestRow d10WriteRequests[] = {
    {0x000, 8, toneTemporary, toneMemory, 246},
    {0x080, 8, timbreTemporary, timbreMemory, 8},
    {0x180, 1, patchTemporary, patchMemory, 38},
};

// The D-5: the D-10's map without the rhythm composer, with the patch
// effects memory at 0D 00 00 (128 x 6) and the played patch's at 03 04 40.
// Its write requests are taken to be the D-10's (its documents give none).
inline constexpr AreaRow d5Areas[] = {
    {timbreTemporary, address(0x03, 0x00, 0x00), 9, 16, false, false},
    {rhythmSetupTemporary, address(0x03, 0x01, 0x10), 85, 4, false, false},
    {patchTemporary, address(0x03, 0x04, 0x00), 1, 38, false, false},
    {patchEffectsTemporary, address(0x03, 0x04, 0x40), 1, 6, false, false},
    {toneTemporary, address(0x04, 0x00, 0x00), 8, 246, false, false},
    {timbreMemory, address(0x05, 0x00, 0x00), 128, 8, true, true},
    {patchMemory, address(0x07, 0x00, 0x00), 128, 38, true, true},
    {toneMemory, address(0x08, 0x00, 0x00), 64, 256, true, true},
    {rhythmSetupMemory, address(0x09, 0x00, 0x00), 85, 4, true, true},
    {patchEffectsMemory, address(0x0D, 0x00, 0x00), 128, 6, true, true},
    {system, address(0x10, 0x00, 0x00), 1, 50, false, true},
};

// The D-110: parts 1-8 and R at 03 00 00, its one rhythm setup at 03 01 10
// (taken to be kept by the battery, as two of its three sources say), its
// 64 patches of 128 bytes at 06 00 00, and a system of 23 bytes followed by
// the current patch's name. It has no patch of the D-10's, no patch memory
// at 07 and no rhythm setup memory at 09. Its write requests are taken to
// be the D-10's tone and timbre ones (its documents name 40 00 00 only).
inline constexpr AreaRow d110Areas[] = {
    {timbreTemporary, address(0x03, 0x00, 0x00), 9, 16, false, false},
    {rhythmSetupTemporary, address(0x03, 0x01, 0x10), 85, 4, false, true},
    {toneTemporary, address(0x04, 0x00, 0x00), 8, 246, false, false},
    {timbreMemory, address(0x05, 0x00, 0x00), 128, 8, true, true},
    {multiPatchMemory, address(0x06, 0x00, 0x00), 64, 128, true, true},  // stride 01 00
    {toneMemory, address(0x08, 0x00, 0x00), 64, 256, true, true},
    {system, address(0x10, 0x00, 0x00), 1, 33, false, true},             // the name at 10 00 17
};
inline constexpr std::span<const WriteRequestRow> d110WriteRequests(d10WriteRequests, 2);

// The MT-32: its patch temporary area of parts 1-8 at 03 00 00 (no part R),
// rhythm keys 24-87, its timbre temporary areas at 04 00 00, 128 patches at
// 05 00 00, 64 timbres at 08 00 00 and a system of 23 bytes (master volume
// last). Nothing is kept over power-off and there is no memory protect.
inline constexpr AreaRow mt32Areas[] = {
    {timbreTemporary, address(0x03, 0x00, 0x00), 8, 16, false, false},
    {rhythmSetupTemporary, address(0x03, 0x01, 0x10), 64, 4, false, false},
    {toneTemporary, address(0x04, 0x00, 0x00), 8, 246, false, false},
    {timbreMemory, address(0x05, 0x00, 0x00), 128, 8, false, false},
    {toneMemory, address(0x08, 0x00, 0x00), 64, 256, false, false},
    {system, address(0x10, 0x00, 0x00), 1, 23, false, false},
};
// Timbre write of part n at 40 00 00 + 2(n - 1) [0-63, 0], patch write at
// 40 01 00 + 2(n - 1) [0-127, 0]: in the D-series' words the D-10's tone and
// timbre writes. Where its result goes is taken to be the D-10's 40 10 00.
inline constexpr std::span<const WriteRequestRow> mt32WriteRequests(d10WriteRequests, 2);

// The CM-32L: the MT-32's map with the rhythm keys 24-108.
inline constexpr AreaRow cm32lAreas[] = {
    {timbreTemporary, address(0x03, 0x00, 0x00), 8, 16, false, false},
    {rhythmSetupTemporary, address(0x03, 0x01, 0x10), 85, 4, false, false},
    {toneTemporary, address(0x04, 0x00, 0x00), 8, 246, false, false},
    {timbreMemory, address(0x05, 0x00, 0x00), 128, 8, false, false},
    {toneMemory, address(0x08, 0x00, 0x00), 64, 256, false, false},
    {system, address(0x10, 0x00, 0x00), 1, 23, false, false},
};

enum Model { d10, d20, d5, d110, mt32, cm32l, modelCount };

// A part's bytes 8-15: unknown on the D-series (0); the MT-32's output level
// and pan; the D-110's output level, pan and key range 0-127.
inline constexpr ModelMap modelMaps[modelCount] = {
    {"D-10", d10Areas, d10WriteRequests, 3, 63, 127, {}},
    // The D-20's areas and sizes are the D-10's (its one source; the D-5's dump agrees on five of them).
    {"D-20", d10Areas, d10WriteRequests, 3, 63, 127, {}},
    {"D-5", d5Areas, d10WriteRequests, 3, 63, 127, {}},
    {"D-110", d110Areas, d110WriteRequests, 3, 63, 127, {100, 7, 0, 127}},
    // The MT-32's waveform byte is 0-1, its rhythm tones r01-r30 and 94 none.
    {"MT-32", mt32Areas, mt32WriteRequests, 1, 30, 94, {100, 7}},
    // The CM-32L's rhythm tones r01-r63; 127 taken as none, past the last of them.
    {"CM-32L", cm32lAreas, mt32WriteRequests, 3, 63, 127, {100, 7}},
};

// The row of an area the model has, or nullptr.
constexpr const AreaRow* areaRow(const ModelMap& model, Area area) {
  for (const AreaRow& row : model.areas)
    if (row.area == area) return &row;
  return nullptr;
}
constexpr int areaBytes(const AreaRow& row) { return row.recordCount * row.recordStride; }
constexpr int recordStart(const AreaRow& row, int record) { return row.start + record * row.recordStride; }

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
  partialWaveformAt = 4,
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
  patchBytes = 38,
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
