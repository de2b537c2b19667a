#include <cstring>

#include "instrument/simulated_d10.h"
#include "voice/record_maps.h"

namespace {

enum { firstRhythmToneKey = 35, lastRhythmToneKey = 97, rhythmToneBase = 64, rhythmKeyOff = 127 };

// The first count patches of the memory.
void makePatches(uint8_t* bytes, int count) {
  const MemoryArea& area = memoryAreas[patchMemoryArea];
  for (int record = 0; record < count; ++record) {
    uint8_t* patch = bytes + record * area.recordStride;
    patch[patchKeyModeOffset] = static_cast<uint8_t>(record % 3);  // whole, dual, split
    patch[patchSplitPointOffset] = static_cast<uint8_t>(24 + record % 12);
    patch[patchLowerToneOffset] = static_cast<uint8_t>(record % 4);
    patch[patchLowerToneOffset + 1] = static_cast<uint8_t>(record % 64);
    patch[patchUpperToneOffset] = static_cast<uint8_t>((record + 1) % 4);
    patch[patchUpperToneOffset + 1] = static_cast<uint8_t>((record * 3) % 64);
    patch[patchLowerKeyShiftOffset] = patch[patchUpperKeyShiftOffset] = 24;
    patch[patchLowerFineTuneOffset] = patch[patchUpperFineTuneOffset] = 50;
    patch[patchLowerBenderRangeOffset] = patch[patchUpperBenderRangeOffset] = 2;
    patch[patchLowerReverbOffset] = patch[patchUpperReverbOffset] = 1;
    patch[patchBalanceOffset] = 50;
    patch[patchLevelOffset] = static_cast<uint8_t>(60 + record % 41);
    char label[recordLabelSize];
    recordLabel(area, record, label);
    std::memset(patch + patchNameOffset, ' ', patchNameLength);
    std::memcpy(patch + patchNameOffset, "Sim Patch ", 10);
    std::memcpy(patch + patchNameOffset + 10, label, 3);  // "A11" ... "B88"
  }
}

// Tone group (a, b, i, r), tone number, key shift, fine tune, bender range,
// assign mode, reverb switch, and a spare byte.
void makeTimbres(uint8_t* bytes, int count, int stride) {
  for (int record = 0; record < count; ++record) {
    const uint8_t timbre[8] = {static_cast<uint8_t>(record % 4), static_cast<uint8_t>(record * 5 % 64), 24, 50, 2,
                               static_cast<uint8_t>(record % 4), 1, 0};
    std::memcpy(bytes + record * stride, timbre, sizeof timbre);
  }
}

// Tone (64 + n: rhythm tone r(n + 1), 127: off), level, pan, reverb switch.
void makeRhythmSetup(uint8_t* bytes) {
  for (int key = 0; key < memoryAreas[rhythmSetupMemoryArea].recordCount; ++key) {
    int note = firstKeyNote + key;
    bool sounding = note >= firstRhythmToneKey && note <= lastRhythmToneKey;
    uint8_t* setup = bytes + key * 4;
    setup[rhythmToneOffset] = static_cast<uint8_t>(sounding ? rhythmToneBase + note - firstRhythmToneKey : rhythmKeyOff);
    setup[rhythmLevelOffset] = static_cast<uint8_t>(70 + key % 31);
    setup[rhythmPanOffset] = static_cast<uint8_t>(key % 15);
    setup[rhythmReverbOffset] = static_cast<uint8_t>(key % 2);
  }
}

// Master tune, reverb mode, time and level, partial reserve of parts 1 ... 8
// and R, their MIDI channels, 11 bytes nobody names (kept 0), their levels and
// the pans of parts 1 ... 8.
void makeSystem(uint8_t* bytes) {
  const uint8_t head[] = {64, 1, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9};
  std::memcpy(bytes, head, sizeof head);
  for (int part = 0; part < systemParts; ++part) bytes[systemLevelOffset + part] = static_cast<uint8_t>(100 - 5 * part);
  for (int part = 0; part < systemPannedParts; ++part) bytes[systemPanOffset + part] = static_cast<uint8_t>(part * 2);
}

}  // namespace

void makeSimulatedArea(MemoryAreaId area, uint8_t* bytes) {
  const MemoryArea& shape = memoryAreas[area];
  switch (area) {
    case patchMemoryArea:
    case patchTemporaryArea:  // patch A11
      makePatches(bytes, shape.recordCount);
      break;
    case timbreMemoryArea:
    case timbreTemporaryArea:
      makeTimbres(bytes, shape.recordCount, shape.recordStride);
      break;
    case rhythmSetupMemoryArea:
    case rhythmSetupTemporaryArea:
      makeRhythmSetup(bytes);
      break;
    case systemArea:
      makeSystem(bytes);
      break;
    case rhythmPatternArea:
    case rhythmTrackArea:
    case rhythmHeaderArea:
      for (int i = 0; i < shape.recordSize; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + area) & 0x7F);
      break;
    default:
      break;  // the tone areas: the start tone and tone memory fill them
  }
}
