// The D-10's family as rows: each model's areas, records, slot names, limits,
// words and the bytes where its records differ from the D-10's, against the
// family's maps written out here (start address as three 7-bit digits,
// record size, count, the first and last record's name).
#include <gtest/gtest.h>

#include <string>

#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "fields/value_text.h"
#include "voice/instrument_model.h"
#include "voice/record_maps.h"

namespace {

struct AreaRow {
  MemoryAreaId id;
  int a, b, c;
  int recordSize, count, stride;
  const char* first;  // the first and last record's names ("" for one record)
  const char* last;
};

struct ModelCase {
  const char* name;
  int gapMs;  // the least time between data sets
  const char* tone;    // what it calls the 246-byte sound
  const char* timbre;  // and the 8-byte record
  std::vector<AreaRow> areas;  // the areas the model has; any other has no records
};

// The maps, model by model.
const std::vector<ModelCase>& family() {
  static const std::vector<AreaRow> dSeries = {
      {timbreTemporaryArea, 0x03, 0x00, 0x00, 16, 9, 16, "Part 1", "Part R"},
      {rhythmSetupTemporaryArea, 0x03, 0x01, 0x10, 4, 85, 4, "C1", "C8"},
      {patchTemporaryArea, 0x03, 0x04, 0x00, 38, 1, 38, "", ""},
      {toneTemporaryArea, 0x04, 0x00, 0x00, 246, 8, 246, "Part 1", "Part 8"},
      {timbreMemoryArea, 0x05, 0x00, 0x00, 8, 128, 8, "A11", "B88"},
      {patchMemoryArea, 0x07, 0x00, 0x00, 38, 128, 38, "A11", "B88"},
      {toneMemoryArea, 0x08, 0x00, 0x00, 246, 64, 256, "i11", "i88"},
      {rhythmSetupMemoryArea, 0x09, 0x00, 0x00, 4, 85, 4, "C1", "C8"},
      {systemArea, 0x10, 0x00, 0x00, 50, 1, 50, "", ""},
  };
  static const std::vector<AreaRow> composer = {
      {rhythmPatternArea, 0x0A, 0x00, 0x00, 16384, 1, 16384, "", ""},
      {rhythmTrackArea, 0x0B, 0x00, 0x00, 2432, 1, 2432, "", ""},
      {rhythmHeaderArea, 0x0C, 0x00, 0x00, 502, 1, 502, "", ""},
  };
  auto with = [](std::vector<AreaRow> rows, const std::vector<AreaRow>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  auto mt32 = [](int keys, int parts, const char* lastKey, const char* lastPart) {
    return std::vector<AreaRow>{
        {timbreTemporaryArea, 0x03, 0x00, 0x00, 16, parts, 16, "Part 1", lastPart},
        {rhythmSetupTemporaryArea, 0x03, 0x01, 0x10, 4, keys, 4, "C1", lastKey},
        {toneTemporaryArea, 0x04, 0x00, 0x00, 246, 8, 246, "Part 1", "Part 8"},
        {timbreMemoryArea, 0x05, 0x00, 0x00, 8, 128, 8, "1", "128"},
        {toneMemoryArea, 0x08, 0x00, 0x00, 246, 64, 256, "i01", "i64"},
        {systemArea, 0x10, 0x00, 0x00, 23, 1, 23, "", ""},
    };
  };
  static const std::vector<ModelCase> models = {
      {"D-10", 20, "tone", "timbre", with(dSeries, composer)},
      {"D-20", 20, "tone", "timbre", with(dSeries, composer)},
      {"D-5", 20, "tone", "timbre", with(dSeries, {{patchEffectMemoryArea, 0x0D, 0x00, 0x00, 6, 128, 6, "A11", "B88"}})},
      {"D-110", 20, "tone", "timbre",
       {
           {timbreTemporaryArea, 0x03, 0x00, 0x00, 16, 9, 16, "Part 1", "Part R"},
           {rhythmSetupTemporaryArea, 0x03, 0x01, 0x10, 4, 85, 4, "C1", "C8"},
           {toneTemporaryArea, 0x04, 0x00, 0x00, 246, 8, 246, "Part 1", "Part 8"},
           {timbreMemoryArea, 0x05, 0x00, 0x00, 8, 128, 8, "A11", "B88"},
           {patchMemoryArea, 0x06, 0x00, 0x00, 128, 64, 128, "1", "64"},
           {toneMemoryArea, 0x08, 0x00, 0x00, 246, 64, 256, "i01", "i64"},
           {systemArea, 0x10, 0x00, 0x00, 33, 1, 33, "", ""},
       }},
      {"MT-32", 40, "timbre", "patch", mt32(64, 8, "D#6", "Part 8")},
      {"CM-32L", 40, "timbre", "patch", mt32(85, 9, "C8", "Part R")},
  };
  return models;
}

class FamilyModels : public ::testing::Test {
 protected:
  void TearDown() override { chooseModelNamed("D-10"); }
};

TEST_F(FamilyModels, EachModelsAreasAreItsMapsWithTheirSlotNames) {
  for (const ModelCase& c : family()) {
    SCOPED_TRACE(c.name);
    const InstrumentModel* model = modelNamed(c.name);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->modelId, 0x16);
    EXPECT_EQ(model->dataSetGapMs, c.gapMs);
    EXPECT_EQ(model->partialReserveSum, 32);
    EXPECT_STREQ(model->toneWords.one, c.tone);
    EXPECT_STREQ(model->timbreWords.one, c.timbre);
    bool listed[memoryAreaCount] = {};
    for (const AreaRow& row : c.areas) {
      const MemoryArea& area = model->areas[row.id];
      SCOPED_TRACE(area.name);
      listed[row.id] = true;
      EXPECT_EQ(area.start, row.a * 16384 + row.b * 128 + row.c);
      EXPECT_EQ(area.recordSize, row.recordSize);
      EXPECT_EQ(area.recordCount, row.count);
      EXPECT_EQ(area.recordStride, row.stride);
      char first[recordLabelSize], last[recordLabelSize];
      recordLabel(area, 0, first);
      recordLabel(area, row.count - 1, last);
      EXPECT_STREQ(first, row.first);
      EXPECT_STREQ(last, row.last);
      if (row.first[0] && row.count > 1 && row.first[0] != 'P' && row.first[0] != 'C') {
        EXPECT_EQ(recordNamed(area, row.first), 0);
        EXPECT_EQ(recordNamed(area, (std::string(" ") + row.last + " ").c_str()), row.count - 1);
      }
    }
    for (int id = 0; id < memoryAreaCount; ++id)
      if (!listed[id]) EXPECT_EQ(model->areas[id].recordCount, 0) << model->areas[id].name << " is not the model's";
  }
}

// A record's name typed for a slot: one of the area's, nothing after it.
TEST_F(FamilyModels, NumberedRecordsAreTypedByTheirNumber) {
  ASSERT_TRUE(chooseModelNamed("MT-32"));
  const MemoryArea& patches = modelArea(timbreMemoryArea);  // the MT-32's patch memory, 1 ... 128
  struct Case {
    const char* text;
    int record;
  } cases[] = {{"1", 0}, {"12", 11}, {" 128 ", 127}, {"0", -1}, {"129", -1}, {"12a", -1}, {"", -1}, {"A11", -1}};
  for (const Case& c : cases) EXPECT_EQ(recordNamed(patches, c.text), c.record) << c.text;
  EXPECT_EQ(recordNamed(modelArea(toneMemoryArea), "i64"), 63);
  EXPECT_EQ(recordNamed(modelArea(toneMemoryArea), "i65"), -1);
  EXPECT_EQ(recordNamed(modelArea(toneMemoryArea), "i11"), 10);  // i01 ... i64: the eleventh
}

// The bytes where a model's record means something else than the D-10's:
// each model's map names the parameter at the offset its documents give.
TEST_F(FamilyModels, RecordMapsNameEachModelsOwnBytes) {
  struct Case {
    const char* model;
    MemoryAreaId area;
    int offset;
    const char* name;  // nullptr: no parameter there
  } cases[] = {
      {"D-10", systemArea, 22, nullptr},              // unknown on the D-10
      {"D-10", timbreMemoryArea, 6, "Reverb"},
      {"D-10", rhythmSetupTemporaryArea, 3, "Reverb"},
      {"MT-32", systemArea, 22, "Master Volume"},
      {"MT-32", systemArea, 1, "Reverb Mode"},
      {"MT-32", systemArea, 33, nullptr},             // part levels live in the patch temporary area
      {"MT-32", timbreTemporaryArea, 8, "Level"},
      {"MT-32", timbreTemporaryArea, 9, "Pan"},
      {"MT-32", timbreMemoryArea, 8, nullptr},        // the 8-byte patch in memory ends at 7
      {"MT-32", patchMemoryArea, 0, nullptr},         // no 38-byte patch
      {"D-110", timbreMemoryArea, 6, "Output Assign"},
      {"D-110", rhythmSetupTemporaryArea, 3, "Output Assign"},
      {"D-110", timbreTemporaryArea, 10, "Key Low"},
      {"D-110", timbreTemporaryArea, 11, "Key High"},
      {"D-110", systemArea, 22, nullptr},             // no source says what it holds
      {"D-110", systemArea, 23, "Patch Name"},
      {"D-110", patchMemoryArea, 0, "Name"},
      {"D-110", patchMemoryArea, 10, "Reverb Mode"},
      {"D-110", patchMemoryArea, 13, "Partial Reserve"},
      {"D-110", patchMemoryArea, 21, "Partial Reserve"},  // part R's
      {"D-110", patchMemoryArea, 22, "MIDI Channel"},
      {"D-110", patchMemoryArea, 31, "Tone"},             // part 1's
      {"D-110", patchMemoryArea, 31 + 7 * 12, "Tone"},    // part 8's
      {"D-110", patchMemoryArea, 37, "Output Assign"},
      {"D-110", patchMemoryArea, 38, nullptr},            // a part's spare byte
      {"D-110", patchMemoryArea, 42 + 7 * 12, "Key High"},
      {"D-110", patchMemoryArea, 127, "Rhythm Level"},
      {"D-5", patchEffectMemoryArea, 0, "Effect Mode"},
      {"D-5", patchEffectMemoryArea, 5, "Arpeggio Mode"},
      {"D-10", patchEffectMemoryArea, 0, nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(chooseModelNamed(c.model));
    const RecordParameter* parameter = recordParameterAt(c.area, c.offset);
    SCOPED_TRACE(std::string(c.model) + " " + modelArea(c.area).name + " +" + std::to_string(c.offset));
    if (!c.name) {
      EXPECT_EQ(parameter, nullptr) << parameter->name;
      continue;
    }
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->name, c.name);
  }
}

// The values as each model codes them, shown and typed back.
TEST_F(FamilyModels, ValuesShowInTheModelsCoding) {
  struct Case {
    const char* model;
    ValueKind kind;
    uint8_t byte;
    const char* text;
  } cases[] = {
      // Rhythm keys: D-series 0-63 i, 64 + n r(n + 1), 127 off; the MT-32 i01-i64, r01-r30, 94 off.
      {"D-10", rhythmToneKind, 0, "i11"},
      {"D-10", rhythmToneKind, 64, "r01"},
      {"D-10", rhythmToneKind, 126, "r63"},
      {"D-10", rhythmToneKind, 127, "Off"},
      {"MT-32", rhythmToneKind, 0, "i01"},
      {"MT-32", rhythmToneKind, 63, "i64"},
      {"MT-32", rhythmToneKind, 64, "r01"},
      {"MT-32", rhythmToneKind, 93, "r30"},
      {"MT-32", rhythmToneKind, 94, "Off"},
      {"MT-32", rhythmToneKind, 127, "127"},  // past the MT-32's numbering: its number
      {"CM-32L", rhythmToneKind, 126, "r63"},
      {"MT-32", fourReverbModesKind, 0, "Room"},
      {"MT-32", fourReverbModesKind, 3, "Tap Delay"},
      {"MT-32", fourReverbModesKind, 4, "4"},
      {"D-110", outputAssignKind, 0, "0"},  // no source says what 0 is
      {"D-110", outputAssignKind, 1, "Mix"},
      {"D-110", outputAssignKind, 7, "Multi 6"},
      {"D-5", harmonyBalanceKind, 0, "-12"},
      {"D-5", chaseShiftKind, 24, "+12"},
      {"D-5", patchEffectModeKind, 4, "Arpeggio"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(chooseModelNamed(c.model));
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.byte));
    char text[valueTextSize];
    codedValueText(text, &c.byte, c.kind);
    EXPECT_STREQ(text, c.text);
    bool numbered = c.text[0] >= '0' && c.text[0] <= '9' && c.kind != outputAssignKind;
    if (!numbered) EXPECT_EQ(parseCodedText(c.text, c.kind), c.byte);
  }
  ASSERT_TRUE(chooseModelNamed("MT-32"));
  EXPECT_EQ(parseCodedText("r31", rhythmToneKind), -1);  // no 31st rhythm timbre
  EXPECT_EQ(parseCodedText("a01", toneKind), 0);
  EXPECT_EQ(parseCodedText("r30", toneKind), 3 * 64 + 29);
  char text[valueTextSize];
  toneReferenceText(text, 2, 63);
  EXPECT_EQ(std::string(text).substr(0, 3), "i64");
}

}  // namespace
