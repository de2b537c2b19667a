#include "voice/value_kinds.h"

#include <iterator>

#include "voice/voice_map.h"

namespace {

const char* const keyModeNames[] = {"Whole", "Dual", "Split"};
const char* const reverbModeNames[] = {"Room 1", "Room 2", "Hall 1", "Hall 2", "Plate",
                                       "Tap Delay 1", "Tap Delay 2", "Tap Delay 3", "Off"};
const char* const assignModeNames[] = {"POLY 1", "POLY 2", "POLY 3", "POLY 4"};
const char* const switchNames[] = {"Off", "On"};
const char* const waveformNames[] = {"Squ1", "Saw1", "Squ2", "Saw2"};
const char* const envelopeModeNames[] = {"Normal", "No Sustain"};

constexpr ValueKindRow named(uint8_t barCharacters, const char* const* words, int count, bool wordsOnly = false) {
  return {uint8_t(count - 1), 0, barCharacters, words, uint8_t(count), wordsOnly};
}

}  // namespace

const ValueKindRow valueKinds[valueKindCount] = {
    {100, 0, 3},   // plainKind
    {4, 0, 3},     // keyfollowStepKind
    {127, 0, 4},   // biasPointKind
    {12, -12, 3},  // biasLevelKind
    {30, 0, 3},    // resonanceKind
    {14, 0, 4},    // filterKeyfollowKind
    {14, -7, 3},   // signed7Kind
    {100, -50, 3}, // signed50Kind
    {10, 0, 3},    // pitchDepthKind
    {127, +1, 31}, // pcmWaveKind
    named(3, switchNames, int(std::size(switchNames))),                  // switchKind
    {96, 0, 3},    // keyKind
    named(4, waveformNames, int(std::size(waveformNames))),              // waveformKind
    {16, 0, 4},    // pitchKeyfollowKind
    {127, 0, 10},  // nameKind: the characters' codes
    {structureCount - 1, structureNumberBias, 2},  // structureKind
    named(3, switchNames, int(std::size(switchNames))),                  // partialSwitchKind
    named(10, envelopeModeNames, int(std::size(envelopeModeNames))),     // envelopeModeKind
    named(5, keyModeNames, int(std::size(keyModeNames))),                // keyModeKind
    {61, 0, 3, nullptr, 0, false, -1, 12},                               // splitPointKind: 0 is C2
    {100, -50, 3, nullptr, 0, false, -1, -1, true},                      // centredKind
    {100, 0, 3},   // levelKind
    named(11, reverbModeNames, int(std::size(reverbModeNames))),         // reverbModeKind
    {7, +1, 1},    // reverbTimeKind
    {7, 0, 1},     // reverbLevelKind
    {127, 0, 16},  // patchNameKind: the characters' codes
    {255, 0, 14},  // toneKind: "a11" and the tone's name
    {48, -24, 3, nullptr, 0, false, -1, -1, true},                       // keyShiftKind
    {24, 0, 2},    // benderRangeKind
    named(6, assignModeNames, int(std::size(assignModeNames)), true),   // assignModeKind
    named(3, switchNames, int(std::size(switchNames))),                  // onOffKind
    {127, 0, 14, nullptr, 0, false, 127},                                // rhythmToneKind
    {14, 0, 2},    // panKind
    {16, +1, 3, nullptr, 0, false, 16},                                  // channelKind
    {32, 0, 2},    // reserveKind
    {127, 0, 3},   // masterTuneKind
};
