#include "fields/field_tables.h"

// One row per partial field: prompt label, kind, offset in the partial block,
// and the fields that Up, Down, Left and Right select. The rows are written
// once and spread into the separate lookup tables below.
#define PARTIAL_FIELDS(ROW)                                       \
  ROW("Level1:", 0, 54, 53, 4, 3, 1)                              \
  ROW("Level2:", 0, 55, 54, 5, 0, 2)                              \
  ROW("Level3:", 0, 56, 55, 6, 1, 3)                              \
  ROW("Sustain Level:", 0, 57, 56, 7, 2, 0)                       \
  ROW("Time1:", 0, 49, 0, 9, 8, 5)                                \
  ROW("Time2:", 0, 50, 1, 10, 4, 6)                               \
  ROW("Time3:", 0, 51, 2, 11, 5, 7)                               \
  ROW("Time4:", 0, 52, 3, 12, 6, 8)                               \
  ROW("Time5:", 0, 53, 3, 12, 7, 4)                               \
  ROW("Level:", 0, 41, 4, 13, 12, 10)                             \
  ROW("Velocity Sens(-50:50):", 7, 42, 5, 14, 9, 11)              \
  ROW("Time KeyFollow(0:4):", 1, 47, 6, 15, 10, 12)               \
  ROW("Time Vel Key Follow(0:4):", 1, 48, 7, 16, 11, 9)           \
  ROW("Bias Point1:", 2, 43, 9, 17, 16, 14)                       \
  ROW("Bias Level1(-12:0):", 3, 44, 10, 18, 13, 15)               \
  ROW("Bias Point2:", 2, 45, 11, 19, 14, 16)                      \
  ROW("Bias Level2(-12:0):", 3, 46, 12, 20, 15, 13)               \
  ROW("Level1:", 0, 37, 13, 21, 20, 18)                           \
  ROW("Level2:", 0, 38, 14, 22, 17, 19)                           \
  ROW("Level3:", 0, 39, 15, 23, 18, 20)                           \
  ROW("Sustain Level:", 0, 40, 16, 24, 19, 17)                    \
  ROW("Time1:", 0, 32, 17, 26, 25, 22)                            \
  ROW("Time2:", 0, 33, 18, 27, 21, 23)                            \
  ROW("Time3:", 0, 34, 19, 28, 22, 24)                            \
  ROW("Time4:", 0, 35, 20, 29, 23, 25)                            \
  ROW("Time5:", 0, 36, 20, 30, 24, 21)                            \
  ROW("Depth:", 0, 28, 21, 31, 30, 27)                            \
  ROW("Cutoff Freq:", 0, 23, 22, 32, 26, 28)                      \
  ROW("Resonance(0:30):", 4, 24, 23, 33, 27, 29)                  \
  ROW("Vel Sens:", 0, 29, 24, 34, 28, 30)                         \
  ROW("KeyF (0:14):", 5, 25, 25, 34, 29, 26)                      \
  ROW("Bias Point:", 2, 26, 26, 35, 34, 32)                       \
  ROW("Bias Level (-7:7):", 6, 27, 27, 36, 31, 33)                \
  ROW(" Depth KeyFollow(0:4):", 1, 30, 28, 37, 32, 34)            \
  ROW("Time KeyFollow (0:4):", 1, 31, 29, 38, 33, 31)             \
  ROW("Level0(-50:50):", 7, 15, 31, 40, 39, 36)                   \
  ROW("Level1(-50:50):", 7, 16, 32, 40, 35, 37)                   \
  ROW("Level2(-50:50):", 7, 17, 33, 41, 36, 38)                   \
  ROW("Level3(-50:50):", 7, 18, 34, 42, 37, 39)                   \
  ROW("Level4(-50:50):", 7, 19, 34, 43, 38, 35)                   \
  ROW("Time1:", 0, 11, 36, 44, 43, 41)                            \
  ROW("Time2:", 0, 12, 37, 45, 40, 42)                            \
  ROW("Time3:", 0, 13, 38, 46, 41, 43)                            \
  ROW("Time4:", 0, 14, 39, 46, 42, 40)                            \
  ROW("Depth(0:10):", 8, 8, 40, 47, 46, 45)                       \
  ROW("Velocity Sen:", 0, 9, 41, 48, 44, 46)                      \
  ROW("Time KeyFollow(0:4):", 1, 10, 42, 49, 45, 44)              \
  ROW("LFO Rate:", 0, 20, 44, 50, 49, 48)                         \
  ROW("LFO Depth:", 0, 21, 45, 51, 47, 49)                        \
  ROW("LFO Mod Sens:", 0, 22, 46, 52, 48, 47)                     \
  ROW("PCM Wave #(1:128):", 9, 5, 47, 53, 52, 51)                 \
  ROW("Pulse Width:", 0, 6, 48, 56, 50, 52)                       \
  ROW("PW Vel Sens(-7:7):", 6, 7, 49, 57, 51, 50)                 \
  ROW("Bend(0:1):", 10, 3, 50, 0, 57, 54)                         \
  ROW("Pitch(C1:C9):", 11, 0, 50, 1, 53, 55)                      \
  ROW("Fine Pitch(-50:50):", 7, 1, 50, 2, 54, 56)                 \
  ROW("WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", 12, 4, 51, 3, 55, 57)      \
  ROW("Pitch Keyfollow(0-16):", 13, 2, 52, 3, 56, 53)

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

const uint8_t kindMaximum[fieldKindCount] = {100, 4, 127, 12, 30, 14, 14, 100, 10, 127, 1, 96, 3, 16};

const char commonFieldLabel[commonFieldCount][fieldLabelSize] = {
    "Timbre Name(10 chars):",  "Structure of 1 & 2 (1:13):", "Structure of 3 & 4 (1:13):", "Partial 1 (0=Off 1=On):",
    "Partial 2 (0=Off 1=On):", "Partial 3 (0=Off 1=On):",    "Partial 4 (0=Off 1=On):",    "Env Mode (0=Sus 1=No Sus):"};
const uint8_t commonFieldKind[commonFieldCount] = {nameKind, structureKind, structureKind, partialSwitchKind,
                                                   partialSwitchKind, partialSwitchKind, partialSwitchKind, envelopeModeKind};
const uint16_t commonFieldOffset[commonFieldCount] = {0, 10, 11, 12, 12, 12, 12, 13};
const uint8_t commonFieldUp[commonFieldCount] = {7, 0, 1, 2, 3, 4, 5, 6};
const uint8_t commonFieldDown[commonFieldCount] = {1, 2, 3, 4, 5, 6, 7, 0};

ScreenPoint fieldPosition[partialFieldCount];
ScreenPoint promptPosition;
int16_t commonValueX;
int16_t commonFieldY[commonFieldCount];
