// The fields of the patch, rhythm setup and parts pages: their bytes, the
// texts they show, typed entry, and the partial reserve's limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "tests/support/area_page_list.h"

namespace {

std::string text(const uint8_t* bytes, const AreaField& field, int row = 0) {
  char buffer[valueTextSize];
  areaValueText(buffer, bytes, field, row);
  return buffer;
}

const AreaField& single(EditPage page, int item) { return pageFields(page).singles[item]; }
const AreaField& column(EditPage page, int c) { return pageFields(page).columns[c]; }

// Every value a field can hold is shown as a text that typed entry takes
// back to the same value: what the page shows can always be typed.
TEST(AreaFieldsTest, EveryShownValueTypesBackToItself) {
  for (EditPage page : areaPageList)
    for (int item = 0; item < areaItemCount(page); ++item) {
      const AreaField& field = areaItemField(page, item);
      if (field.kind == patchNameKind) continue;
      uint8_t bytes[editedAreaLargest] = {};
      for (int value = 0; value <= valueKinds[field.kind].maximum; ++value) {
        setAreaValue(bytes, field, 0, value);
        std::string shown = text(bytes, field);
        EXPECT_LE(int(shown.size()), int(valueKinds[field.kind].barCharacters)) << field.label << " " << shown;
        EXPECT_EQ(parseCodedText(shown.c_str(), field.kind), value) << field.label << " shows " << shown;
      }
    }
}

TEST(AreaFieldsTest, ValuesShowAsTheInstrumentNamesThem) {
  struct Case {
    ValueKind kind;
    int value;
    const char* shown;
  } cases[] = {
      {keyModeKind, 2, "Split"},      {splitPointKind, 0, "C2"},      {splitPointKind, 61, "C#7"},
      {centredKind, 0, "-50"},        {centredKind, 50, "+0"},        {reverbModeKind, 5, "Tap Delay 1"},
      {reverbModeKind, 8, "Off"},     {reverbTimeKind, 0, "1"},       {keyShiftKind, 48, "+24"},
      {toneKind, 0, "a11"},           {toneKind, 64 + 63, "b88"},     {toneKind, 128 + 9, "i22"},
      {toneKind, 192, "r01"},         {toneKind, 255, "r64"},         {rhythmToneKind, 63, "i88"},
      {rhythmToneKind, 64, "r01"},    {rhythmToneKind, 126, "r63"},   {rhythmToneKind, 127, "Off"},
      {channelKind, 0, "1"},          {channelKind, 15, "16"},        {channelKind, 16, "Off"},
      {panKind, 7, "7"},              {assignModeKind, 3, "POLY 4"},       {masterTuneKind, 64, "64"},
  };
  for (const Case& c : cases) {
    AreaField field = {"", "", editedPatch, 0, 0, c.kind, 0};
    uint8_t bytes[editedAreaLargest] = {};
    setAreaValue(bytes, field, 0, c.value);
    EXPECT_EQ(text(bytes, field), c.shown) << int(c.kind) << " " << c.value;
  }
}

// The patch name shows all 16 characters: the zeros of the start (or of a
// name padded with them) as blanks, any byte the display has no letter for as "?".
TEST(AreaFieldsTest, ThePatchNameShowsEveryCharacterItHas) {
  const struct {
    const char* stored;  // 16 bytes
    const char* shown;
  } cases[] = {
      {"Hyper Ensemble  ", "Hyper Ensemble  "},
      {"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", "                "},
      {"Pad\0\0\0\0\0\0\0\0\0\0\0\0\0", "Pad             "},
      {"Ab\x01\x7F\x80\xFF" "cdefghijkl", "Ab????cdefghijkl"},
  };
  const AreaField& name = single(patchPage, 7);
  for (const auto& c : cases) {
    uint8_t bytes[editedAreaLargest] = {};
    std::memcpy(bytes + areaFieldOffset(name, 0), c.stored, 16);
    EXPECT_EQ(text(bytes, name), c.shown);
  }
}

TEST(AreaFieldsTest, TypedEntryRefusesWhatLiesOutsideTheRange) {
  struct Case {
    ValueKind kind;
    const char* typed;
  } cases[] = {
      {keyShiftKind, "25"}, {centredKind, "-51"}, {reverbTimeKind, "0"}, {splitPointKind, "B1"}, {splitPointKind, "D7"},
      {toneKind, "a19"},    {toneKind, "i91"},    {toneKind, "r65"},     {toneKind, "r00"},       {rhythmToneKind, "a11"},
      {rhythmToneKind, "r64"}, {channelKind, "0"}, {channelKind, "17"},  {keyModeKind, "Triple"}, {panKind, "15"},
      {levelKind, ""},         {assignModeKind, "1"}, {assignModeKind, "POLY 5"}, {assignModeKind, "POLY 0"},
      {toneKind, "a11 Piano"}, {toneKind, "i2"}, {levelKind, "+0"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseCodedText(c.typed, c.kind), -1) << int(c.kind) << " \"" << c.typed << "\"";
  EXPECT_EQ(parseCodedText("  dual ", keyModeKind), 1);
  EXPECT_EQ(parseCodedText("tap delay 3", reverbModeKind), 7);
  EXPECT_EQ(parseCodedText("poly 3", assignModeKind), 2);
  // A "+" is typed where the number shows one: "+0" is a fine tune's centre, and no level.
  EXPECT_EQ(parseCodedText(" +0", centredKind), 50);
  EXPECT_EQ(parseCodedText("+24", keyShiftKind), 48);
}

// A refused value is answered with what the field takes, in its own words.
TEST(AreaFieldsTest, TheRangeIsSaidInTheFieldsOwnWords) {
  struct Case {
    ValueKind kind;
    const char* range;
  } cases[] = {
      {keyModeKind, "Whole ... Split or 0 ... 2"},
      {splitPointKind, "C2 ... C#7"},
      {centredKind, "-50 ... +50"},
      {levelKind, "0 ... 100"},
      {reverbModeKind, "Room 1 ... Off or 0 ... 8"},
      {reverbTimeKind, "1 ... 8"},
      {reverbLevelKind, "0 ... 7"},
      {toneKind, "a11 ... r64"},
      {keyShiftKind, "-24 ... +24"},
      {benderRangeKind, "0 ... 24"},
      {assignModeKind, "POLY 1 ... POLY 4"},
      {onOffKind, "Off or On"},
      {rhythmToneKind, "i11 ... i88, r01 ... r63 or Off"},
      {panKind, "0 ... 14"},
      {channelKind, "1 ... 16 or Off"},
      {reserveKind, "0 ... 32"},
      {masterTuneKind, "0 ... 127"},
  };
  for (const Case& c : cases) EXPECT_EQ(areaRangeText(c.kind), c.range) << int(c.kind);
  EXPECT_EQ(areaFieldName(single(partsPage, 1)), "Reverb Mode");
  EXPECT_EQ(areaFieldName(column(partsPage, 6)), "MIDI Channel");
}

// The record keeps the lower tone's byte before the upper's; row 0 of the
// patch's grid is the upper tone.
TEST(AreaFieldsTest, ThePatchGridsRowsAreUpperThenLower) {
  uint8_t patch[editedAreaLargest] = {};
  const AreaField& tone = column(patchPage, 0);
  setAreaValue(patch, tone, 0, 128 + 1);  // upper i12
  setAreaValue(patch, tone, 1, 64 + 8);   // lower b21
  EXPECT_EQ(patch[4], 2);
  EXPECT_EQ(patch[5], 1);
  EXPECT_EQ(patch[2], 1);
  EXPECT_EQ(patch[3], 8);
  int offsets[6][2] = {{4, 2}, {7, 6}, {9, 8}, {11, 10}, {13, 12}, {15, 14}};
  for (int c = 0; c < 6; ++c)
    for (int row = 0; row < 2; ++row) EXPECT_EQ(areaFieldOffset(column(patchPage, c), row), offsets[c][row]) << c;
  int first, count;
  areaSentRun(single(patchPage, 7), 0, &first, &count);
  EXPECT_EQ(first, 21);
  EXPECT_EQ(count, 16);
  areaSentRun(tone, 1, &first, &count);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(count, 2);
}

TEST(AreaFieldsTest, TheMemoryToneNameStandsBesideAnITone) {
  std::strcpy(fieldsState.memoryToneName[9], "Soft Pad");
  uint8_t bytes[editedAreaLargest] = {};
  setAreaValue(bytes, column(patchPage, 0), 0, 128 + 9);
  EXPECT_EQ(text(bytes, column(patchPage, 0)), "i22 Soft Pad");
  // Typed back as it shows, with its name or without; another tone's name is not this one's.
  EXPECT_EQ(parseCodedText("i22 soft pad", toneKind), 128 + 9);
  EXPECT_EQ(parseCodedText("i22", toneKind), 128 + 9);
  EXPECT_EQ(parseCodedText("i22 Hard Pad", toneKind), -1);
  EXPECT_EQ(parseCodedText("i22 Soft Pad", rhythmToneKind), 9);
  setAreaValue(bytes, column(patchPage, 0), 0, 9);  // a22: a preset, no name known
  EXPECT_EQ(text(bytes, column(patchPage, 0)), "a22");
  fieldsState.memoryToneName[9][0] = 0;
}

// The nine reserves add up to at most 32: a step or a value beyond the
// partials the other parts leave is refused, and "_" from 0 wraps to what is free.
TEST(AreaFieldsTest, ThePartialReserveStaysWithinThirtyTwo) {
  uint8_t system[editedAreaLargest] = {};
  const AreaField& reserve = column(partsPage, 7);
  ASSERT_EQ(reserve.kind, reserveKind);
  for (int part = 0; part < reserveParts; ++part) system[systemReserveOffset + part] = 3;  // 27 in all
  EXPECT_EQ(partialsFree(system, 8), 8);
  system[systemReserveOffset + 8] = 8;  // 32
  EXPECT_FALSE(stepAreaValue(system, reserve, 8, true));
  EXPECT_EQ(system[systemReserveOffset + 8], 8);
  system[systemReserveOffset + 2] = 0;
  EXPECT_TRUE(stepAreaValue(system, reserve, 2, false));
  EXPECT_EQ(system[systemReserveOffset + 2], 3);  // all that is free
  EXPECT_FALSE(stepAreaValue(system, reserve, 2, true));  // 3 is all there is
  EXPECT_EQ(system[systemReserveOffset + 2], 3);
  int first, count;
  areaSentRun(reserve, 5, &first, &count);
  EXPECT_EQ(first, systemReserveOffset);
  EXPECT_EQ(count, reserveParts);
}

TEST(AreaFieldsTest, PartRHasNoPan) {
  const AreaField& pan = column(partsPage, 9);
  EXPECT_TRUE(areaFieldHasRow(partsPage, pan, 7));
  EXPECT_FALSE(areaFieldHasRow(partsPage, pan, 8));
  EXPECT_EQ(areaFieldOffset(pan, 7), 49);
  EXPECT_EQ(areaFieldOffset(column(partsPage, 0), 8), 128);  // part R's timbre at 03 01 00
}

}  // namespace
