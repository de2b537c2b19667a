#include "fields/field_tables.h"

#include "voice/voice_map.h"

#define LABEL_OF(name, label, kind, offset, up, down, left, right) label,
#define KIND_OF(name, label, kind, offset, up, down, left, right) kind,
#define OFFSET_OF(name, label, kind, offset, up, down, left, right) offset,
#define UP_OF(name, label, kind, offset, up, down, left, right) up,
#define DOWN_OF(name, label, kind, offset, up, down, left, right) down,
#define LEFT_OF(name, label, kind, offset, up, down, left, right) left,
#define RIGHT_OF(name, label, kind, offset, up, down, left, right) right,

const char fieldLabel[partialFieldCount][fieldLabelSize] = {PARTIAL_FIELDS(LABEL_OF)};
const uint8_t fieldKind[partialFieldCount] = {PARTIAL_FIELDS(KIND_OF)};
const uint16_t fieldOffset[partialFieldCount] = {PARTIAL_FIELDS(OFFSET_OF)};
const uint8_t fieldUp[partialFieldCount] = {PARTIAL_FIELDS(UP_OF)};
const uint8_t fieldDown[partialFieldCount] = {PARTIAL_FIELDS(DOWN_OF)};
const uint8_t fieldLeft[partialFieldCount] = {PARTIAL_FIELDS(LEFT_OF)};
const uint8_t fieldRight[partialFieldCount] = {PARTIAL_FIELDS(RIGHT_OF)};

// In the order of the kind names. The bars hold three characters, four for
// the names of bias points, keyfollows and waveforms, and the wave's number
// with the longest wave name.
const char commonFieldLabel[commonFieldCount][fieldLabelSize] = {
    "Timbre Name(10 chars):",  "Structure of 1 & 2 (1:13):", "Structure of 3 & 4 (1:13):", "Partial 1 (0=Off 1=On):",
    "Partial 2 (0=Off 1=On):", "Partial 3 (0=Off 1=On):",    "Partial 4 (0=Off 1=On):",    "Env Mode (0=Sus 1=No Sus):"};
const uint8_t commonFieldKind[commonFieldCount] = {nameKind, structureKind, structureKind, partialSwitchKind,
                                                   partialSwitchKind, partialSwitchKind, partialSwitchKind, envelopeModeKind};
const uint16_t commonFieldOffset[commonFieldCount] = {nameOffset,          structure12Offset,   structure34Offset,
                                                     partialSwitchOffset, partialSwitchOffset, partialSwitchOffset,
                                                     partialSwitchOffset, envelopeModeOffset};
// Up and Down run round the eight fields on purpose, as Left and Right run
// round a partial page's row.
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
