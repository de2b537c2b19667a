#include "voice/value_kinds.h"

#include <iterator>

#include "voice/voice_map.h"

const char* const keyfollowNames[keyfollowNameCount] = {"-1",  "-1/2", "-1/4", "0", "1/8", "1/4", "3/8", "1/2", "5/8",
                                                        "3/4", "7/8",  "1",    "5/4", "3/2", "2",  "s1",  "s2"};

namespace {

const char* const keyModeNames[] = {"Whole", "Dual", "Split"};
const char* const reverbModeNames[] = {"Room 1", "Room 2", "Hall 1", "Hall 2", "Plate",
                                       "Tap Delay 1", "Tap Delay 2", "Tap Delay 3", "Off"};
const char* const assignModeNames[] = {"POLY 1", "POLY 2", "POLY 3", "POLY 4"};
const char* const switchNames[] = {"Off", "On"};
const char* const waveformNames[] = {"Squ1", "Saw1", "Squ2", "Saw2"};
const char* const envelopeModeNames[] = {"Normal", "No Sustain"};
const char* const fourReverbModeNames[] = {"Room", "Hall", "Plate", "Tap Delay"};
const char* const outputAssignNames[] = {"0", "Mix", "Multi 1", "Multi 2", "Multi 3", "Multi 4", "Multi 5", "Multi 6"};
const char* const patchEffectModeNames[] = {"Off", "Chord Play", "Harmony", "Chase", "Arpeggio"};
const char* const arpeggioModeNames[] = {"Up", "Down", "Up&Down", "Random"};

template <int n>
constexpr uint8_t countOf(const char* const (&)[n]) { return uint8_t(n); }

// The tone's numbers stand right-aligned in three columns on their pages.
constexpr ValueKindRow toneNumber(uint8_t maximum, int8_t bias = 0) {
  return {.maximum = maximum, .displayBias = bias, .columns = 3};
}

// The tone's switches and modes name every byte: a byte past the words
// shows as the word `otherWord`; they are typed as their index.
template <int n>
constexpr ValueKindRow toneWords(uint8_t barCharacters, const char* const (&words)[n], int8_t otherWord) {
  return {.maximum = uint8_t(n - 1), .barCharacters = barCharacters, .form = wordsForm, .words = words,
          .wordCount = uint8_t(n), .wordEntry = indexTyped, .otherWord = otherWord};
}

// The keyfollows share the one table of names, typed as their index; a
// byte past it shows as "?" and its number.
constexpr ValueKindRow keyfollow(uint8_t maximum) {
  return {.maximum = maximum, .barCharacters = 4, .form = wordsForm, .words = keyfollowNames,
          .wordCount = keyfollowNameCount, .wordEntry = indexTyped};
}

// The records' words are typed as a word or its index; a byte past them shows as its number.
template <int n>
constexpr ValueKindRow recordWords(uint8_t barCharacters, const char* const (&words)[n], WordEntry entry = wordOrIndexTyped) {
  return {.maximum = uint8_t(n - 1), .barCharacters = barCharacters, .form = wordsForm, .words = words,
          .wordCount = uint8_t(n), .wordEntry = entry, .numberPastRange = true};
}

}  // namespace

const ValueKindRow valueKinds[valueKindCount] = {
    toneNumber(100),                                                   // plainKind
    toneNumber(4),                                                     // keyfollowStepKind
    {.maximum = 127, .barCharacters = 4, .form = biasPointForm, .firstKey = 9},  // biasPointKind: from A1
    toneNumber(12, -12),                                               // biasLevelKind
    toneNumber(30),                                                    // resonanceKind
    keyfollow(14),                                                     // filterKeyfollowKind
    toneNumber(14, -7),                                                // signed7Kind
    toneNumber(100, -50),                                              // signed50Kind
    toneNumber(10),                                                    // pitchDepthKind
    {.maximum = 127, .displayBias = +1, .barCharacters = 31, .form = pcmWaveForm, .columns = 3},  // pcmWaveKind
    toneWords(3, switchNames, 1),                                      // switchKind: any byte but 0 is On
    {.maximum = 96, .form = keyForm, .firstKey = 0},                   // keyKind: 0 is C1
    toneWords(4, waveformNames, 2),                                    // waveformKind: any other byte Squ2
    keyfollow(16),                                                     // pitchKeyfollowKind
    {.maximum = 127, .barCharacters = 10, .form = nameForm, .bytes = 10},  // nameKind: the characters' codes
    {.maximum = structureCount - 1, .displayBias = +1, .barCharacters = 2},            // structureKind
    toneWords(3, switchNames, 1),                                      // partialSwitchKind
    toneWords(10, envelopeModeNames, 1),                               // envelopeModeKind
    recordWords(5, keyModeNames),                                      // keyModeKind
    {.maximum = 61, .form = keyForm, .firstKey = 12, .numberPastRange = true},  // splitPointKind: 0 is C2
    {.maximum = 100, .displayBias = -50, .showsSign = true},           // centredKind
    {.maximum = 100},                                                  // levelKind
    recordWords(11, reverbModeNames),                                  // reverbModeKind
    {.maximum = 7, .displayBias = +1, .barCharacters = 1},             // reverbTimeKind
    {.maximum = 7, .barCharacters = 1},                                // reverbLevelKind
    {.maximum = 127, .barCharacters = 16, .form = nameForm, .bytes = 16},  // patchNameKind: the characters' codes
    {.maximum = 255, .barCharacters = 14, .form = toneForm, .bytes = 2},   // toneKind: "a11" and the tone's name
    {.maximum = 48, .displayBias = -24, .showsSign = true},            // keyShiftKind
    {.maximum = 24, .barCharacters = 2},                               // benderRangeKind
    recordWords(6, assignModeNames, wordTyped),                        // assignModeKind
    recordWords(3, switchNames),                                       // onOffKind
    {.maximum = 127, .barCharacters = 14, .form = rhythmToneForm, .offValue = 127, .numberPastRange = true},  // rhythmToneKind
    {.maximum = 14, .barCharacters = 2},                               // panKind
    {.maximum = 16, .displayBias = +1, .offValue = 16, .numberPastRange = true},  // channelKind
    {.maximum = 32, .barCharacters = 2},                               // reserveKind
    {.maximum = 127},                                                  // masterTuneKind
    recordWords(9, fourReverbModeNames),                               // fourReverbModesKind
    recordWords(7, outputAssignNames),                                 // outputAssignKind
    {.maximum = 127},                                                  // noteNumberKind
    recordWords(10, patchEffectModeNames),                             // patchEffectModeKind
    {.maximum = 12, .displayBias = -12},                               // harmonyBalanceKind
    {.maximum = 24, .displayBias = -12, .showsSign = true},            // chaseShiftKind
    recordWords(7, arpeggioModeNames),                                 // arpeggioModeKind
};

int codedValue(const uint8_t* at, ValueKind kind) {
  if (valueKinds[kind].form == toneForm) return (at[0] & (toneGroupCount - 1)) * tonesPerGroup + (at[1] & (tonesPerGroup - 1));
  return at[0];
}

void setCodedValue(uint8_t* at, ValueKind kind, int value) {
  if (valueKinds[kind].form == toneForm) {
    at[0] = uint8_t(value / tonesPerGroup);
    at[1] = uint8_t(value % tonesPerGroup);
  } else {
    at[0] = uint8_t(value);
  }
}
