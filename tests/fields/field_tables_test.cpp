/*
 * Checks the constant tables that tie each field of the partial and common pages to its byte, its
 * prompt and its neighbours under the cursor keys. The screen rows listed here serve as the
 * independent model: rowOf finds a field's row, and the left, right, up and down tables are held
 * against it. The rest compares tables with each other, such as offsets with their inverse and
 * prompts with value ranges.
 */
#include "fields/field_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <set>
#include <vector>

#include "voice/voice_image.h"

namespace {

// The fourteen screen rows of the partial page, as first and last field.
const int screenRows[][2] = {
    {tvaLevel1Field, tvaSustainLevelField},
    {tvaTime1Field, tvaTime5Field},
    {tvaLevelField, tvaTimeVelocityKeyfollowField},
    {tvaBiasPoint1Field, tvaBiasLevel2Field},
    {tvfLevel1Field, tvfSustainLevelField},
    {tvfTime1Field, tvfTime5Field},
    {tvfDepthField, tvfKeyfollowField},
    {tvfBiasPointField, tvfTimeKeyfollowField},
    {pitchLevel0Field, pitchEndLevelField},
    {pitchTime1Field, pitchTime4Field},
    {pitchDepthField, pitchTimeKeyfollowField},
    {lfoRateField, lfoModSensField},
    {pcmWaveField, pulseWidthVelocityField},
    {benderField, pitchKeyfollowField}};

// Both ends of a row count as inside it. A table entry outside the rows gives -1, which equals no
// expected row, so the ring test fails on it.
int rowOf(int field) {
  for (int r = 0; r < 14; ++r)
    if (field >= screenRows[r][0] && field <= screenRows[r][1]) return r;
  return -1;
}

TEST(FieldTables, OffsetsArePermutationOfThePartialBlock) {
  // A repeated offset would collapse in the set, so 58 distinct values from 0 to 57 leave no byte
  // without a field.
  std::set<int> offsets(fieldOffset, fieldOffset + partialFieldCount);
  EXPECT_EQ(offsets.size(), 58u);
  EXPECT_EQ(*offsets.begin(), 0);
  EXPECT_EQ(*offsets.rbegin(), 57);
}

TEST(FieldTables, EachByteHasItsFieldAndTheEnvelopeRunsHoldTheEnvelopeRows) {
  for (int o = 0; o < 58; ++o) EXPECT_EQ(fieldOffset[fieldOfOffset(o)], o) << "offset " << o;
  struct Run {
    int first, length, firstField, lastField;
  };
  // Bytes 49 to 57 must hold exactly fields 0 to 8, though not in field order; the loop runs over
  // the whole page so that a field wrongly taken into a run fails too.
  const Run envelopes[] = {{49, 9, 0, 8}, {32, 9, 17, 25}, {11, 9, 35, 43}};  // TVA, TVF, pitch
  for (const Run& r : envelopes)
    for (int f = 0; f < partialFieldCount; ++f)
      EXPECT_EQ(fieldInByteRun(f, r.first, r.length), f >= r.firstField && f <= r.lastField) << "field " << f;
}

TEST(FieldTables, LeftAndRightWrapWithinTheirRow) {
  for (auto& row : screenRows) {
    for (int f = row[0]; f <= row[1]; ++f) {
      int right = f == row[1] ? row[0] : f + 1;
      int left = f == row[0] ? row[1] : f - 1;
      EXPECT_EQ(fieldRight[f], right) << "field " << f;
      EXPECT_EQ(fieldLeft[f], left) << "field " << f;
    }
  }
}

TEST(FieldTables, UpAndDownReachTheNeighbouringRowsAsARing) {
  for (int f = 0; f < partialFieldCount; ++f) {
    int row = rowOf(f);
    // Adding 13 steps one row back without going negative: row 0 gives 13, row 5 gives 4.
    EXPECT_EQ(rowOf(fieldUp[f]), (row + 13) % 14) << "field " << f;
    EXPECT_EQ(rowOf(fieldDown[f]), (row + 1) % 14) << "field " << f;
  }
}

TEST(FieldTables, NavigationCases) {
  struct Case {
    const uint8_t* table;
    int from, to;
  };
  // The ring test fixes only the row reached; these cases fix the field within it. Up and down
  // need not undo each other where rows differ in length: tvaTime4Field and tvaTime5Field both
  // lead down to tvaTimeVelocityKeyfollowField, which leads up to tvaTime4Field.
  const std::vector<Case> cases = {
      {fieldRight, tvaSustainLevelField, tvaLevel1Field},  {fieldLeft, benderField, pitchKeyfollowField},  {fieldRight, pulseWidthVelocityField, pcmWaveField}, {fieldUp, tvaLevel1Field, benderField},   {fieldDown, pitchKeyfollowField, tvaSustainLevelField},
      {fieldDown, waveformField, tvaSustainLevelField},  {fieldUp, pitchKeyfollowField, pulseWidthVelocityField},    {fieldDown, pulseWidthField, waveformField},  {fieldDown, pulseWidthVelocityField, pitchKeyfollowField}, {fieldDown, tvaTime4Field, tvaTimeVelocityKeyfollowField},
      {fieldDown, tvaTime5Field, tvaTimeVelocityKeyfollowField},  {fieldUp, tvaTimeVelocityKeyfollowField, tvaTime4Field},     {fieldDown, pitchLevel0Field, pitchTime1Field},  {fieldDown, pitchLevel1Field, pitchTime1Field}, {fieldUp, pitchTime1Field, pitchLevel1Field},
      {fieldDown, pcmWaveField, benderField}, {fieldUp, benderField, pcmWaveField},    {fieldUp, wgPitchField, pcmWaveField},    {fieldUp, finePitchField, pcmWaveField},   {fieldUp, tvaSustainLevelField, waveformField},
      {commonFieldUp, 0, 7}, {commonFieldDown, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.table[c.from], c.to) << "from " << c.from;
}

TEST(FieldTables, ValueBytesOfFields) {
  // With 58 bytes to a partial and the first one starting at image byte 22, these are a block's
  // first and last bytes: 22 + 3 * 58 + 0 = 196 and 22 + 57 = 79.
  EXPECT_EQ(partialImageOffset(3, fieldOffset[wgPitchField]), 196);
  EXPECT_EQ(partialImageOffset(0, fieldOffset[tvaSustainLevelField]), 79);
  EXPECT_STREQ(partialFieldParameter(tvaLevel1Field).prompt, partialFieldParameter(tvfLevel1Field).prompt);
  EXPECT_STREQ(partialFieldParameter(tvaTime1Field).prompt, "Time1:");
  EXPECT_STREQ(partialFieldParameter(tvfTime1Field).prompt, "Time1:");
  EXPECT_STREQ(partialFieldParameter(pitchTime1Field).prompt, "Time1:");
}

// A prompt that shows a range ("Resonance(0:30):", "WForm(0-3 = ...") shows
// the numbers the kind table gives: the bottom and top stored values plus
// the display bias.
TEST(FieldTables, PromptRangesAreTheKindsRanges) {
  // No closing bracket is asked for, since text may follow the range: "(0-3 = " yields 0 and 3.
  const std::regex range(R"(\((-?\d+) ?[:-] ?(-?\d+))");
  int ranged = 0;
  for (PartialField field = 0; field < partialFieldCount; ++field) {
    std::cmatch shown;
    if (!std::regex_search(partialFieldParameter(field).prompt, shown, range)) continue;
    ++ranged;
    const ValueKindRow& kind = valueKinds[partialFieldParameter(field).kind];
    // The lowest stored value is 0, so the bottom number shown is the bias alone.
    EXPECT_EQ(std::stoi(shown[1]), kind.displayBias) << partialFieldParameter(field).prompt;
    EXPECT_EQ(std::stoi(shown[2]), kind.maximum + kind.displayBias) << partialFieldParameter(field).prompt;
  }
  EXPECT_GT(ranged, 0);  // the pattern reads the labels at all
}

TEST(FieldTables, CommonFieldsRingAndShareTheSwitchByte) {
  for (int c = 0; c < commonFieldCount; ++c) {
    EXPECT_EQ(commonFieldDown[commonFieldUp[c]], c);
    EXPECT_LT(commonFieldParameter(c).offset, commonBlockSize);
  }
  // Four fields share this offset, so a byte offset alone does not identify a common field.
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(commonFieldParameter(c).offset, partialSwitchOffset);
}

}  // namespace
