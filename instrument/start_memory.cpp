#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "instrument/simulated_instrument.h"

using namespace simulated;

namespace {

enum { firstRhythmToneKey = 35, rhythmToneBase = 64 };

// Every model's patch areas hold records of the patch's own layout: a map
// with another stride would have the patches below written across its slots.
constexpr bool patchRowsArePatchSized() {
  for (const ModelMap& model : modelMaps)
    for (const AreaRow& row : model.areas)
      if ((row.area == patchMemory || row.area == patchTemporary) && row.recordStride != patchBytes) return false;
  return true;
}
static_assert(patchRowsArePatchSized(), "a model's patch area is not of 38-byte patches");

// The row's patches, named after their slots "A11" ... "B88".
void makePatches(const AreaRow& row, uint8_t* bytes) {
  for (int record = 0; record < row.recordCount; ++record) {
    uint8_t* patch = bytes + record * row.recordStride;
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
// assign mode, reverb switch (a D-110's output assign), and a spare byte;
// a part's 16 bytes go on with the model's tail.
void makeTimbres(const ModelMap& model, const AreaRow& row, uint8_t* bytes) {
  for (int record = 0; record < row.recordCount; ++record) {
    const uint8_t timbre[timbreRecordBytes] = {static_cast<uint8_t>(record % 4), static_cast<uint8_t>(record * 5 % 64),
                                               24, 50, 2, static_cast<uint8_t>(record % 4), 1, 0};
    std::memcpy(bytes + record * row.recordStride, timbre, sizeof timbre);
    if (row.recordStride > timbreRecordBytes)
      std::memcpy(bytes + record * row.recordStride + timbreRecordBytes, model.partTail, sizeof model.partTail);
  }
}

// Rhythm tones from key 35 on, as many as the model has; the other keys none.
void makeRhythmSetup(const ModelMap& model, const AreaRow& row, uint8_t* bytes) {
  for (int key = 0; key < row.recordCount; ++key) {
    int note = firstRhythmKey + key;
    bool sounding = note >= firstRhythmToneKey && note < firstRhythmToneKey + model.rhythmTones;
    uint8_t* setup = bytes + key * row.recordStride;
    setup[rhythmToneAt] = sounding ? static_cast<uint8_t>(rhythmToneBase + note - firstRhythmToneKey) : model.rhythmKeyOff;
    setup[rhythmLevelAt] = static_cast<uint8_t>(70 + key % 31);
    setup[rhythmPanAt] = static_cast<uint8_t>(key % 15);
    setup[rhythmReverbAt] = static_cast<uint8_t>(key % 2);
  }
}

// The D-series' system of 50: master tune, reverb mode, time and level,
// partial reserve of parts 1 ... 8 and R, their MIDI channels (1-8 and 10),
// 11 bytes nobody names (kept 0), their levels and the pans of parts 1 ... 8.
const uint8_t d10System[] = {64, 1, 5, 4, 3, 3, 3, 3, 3, 3, 3, 3, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 100, 95, 90, 85, 80, 75, 70, 65, 60, 0, 2, 4, 6, 8, 10, 12, 14};
// A D-5 has no reverb: its reverb bytes are 0.
const uint8_t d5System[] = {64, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 8, 0, 1, 2, 3, 4, 5, 6, 7, 9, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 100, 95, 90, 85, 80, 75, 70, 65, 60, 0, 2, 4, 6, 8, 10, 12, 14};
// The system of 23 of the MT-32 and the CM-32L: master tune (64, its
// documents give no factory value), reverb room, time and level, the
// reserve, parts 1-8 and R on channels 2-10 as from the factory, and a
// master volume of 80 (a plausible start).
const uint8_t mt32System[] = {64, 0, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 80};
// The D-110's 23 and the current patch's name: master tune 4Ah as from the
// factory, the live reverb of patch 1, the reserve, parts 1-8 on channels
// 2-9 as from the factory and R on 10 (plausible), an unused byte, then the
// name of patch 1.
const uint8_t d110System[] = {0x4A, 0, 5, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0,
                              'S', 'i', 'm', ' ', 'P', 'a', 't', ' ', '0', '1'};
// Each model's, in the order of its map.
const std::span<const uint8_t> systemStarts[modelCount] = {d10System, d10System, d5System, d110System, mt32System, mt32System};

enum { multiNameBytes = 10, multiReverbAt = 10, multiReserveAt = 13, multiPartsAt = 31, multiPartBytes = 12, multiRhythmLevelAt = 127 };

// "Sim Pat 01" ... "Sim Pat 64", reverb, the system's reserve and channels,
// eight parts of a tone each over the whole keyboard, the rhythm at full level.
void makeMultiPatches(const AreaRow& row, uint8_t* bytes) {
  for (int record = 0; record < row.recordCount; ++record) {
    uint8_t* patch = bytes + record * row.recordStride;
    const char name[multiNameBytes] = {'S', 'i', 'm', ' ', 'P', 'a', 't', ' ', char('0' + (record + 1) / 10), char('0' + (record + 1) % 10)};
    std::memcpy(patch, name, multiNameBytes);
    const uint8_t reverb[] = {static_cast<uint8_t>(record % 9), 5, 4};
    std::memcpy(patch + multiReverbAt, reverb, sizeof reverb);
    std::memcpy(patch + multiReserveAt, d110System + systemReserveAt, 2 * systemParts);  // reserve, then channels
    for (int part = 0; part < parts; ++part) {
      const uint8_t settings[multiPartBytes] = {static_cast<uint8_t>(part % 3), static_cast<uint8_t>((record + 7 * part) % 64),
                                                24, 50, 2, 0, 0, 0, static_cast<uint8_t>(100 - 5 * part), 7, 0, 127};
      std::memcpy(patch + multiPartsAt + part * multiPartBytes, settings, sizeof settings);
    }
    patch[multiRhythmLevelAt] = 100;
  }
}

// Mode (off, chord play, harmony, chase, arpeggio), rate, harmony balance,
// chase shift (12 = none), chase level and arpeggio mode: every mode in turn.
void makePatchEffects(const AreaRow& row, uint8_t* bytes) {
  for (int record = 0; record < row.recordCount; ++record) {
    const uint8_t effects[] = {static_cast<uint8_t>(record % 5), 50, 6, 12, 80, static_cast<uint8_t>(record % 4)};
    std::memcpy(bytes + record * row.recordStride, effects, std::min<std::size_t>(sizeof effects, row.recordStride));
  }
}

}  // namespace

void makeSimulatedArea(const ModelMap& model, const AreaRow& row, uint8_t* bytes) {
  static_assert(sizeof d10System == 50 && sizeof mt32System == 23 && sizeof d110System == 33);
  switch (row.area) {
    case patchMemory:
    case patchTemporary:  // patch A11
      makePatches(row, bytes);
      break;
    case timbreMemory:
    case timbreTemporary:
      makeTimbres(model, row, bytes);
      break;
    case rhythmSetupMemory:
    case rhythmSetupTemporary:
      makeRhythmSetup(model, row, bytes);
      break;
    case simulated::system: {
      std::span<const uint8_t> start = systemStarts[&model - modelMaps];
      std::copy_n(start.begin(), std::min<std::size_t>(start.size(), row.recordStride), bytes);
      break;
    }
    case multiPatchMemory:
      makeMultiPatches(row, bytes);
      break;
    case patchEffectsMemory:
    case patchEffectsTemporary:
      makePatchEffects(row, bytes);
      break;
    case rhythmPatterns:
    case rhythmTrack:
    case rhythmHeader:
      for (int i = 0; i < row.recordStride; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + row.area) & 0x7F);
      break;
    default:
      break;  // the tone areas: the start tone and tone memory fill them
  }
}

void fitToneToModel(const ModelMap& model, uint8_t* tone) {
  for (int partial = 0; partial < 4; ++partial) tone[partialsAt + partial * partialBytes + partialWaveformAt] &= model.waveformMask;
}

Model simulatedModelNamed(const char* name) {
  for (int model = 0; model < modelCount; ++model)
    if (std::string_view(modelMaps[model].name) == name) return Model(model);
  return modelCount;
}
