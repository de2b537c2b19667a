#pragma once
// Voices to draw the pages with: all zeros, one that looks freshly
// initialised (with some envelope shape and bias points so the graphs and
// keyboards show something), and one with every value at the top of its range.
#include <cstring>

#include "fields/field_tables.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

inline void loadZeroVoice() { std::memset(voiceSession.workingVoice, 0, voiceImageSize); }

inline void loadInitialisedVoice() {
  loadZeroVoice();
  std::memcpy(&commonByte(voiceSession.workingVoice, 0), "New Voice ", nameLength);
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 15;
  for (int p = 0; p < partialCount; ++p) {
    auto set = [p](int offset, int value) { partialByte(voiceSession.workingVoice, p, offset) = uint8_t(value); };
    set(0, 36);   // pitch C4
    set(1, 50);   // fine pitch 0
    set(2, 11);   // keyfollow 1
    set(6, 50);   // pulse width
    set(7, 7);    // pulse width velocity 0
    for (int o = 15; o <= 19; ++o) set(o, 50);  // pitch levels at the centre
    set(42, 50);  // TVA velocity 0
    set(44, 12);  // bias levels 0
    set(46, 12);
    set(41, 80);  // TVA level
    const int tvaTimes[5] = {10, 30, 20, 40, 50}, tvaLevels[4] = {100, 70, 80, 60};
    for (int i = 0; i < 5; ++i) set(49 + i, tvaTimes[i]);
    for (int i = 0; i < 4; ++i) set(54 + i, tvaLevels[i]);
    const int tvfTimes[5] = {20, 20, 40, 30, 60}, tvfLevels[4] = {90, 40, 60, 30};
    for (int i = 0; i < 5; ++i) set(32 + i, tvfTimes[i]);
    for (int i = 0; i < 4; ++i) set(37 + i, tvfLevels[i]);
    set(11, 20), set(12, 20), set(13, 20), set(14, 30);
    set(16, 70), set(17, 40);
  }
  // Bias points that make slopes: one left, one right, facing pairs.
  const int biasPoint1[4] = {20, 64 + 40, 64 + 50, 10}, biasLevel1[4] = {0, 6, 3, 12};
  const int biasPoint2[4] = {64 + 30, 50, 30, 64 + 60}, biasLevel2[4] = {8, 0, 10, 1};
  for (int p = 0; p < partialCount; ++p) {
    partialByte(voiceSession.workingVoice, p, 43) = uint8_t(biasPoint1[p]);
    partialByte(voiceSession.workingVoice, p, 44) = uint8_t(biasLevel1[p]);
    partialByte(voiceSession.workingVoice, p, 45) = uint8_t(biasPoint2[p]);
    partialByte(voiceSession.workingVoice, p, 46) = uint8_t(biasLevel2[p]);
  }
}

// Every field at its kind's maximum, the name of 127s, all partials on, "No Sustain".
inline void loadTopVoice(int structure12 = 12, int structure34 = 12) {
  loadZeroVoice();
  std::memset(&commonByte(voiceSession.workingVoice, 0), 127, nameLength);
  commonByte(voiceSession.workingVoice, structure12Offset) = uint8_t(structure12);
  commonByte(voiceSession.workingVoice, structure34Offset) = uint8_t(structure34);
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 15;
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 1;
  for (int p = 0; p < partialCount; ++p)
    for (int f = 0; f < partialFieldCount; ++f) partialByte(voiceSession.workingVoice, p, fieldOffset[f]) = valueKinds[partialFieldParameter(f).kind].maximum;
}
