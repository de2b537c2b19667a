#pragma once
// The byte map of a timbre's parameters as the instrument lays them out:
// the 14-byte common block, then four partials of 58 bytes each, grouped into
// wave generator, pitch envelope and LFO, TVF with its envelope, TVA with its
// envelope. Offsets count from the start of their block; this is the one
// place that names them.

constexpr int commonBlockSize = 14, partialBlockSize = 58, nameLength = 10;
// A tone's parameters: the common block and four partials, 246 bytes.
constexpr int toneDataSize = commonBlockSize + 4 * partialBlockSize;

// Common block.
constexpr int
  nameOffset = 0,           // ten characters, padded with blanks
  structure12Offset = 10,   // structure of partials 1 and 2
  structure34Offset = 11,   // structure of partials 3 and 4
  partialSwitchOffset = 12, // bit p set: partial p sounds
  envelopeModeOffset = 13;  // 0 normal, 1 no sustain

// A structure byte holds 0..12; pages and typed entry name it 1..13, as
// its kind's row says (value_kinds.h).
constexpr int structureCount = 13;

// Partial block: wave generator.
constexpr int
  wgPitchOffset = 0,            // key, 0 = C1
  wgFinePitchOffset = 1,        // biased by 50
  wgPitchKeyfollowOffset = 2,   // index of a keyfollow name
  wgBenderOffset = 3,           // bender switch
  wgWaveformOffset = 4,         // waveform and PCM bank
  wgPcmWaveOffset = 5,          // PCM wave number - 1
  wgPulseWidthOffset = 6,
  wgPulseWidthVelocityOffset = 7; // biased by 7

// Partial block: pitch envelope and LFO.
constexpr int
  pitchEnvDepthOffset = 8,
  pitchEnvVelocityOffset = 9,
  pitchEnvTimeKeyfollowOffset = 10,
  pitchEnvTime1Offset = 11,
  pitchEnvTime2Offset = 12,
  pitchEnvTime3Offset = 13,
  pitchEnvTime4Offset = 14,
  pitchEnvLevel0Offset = 15, // levels biased by 50
  pitchEnvLevel1Offset = 16,
  pitchEnvLevel2Offset = 17,
  pitchEnvSustainLevelOffset = 18, // held while the key is down
  pitchEnvEndLevelOffset = 19,
  pitchLfoRateOffset = 20,
  pitchLfoDepthOffset = 21,
  pitchLfoModSensOffset = 22;

// Partial block: TVF and its envelope.
constexpr int
  tvfCutoffOffset = 23,
  tvfResonanceOffset = 24,
  tvfKeyfollowOffset = 25, // index of a keyfollow name
  tvfBiasPointOffset = 26,
  tvfBiasLevelOffset = 27, // biased by 7
  tvfEnvDepthOffset = 28,
  tvfEnvVelocityOffset = 29,
  tvfEnvDepthKeyfollowOffset = 30,
  tvfEnvTimeKeyfollowOffset = 31,
  tvfEnvTime1Offset = 32,
  tvfEnvTime2Offset = 33,
  tvfEnvTime3Offset = 34,
  tvfEnvTime4Offset = 35,
  tvfEnvTime5Offset = 36,
  tvfEnvLevel1Offset = 37,
  tvfEnvLevel2Offset = 38,
  tvfEnvLevel3Offset = 39,
  tvfEnvSustainLevelOffset = 40;

// Partial block: TVA and its envelope.
constexpr int
  tvaLevelOffset = 41,
  tvaVelocityOffset = 42, // biased by 50
  tvaBiasPoint1Offset = 43,
  tvaBiasLevel1Offset = 44, // biased by 12
  tvaBiasPoint2Offset = 45,
  tvaBiasLevel2Offset = 46, // biased by 12
  tvaEnvTimeKeyfollowOffset = 47,
  tvaEnvTimeVelocityKeyfollowOffset = 48,
  tvaEnvTime1Offset = 49,
  tvaEnvTime2Offset = 50,
  tvaEnvTime3Offset = 51,
  tvaEnvTime4Offset = 52,
  tvaEnvTime5Offset = 53,
  tvaEnvLevel1Offset = 54,
  tvaEnvLevel2Offset = 55,
  tvaEnvLevel3Offset = 56,
  tvaEnvSustainLevelOffset = 57;

// Lengths of the envelopes' runs of times and levels.
constexpr int
  pitchEnvTimeCount = 4,  // times 1..4
  pitchEnvLevelCount = 5, // level 0, levels 1 and 2, sustain and end level
  tvfEnvTimeCount = 5,    // the TVF and TVA envelopes: times 1..5,
  tvfEnvLevelCount = 3,   // levels 1..3, then the sustain level
  tvaEnvTimeCount = 5,
  tvaEnvLevelCount = 3;

// Sections of a partial block as runs of bytes: first offset and length.
constexpr int
  waveGeneratorFirst = wgPitchOffset,
  waveGeneratorLength = pitchEnvDepthOffset - wgPitchOffset,
  pitchSectionFirst = pitchEnvDepthOffset,
  pitchSectionLength = tvfCutoffOffset - pitchEnvDepthOffset,
  pitchEnvelopeFirst = pitchEnvTime1Offset,
  pitchEnvelopeLength = pitchLfoRateOffset - pitchEnvTime1Offset,
  tvfSectionFirst = tvfCutoffOffset,
  tvfSectionLength = tvaLevelOffset - tvfCutoffOffset,
  tvfEnvelopeFirst = tvfEnvTime1Offset,
  tvfEnvelopeLength = tvaLevelOffset - tvfEnvTime1Offset,
  tvaSectionFirst = tvaLevelOffset,
  tvaSectionLength = partialBlockSize - tvaLevelOffset,
  tvaEnvelopeFirst = tvaEnvTime1Offset,
  tvaEnvelopeLength = partialBlockSize - tvaEnvTime1Offset;
