#include "fields/field_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "voice/voice_image.h"

namespace {

// The fourteen screen rows of the partial page, as first and last field.
const int screenRows[][2] = {{0, 3},   {4, 8},   {9, 12},  {13, 16}, {17, 20}, {21, 25}, {26, 30},
                             {31, 34}, {35, 39}, {40, 43}, {44, 46}, {47, 49}, {50, 52}, {53, 57}};

int rowOf(int field) {
  for (int r = 0; r < 14; ++r)
    if (field >= screenRows[r][0] && field <= screenRows[r][1]) return r;
  return -1;
}

TEST(FieldTables, OffsetsArePermutationOfThePartialBlock) {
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
    EXPECT_EQ(rowOf(fieldUp[f]), (row + 13) % 14) << "field " << f;
    EXPECT_EQ(rowOf(fieldDown[f]), (row + 1) % 14) << "field " << f;
  }
}

TEST(FieldTables, NavigationCases) {
  struct Case {
    const uint8_t* table;
    int from, to;
  };
  const std::vector<Case> cases = {
      {fieldRight, 3, 0},  {fieldLeft, 53, 57},  {fieldRight, 52, 50}, {fieldUp, 0, 53},   {fieldDown, 57, 3},
      {fieldDown, 56, 3},  {fieldUp, 57, 52},    {fieldDown, 51, 56},  {fieldDown, 52, 57}, {fieldDown, 7, 12},
      {fieldDown, 8, 12},  {fieldUp, 12, 7},     {fieldDown, 35, 40},  {fieldDown, 36, 40}, {fieldUp, 40, 36},
      {fieldDown, 50, 53}, {fieldUp, 53, 50},    {fieldUp, 54, 50},    {fieldUp, 55, 50},   {fieldUp, 3, 56},
      {commonFieldUp, 0, 7}, {commonFieldDown, 7, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.table[c.from], c.to) << "from " << c.from;
}

TEST(FieldTables, ValueBytesOfFields) {
  EXPECT_EQ(partialImageOffset(3, fieldOffset[54]), 196);
  EXPECT_EQ(partialImageOffset(0, fieldOffset[3]), 79);
  EXPECT_STREQ(fieldLabel[0], fieldLabel[17]);
  EXPECT_STREQ(fieldLabel[4], "Time1:");
  EXPECT_STREQ(fieldLabel[21], "Time1:");
  EXPECT_STREQ(fieldLabel[40], "Time1:");
}

TEST(FieldTables, CommonFieldsRingAndShareTheSwitchByte) {
  for (int c = 0; c < commonFieldCount; ++c) {
    EXPECT_EQ(commonFieldDown[commonFieldUp[c]], c);
    EXPECT_LT(commonFieldOffset[c], commonBlockSize);
  }
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(commonFieldOffset[c], partialSwitchOffset);
}

}  // namespace
