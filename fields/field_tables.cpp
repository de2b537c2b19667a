#include "fields/field_tables.h"


#define OFFSET_OF(name, offset, up, down, left, right) offset,
#define UP_OF(name, offset, up, down, left, right) up,
#define DOWN_OF(name, offset, up, down, left, right) down,
#define LEFT_OF(name, offset, up, down, left, right) left,
#define RIGHT_OF(name, offset, up, down, left, right) right,

const uint16_t fieldOffset[partialFieldCount] = {PARTIAL_FIELDS(OFFSET_OF)};
const uint8_t fieldUp[partialFieldCount] = {PARTIAL_FIELDS(UP_OF)};
const uint8_t fieldDown[partialFieldCount] = {PARTIAL_FIELDS(DOWN_OF)};
const uint8_t fieldLeft[partialFieldCount] = {PARTIAL_FIELDS(LEFT_OF)};
const uint8_t fieldRight[partialFieldCount] = {PARTIAL_FIELDS(RIGHT_OF)};

const RecordParameter& partialFieldParameter(PartialField field) { return tonePartialParameterAt(fieldOffset[field]); }

// The common page lists the common parameters in their rows' order.
const RecordParameter& commonFieldParameter(CommonField field) {
  return toneCommonParameters[field >= 0 && field < commonFieldCount ? field : 0];
}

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
