#include <cstring>

#include "instrument/simulated_instrument.h"

using namespace simulated;

namespace {

enum { firstRhythmToneKey = 35, lastRhythmToneKey = 97, rhythmToneBase = 64, rhythmKeyOff = 127 };

// The first count patches of the memory, named after their slots "A11" ... "B88".
void makePatches(uint8_t* bytes, int count) {
  for (int record = 0; record < count; ++record) {
    uint8_t* patch = bytes + record * areaRows[patchMemory].recordStride;
    patch[patchKeyModeAt] = static_cast<uint8_t>(record % 3);  // whole, dual, split
    patch[patchSplitPointAt] = static_cast<uint8_t>(24 + record % 12);
    patch[patchLowerToneAt] = static_cast<uint8_t>(record % 4);
    patch[patchLowerToneAt + 1] = static_cast<uint8_t>(record % 64);
    patch[patchUpperToneAt] = static_cast<uint8_t>((record + 1) % 4);
    patch[patchUpperToneAt + 1] = static_cast<uint8_t>((record * 3) % 64);
    patch[patchKeyShiftAt] = patch[patchKeyShiftAt + 1] = 24;
    patch[patchFineTuneAt] = patch[patchFineTuneAt + 1] = 50;
    patch[patchBenderRangeAt] = patch[patchBenderRangeAt + 1] = 2;
    patch[patchReverbSwitchAt] = patch[patchReverbSwitchAt + 1] = 1;
    patch[patchBalanceAt] = 50;
    patch[patchLevelAt] = static_cast<uint8_t>(60 + record % 41);
    const char label[3] = {"AB"[record / 64], char('1' + record / 8 % 8), char('1' + record % 8)};
    std::memset(patch + patchNameAt, ' ', patchNameBytes);
    std::memcpy(patch + patchNameAt, "Sim Patch ", 10);
    std::memcpy(patch + patchNameAt + 10, label, 3);
  }
}

// Tone group (a, b, i, r), tone number, key shift, fine tune, bender range,
// assign mode, reverb switch, and a spare byte.
void makeTimbres(uint8_t* bytes, int count, int stride) {
  for (int record = 0; record < count; ++record) {
    const uint8_t timbre[timbreRecordBytes] = {static_cast<uint8_t>(record % 4), static_cast<uint8_t>(record * 5 % 64),
                                               24, 50, 2, static_cast<uint8_t>(record % 4), 1, 0};
    std::memcpy(bytes + record * stride, timbre, sizeof timbre);
  }
}

// Rhythm tones on keys 35 ... 97, the other keys off.
void makeRhythmSetup(uint8_t* bytes) {
  for (int key = 0; key < areaRows[rhythmSetupMemory].recordCount; ++key) {
    int note = firstRhythmKey + key;
    bool sounding = note >= firstRhythmToneKey && note <= lastRhythmToneKey;
    uint8_t* setup = bytes + key * areaRows[rhythmSetupMemory].recordStride;
    setup[rhythmToneAt] = static_cast<uint8_t>(sounding ? rhythmToneBase + note - firstRhythmToneKey : rhythmKeyOff);
    setup[rhythmLevelAt] = static_cast<uint8_t>(70 + key % 31);
    setup[rhythmPanAt] = static_cast<uint8_t>(key % 15);
    setup[rhythmReverbAt] = static_cast<uint8_t>(key % 2);
  }
}

// Master tune, reverb mode, time and level, partial reserve of parts 1 ... 8
// and R, their MIDI channels, 11 bytes nobody names (kept 0), their levels and
// the pans of parts 1 ... 8.
void makeSystem(uint8_t* bytes) {
  const uint8_t head[] = {64, 1, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9};
  std::memcpy(bytes, head, sizeof head);
  for (int part = 0; part < systemParts; ++part) bytes[systemLevelAt + part] = static_cast<uint8_t>(100 - 5 * part);
  for (int part = 0; part < systemPans; ++part) bytes[systemPanAt + part] = static_cast<uint8_t>(part * 2);
}

}  // namespace

void makeSimulatedArea(Area area, uint8_t* bytes) {
  const AreaRow& shape = areaRows[area];
  switch (area) {
    case patchMemory:
    case patchTemporary:  // patch A11
      makePatches(bytes, shape.recordCount);
      break;
    case timbreMemory:
    case timbreTemporary:
      makeTimbres(bytes, shape.recordCount, shape.recordStride);
      break;
    case rhythmSetupMemory:
    case rhythmSetupTemporary:
      makeRhythmSetup(bytes);
      break;
    case system:
      makeSystem(bytes);
      break;
    case rhythmPatterns:
    case rhythmTrack:
    case rhythmHeader:
      for (int i = 0; i < shape.recordStride; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + area) & 0x7F);
      break;
    default:
      break;  // the tone areas: the start tone and tone memory fill them
  }
}
