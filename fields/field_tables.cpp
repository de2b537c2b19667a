#include "fields/field_tables.h"

#include "voice/voice_map.h"

// One row per partial field: prompt label, kind, offset in the partial block,
// and the fields that Up, Down, Left and Right select. The rows are written
// once and spread into the separate lookup tables below.
#define PARTIAL_FIELDS(ROW)                                                                             \
  ROW("Level1:", plainKind, tvaEnvLevel1Offset, 53, 4, 3, 1)                                            \
  ROW("Level2:", plainKind, tvaEnvLevel2Offset, 54, 5, 0, 2)                                            \
  ROW("Level3:", plainKind, tvaEnvLevel3Offset, 55, 6, 1, 3)                                            \
  ROW("Sustain Level:", plainKind, tvaEnvSustainLevelOffset, 56, 7, 2, 0)                               \
  ROW("Time1:", plainKind, tvaEnvTime1Offset, 0, 9, 8, 5)                                               \
  ROW("Time2:", plainKind, tvaEnvTime2Offset, 1, 10, 4, 6)                                              \
  ROW("Time3:", plainKind, tvaEnvTime3Offset, 2, 11, 5, 7)                                              \
  ROW("Time4:", plainKind, tvaEnvTime4Offset, 3, 12, 6, 8)                                              \
  ROW("Time5:", plainKind, tvaEnvTime5Offset, 3, 12, 7, 4)                                              \
  ROW("Level:", plainKind, tvaLevelOffset, 4, 13, 12, 10)                                               \
  ROW("Velocity Sens(-50:50):", signed50Kind, tvaVelocityOffset, 5, 14, 9, 11)                          \
  ROW("Time KeyFollow(0:4):", keyfollowStepKind, tvaEnvTimeKeyfollowOffset, 6, 15, 10, 12)              \
  ROW("Time Vel Key Follow(0:4):", keyfollowStepKind, tvaEnvTimeVelocityKeyfollowOffset, 7, 16, 11, 9)  \
  ROW("Bias Point1:", biasPointKind, tvaBiasPoint1Offset, 9, 17, 16, 14)                                \
  ROW("Bias Level1(-12:0):", biasLevelKind, tvaBiasLevel1Offset, 10, 18, 13, 15)                        \
  ROW("Bias Point2:", biasPointKind, tvaBiasPoint2Offset, 11, 19, 14, 16)                               \
  ROW("Bias Level2(-12:0):", biasLevelKind, tvaBiasLevel2Offset, 12, 20, 15, 13)                        \
  ROW("Level1:", plainKind, tvfEnvLevel1Offset, 13, 21, 20, 18)                                         \
  ROW("Level2:", plainKind, tvfEnvLevel2Offset, 14, 22, 17, 19)                                         \
  ROW("Level3:", plainKind, tvfEnvLevel3Offset, 15, 23, 18, 20)                                         \
  ROW("Sustain Level:", plainKind, tvfEnvSustainLevelOffset, 16, 24, 19, 17)                            \
  ROW("Time1:", plainKind, tvfEnvTime1Offset, 17, 26, 25, 22)                                           \
  ROW("Time2:", plainKind, tvfEnvTime2Offset, 18, 27, 21, 23)                                           \
  ROW("Time3:", plainKind, tvfEnvTime3Offset, 19, 28, 22, 24)                                           \
  ROW("Time4:", plainKind, tvfEnvTime4Offset, 20, 29, 23, 25)                                           \
  ROW("Time5:", plainKind, tvfEnvTime5Offset, 20, 30, 24, 21)                                           \
  ROW("Depth:", plainKind, tvfEnvDepthOffset, 21, 31, 30, 27)                                           \
  ROW("Cutoff Freq:", plainKind, tvfCutoffOffset, 22, 32, 26, 28)                                       \
  ROW("Resonance(0:30):", resonanceKind, tvfResonanceOffset, 23, 33, 27, 29)                            \
  ROW("Vel Sens:", plainKind, tvfEnvVelocityOffset, 24, 34, 28, 30)                                     \
  ROW("KeyF (0:14):", filterKeyfollowKind, tvfKeyfollowOffset, 25, 34, 29, 26)                          \
  ROW("Bias Point:", biasPointKind, tvfBiasPointOffset, 26, 35, 34, 32)                                 \
  ROW("Bias Level (-7:7):", signed7Kind, tvfBiasLevelOffset, 27, 36, 31, 33)                            \
  ROW(" Depth KeyFollow(0:4):", keyfollowStepKind, tvfEnvDepthKeyfollowOffset, 28, 37, 32, 34)          \
  ROW("Time KeyFollow (0:4):", keyfollowStepKind, tvfEnvTimeKeyfollowOffset, 29, 38, 33, 31)            \
  ROW("Level0(-50:50):", signed50Kind, pitchEnvLevel0Offset, 31, 40, 39, 36)                            \
  ROW("Level1(-50:50):", signed50Kind, pitchEnvLevel1Offset, 32, 40, 35, 37)                            \
  ROW("Level2(-50:50):", signed50Kind, pitchEnvLevel2Offset, 33, 41, 36, 38)                            \
  ROW("Level3(-50:50):", signed50Kind, pitchEnvSustainLevelOffset, 34, 42, 37, 39)                      \
  ROW("Level4(-50:50):", signed50Kind, pitchEnvEndLevelOffset, 34, 43, 38, 35)                          \
  ROW("Time1:", plainKind, pitchEnvTime1Offset, 36, 44, 43, 41)                                         \
  ROW("Time2:", plainKind, pitchEnvTime2Offset, 37, 45, 40, 42)                                         \
  ROW("Time3:", plainKind, pitchEnvTime3Offset, 38, 46, 41, 43)                                         \
  ROW("Time4:", plainKind, pitchEnvTime4Offset, 39, 46, 42, 40)                                         \
  ROW("Depth(0:10):", pitchDepthKind, pitchEnvDepthOffset, 40, 47, 46, 45)                              \
  ROW("Velocity Sen:", plainKind, pitchEnvVelocityOffset, 41, 48, 44, 46)                               \
  ROW("Time KeyFollow(0:4):", keyfollowStepKind, pitchEnvTimeKeyfollowOffset, 42, 49, 45, 44)           \
  ROW("LFO Rate:", plainKind, pitchLfoRateOffset, 44, 50, 49, 48)                                       \
  ROW("LFO Depth:", plainKind, pitchLfoDepthOffset, 45, 51, 47, 49)                                     \
  ROW("LFO Mod Sens:", plainKind, pitchLfoModSensOffset, 46, 52, 48, 47)                                \
  ROW("PCM Wave #(1:128):", pcmWaveKind, wgPcmWaveOffset, 47, 53, 52, 51)                               \
  ROW("Pulse Width:", plainKind, wgPulseWidthOffset, 48, 56, 50, 52)                                    \
  ROW("PW Vel Sens(-7:7):", signed7Kind, wgPulseWidthVelocityOffset, 49, 57, 51, 50)                    \
  ROW("Bend(0:1):", switchKind, wgBenderOffset, 50, 0, 57, 54)                                          \
  ROW("Pitch(C1:C9):", keyKind, wgPitchOffset, 50, 1, 53, 55)                                           \
  ROW("Fine Pitch(-50:50):", signed50Kind, wgFinePitchOffset, 50, 2, 54, 56)                            \
  ROW("WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", waveformKind, wgWaveformOffset, 51, 3, 55, 57)                   \
  ROW("Pitch Keyfollow(0-16):", pitchKeyfollowKind, wgPitchKeyfollowOffset, 52, 3, 56, 53)

#define LABEL_OF(label, kind, offset, up, down, left, right) label,
#define KIND_OF(label, kind, offset, up, down, left, right) kind,
#define OFFSET_OF(label, kind, offset, up, down, left, right) offset,
#define UP_OF(label, kind, offset, up, down, left, right) up,
#define DOWN_OF(label, kind, offset, up, down, left, right) down,
#define LEFT_OF(label, kind, offset, up, down, left, right) left,
#define RIGHT_OF(label, kind, offset, up, down, left, right) right,

const char fieldLabel[partialFieldCount][fieldLabelSize] = {PARTIAL_FIELDS(LABEL_OF)};
const uint8_t fieldKind[partialFieldCount] = {PARTIAL_FIELDS(KIND_OF)};
const uint16_t fieldOffset[partialFieldCount] = {PARTIAL_FIELDS(OFFSET_OF)};
const uint8_t fieldUp[partialFieldCount] = {PARTIAL_FIELDS(UP_OF)};
const uint8_t fieldDown[partialFieldCount] = {PARTIAL_FIELDS(DOWN_OF)};
const uint8_t fieldLeft[partialFieldCount] = {PARTIAL_FIELDS(LEFT_OF)};
const uint8_t fieldRight[partialFieldCount] = {PARTIAL_FIELDS(RIGHT_OF)};

// Both by kind, in the order of the kind names.
const uint8_t kindMaximum[fieldKindCount] = {100, 4, 127, 12, 30, 14, 14, 100, 10, 127, 1, 96, 3, 16};
const int8_t kindDisplayBias[fieldKindCount] = {0, 0, 0, -12, 0, 0, -7, -50, 0, +1, 0, 0, 0, 0};

const char commonFieldLabel[commonFieldCount][fieldLabelSize] = {
    "Timbre Name(10 chars):",  "Structure of 1 & 2 (1:13):", "Structure of 3 & 4 (1:13):", "Partial 1 (0=Off 1=On):",
    "Partial 2 (0=Off 1=On):", "Partial 3 (0=Off 1=On):",    "Partial 4 (0=Off 1=On):",    "Env Mode (0=Sus 1=No Sus):"};
const uint8_t commonFieldKind[commonFieldCount] = {nameKind, structureKind, structureKind, partialSwitchKind,
                                                   partialSwitchKind, partialSwitchKind, partialSwitchKind, envelopeModeKind};
const uint16_t commonFieldOffset[commonFieldCount] = {nameOffset,          structure12Offset,   structure34Offset,
                                                     partialSwitchOffset, partialSwitchOffset, partialSwitchOffset,
                                                     partialSwitchOffset, envelopeModeOffset};
const uint8_t commonFieldUp[commonFieldCount] = {7, 0, 1, 2, 3, 4, 5, 6};
const uint8_t commonFieldDown[commonFieldCount] = {1, 2, 3, 4, 5, 6, 7, 0};

bool fieldInByteRun(PartialField field, int first, int length) {
  return fieldOffset[field] >= first && fieldOffset[field] < first + length;
}

// The offsets are a permutation of the fields, so every byte has one field.
PartialField fieldOfOffset(int offset) {
  PartialField field = 0;
  while (field < partialFieldCount - 1 && fieldOffset[field] != offset) ++field;
  return field;
}

const PartialSection partialSections[partialSectionCount] = {
    {"TVA", tvaSectionFirst, tvaSectionLength},
    {"TVF", tvfSectionFirst, tvfSectionLength},
    {"Pitch", pitchSectionFirst, pitchSectionLength},
    {"WG", waveGeneratorFirst, waveGeneratorLength},
};

// The sections cover the whole block, so every field has one.
const char* partialSectionName(PartialField field) {
  int s = 0;
  while (s < partialSectionCount - 1 && !fieldInByteRun(field, partialSections[s].first, partialSections[s].length)) ++s;
  return partialSections[s].name;
}

ScreenPoint fieldPosition[partialFieldCount];
ScreenPoint promptPosition;
int16_t commonValueX;
int16_t commonFieldY[commonFieldCount];
