// Every parameter of the tone, common and partial, against a map written
// here from the instrument's tone layout and the pages' field descriptions:
// the byte it lies at, its range, the text of its bottom, top and one middle
// value, and the typed text that stores each of them. Values are put in and
// read back at the literal image byte, never through the editor's offsets;
// the editor's tables only select the field a row names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fields/field_tables.h"
#include "fields/value_entry.h"
#include "fields/value_format.h"
#include "tests/support/partial_field_map.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

constexpr int commonStart = 8;              // the voice image's bytes before the tone's common block
constexpr int partialStart = 8 + 14;        // partial p's block at 22 + 58p
constexpr int partialSize = 58;

// A stored byte, the text it shows and the text typed entry stores it from.
struct Sample {
  int stored;
  const char* shown;
  const char* typed;
};

// Each kind of partial value (partial_field_map.h numbers them): its top
// stored value, its bottom, top and a middle sample, and a typed text just
// past its range, which is refused.
struct Coding {
  int maximum;
  Sample bottom, top, middle;
  const char* refused;
};

const Coding codings[] = {
    {100, {0, "  0", "0"}, {100, "100", "100"}, {37, " 37", "37"}, "101"},              // 0 plain number
    {4, {0, "  0", "0"}, {4, "  4", "4"}, {2, "  2", "2"}, "5"},                        // 1 keyfollow steps
    {127, {0, "<A1", "<A1"}, {127, ">C7", ">C7"}, {69, ">D2", ">D2"}, "<C#7"},          // 2 bias point
    {12, {0, "-12", "-12"}, {12, "  0", "0"}, {10, " -2", "-2"}, "1"},                  // 3 bias level, stored - 12
    {30, {0, "  0", "0"}, {30, " 30", "30"}, {17, " 17", "17"}, "31"},                  // 4 resonance
    {14, {0, "-1", "0"}, {14, "2", "14"}, {7, "1/2", "7"}, "15"},                       // 5 filter keyfollow, by index
    {14, {0, " -7", "-7"}, {14, "  7", "7"}, {4, " -3", "-3"}, "8"},                    // 6 stored - 7
    {100, {0, "-50", "-50"}, {100, " 50", "50"}, {47, " -3", "-3"}, "51"},              // 7 stored - 50
    {10, {0, "  0", "0"}, {10, " 10", "10"}, {6, "  6", "6"}, "11"},                    // 8 pitch envelope depth
    {127, {0, "(  1) Bass Drum 1", "1"}, {127, "(128) Shot 17", "128"}, {13, "( 14) Ride Cymbal 1", "14"}, "0"},  // 9 wave + 1
    {1, {0, "Off", "0"}, {1, "On", "1"}, {1, "On", "1"}, "2"},                          // 10 bender switch
    {96, {0, "C1", "C1"}, {96, "C9", "C9"}, {37, "C#4", "C#4"}, "C#9"},                 // 11 key, C1 = 0
    {3, {0, "Squ1", "0"}, {3, "Saw2", "3"}, {1, "Saw1", "1"}, "4"},                     // 12 waveform, by index
    {16, {0, "-1", "0"}, {16, "s2", "16"}, {12, "5/4", "12"}, "17"},                    // 13 pitch keyfollow, by index
};

class ToneParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
  }
  void TearDown() override { std::memset(voiceSession.workingVoice, 0, voiceImageSize); }
  static constexpr int partial = 2;  // the third
};

TEST_F(ToneParameters, EveryPartialParameterAtItsByteWithItsRangeTextAndParse) {
  ASSERT_EQ(std::size(partialRows), 58u);
  const int block = partialStart + partialSize * partial;
  for (const PartialRow& row : partialRows) {
    const Coding& coding = codings[row.kind];
    const RecordParameter& parameter = partialFieldParameter(row.field);
    SCOPED_TRACE("field " + std::to_string(row.field) + " " + row.label);
    EXPECT_STREQ(parameter.prompt, row.label);
    EXPECT_STREQ(parameter.name, row.label);  // lists of differences name it as its prompt does
    EXPECT_EQ(parameter.offset, row.offset);
    EXPECT_EQ(parameter.size, 1);
    EXPECT_EQ(valueKinds[parameter.kind].maximum, coding.maximum);
    uint8_t& byte = voiceSession.workingVoice[block + row.offset];
    for (const Sample& sample : {coding.bottom, coding.top, coding.middle}) {
      SCOPED_TRACE(std::string("stored ") + std::to_string(sample.stored));
      std::memset(voiceSession.workingVoice, 0, voiceImageSize);
      byte = uint8_t(sample.stored);
      char shown[valueTextSize];
      partialValueText(shown, partial, row.field);
      EXPECT_STREQ(shown, sample.shown);
      byte = uint8_t(coding.maximum == sample.stored ? 0 : coding.maximum);
      int value = -1;
      EXPECT_EQ(applyPartialText(sample.typed, partial, row.field, &value), 1) << sample.typed;
      EXPECT_EQ(byte, sample.stored) << sample.typed;
      EXPECT_EQ(value, sample.stored);
    }
    // Past the top is refused; below the bottom the step wraps to the top.
    int value = -1;
    byte = 0;
    EXPECT_EQ(applyPartialText(coding.refused, partial, row.field, &value), 0) << coding.refused;
    EXPECT_EQ(byte, 0);
    stepValueDown(partial, row.field, &value);
    EXPECT_EQ(byte, coding.maximum);
    stepValueUp(partial, row.field, &value);
    EXPECT_EQ(byte, 0);
  }
}

TEST_F(ToneParameters, EveryCommonParameterAtItsByteOrBitWithItsTextAndParse) {
  // The partial switches are bits 0 ... 3 of common byte 12.
  struct Row {
    int field;
    const char* prompt;
    int offset, bit, maximum;
    Sample bottom, top, middle;
    const char* refused;
  };
  const Row rows[] = {
      {1, "Structure of 1 & 2 (1:13):", 10, -1, 12, {0, "1", "1"}, {12, "13", "13"}, {5, "6", "6"}, "14"},
      {2, "Structure of 3 & 4 (1:13):", 11, -1, 12, {0, "1", "1"}, {12, "13", "13"}, {8, "9", "9"}, "0"},
      {3, "Partial 1 (0=Off 1=On):", 12, 0, 1, {0, "Off", "0"}, {1, "On", "1"}, {1, "On", "1"}, "2"},
      {4, "Partial 2 (0=Off 1=On):", 12, 1, 1, {0, "Off", "0"}, {1, "On", "1"}, {1, "On", "1"}, "2"},
      {5, "Partial 3 (0=Off 1=On):", 12, 2, 1, {0, "Off", "0"}, {1, "On", "1"}, {1, "On", "1"}, "2"},
      {6, "Partial 4 (0=Off 1=On):", 12, 3, 1, {0, "Off", "0"}, {1, "On", "1"}, {1, "On", "1"}, "2"},
      {7, "Env Mode (0=Sus 1=No Sus):", 13, -1, 1, {0, "Normal", "0"}, {1, "No Sustain", "1"}, {1, "No Sustain", "1"}, "2"},
  };
  for (const Row& row : rows) {
    const RecordParameter& parameter = commonFieldParameter(row.field);
    SCOPED_TRACE(row.prompt);
    EXPECT_STREQ(parameter.prompt, row.prompt);
    EXPECT_STREQ(parameter.name, row.prompt);
    EXPECT_EQ(parameter.offset, row.offset);
    EXPECT_EQ(parameter.bit, row.bit);
    EXPECT_EQ(valueKinds[parameter.kind].maximum, row.maximum);
    uint8_t& byte = voiceSession.workingVoice[commonStart + row.offset];
    const int mask = row.bit < 0 ? 0xFF : 1 << row.bit;
    for (const Sample& sample : {row.bottom, row.top, row.middle}) {
      SCOPED_TRACE(std::string("stored ") + std::to_string(sample.stored));
      // A switch's byte has the other switches on, so that only its own bit tells.
      const int others = row.bit < 0 ? 0 : 0x0F & ~mask;
      byte = uint8_t(others | (row.bit < 0 ? sample.stored : sample.stored << row.bit));
      char shown[valueTextSize];
      commonValueText(shown, voiceSession.workingVoice, row.field);
      EXPECT_STREQ(shown, sample.shown);
      byte = uint8_t(others | (sample.stored == row.maximum ? 0 : (row.bit < 0 ? row.maximum : mask)));
      int value = -1;
      EXPECT_EQ(applyCommonText(sample.typed, row.field, &value), 1) << sample.typed;
      EXPECT_EQ(byte, others | (row.bit < 0 ? sample.stored : sample.stored << row.bit)) << sample.typed;
      EXPECT_EQ(value, sample.stored);
    }
    int value = -1;
    byte = 0;
    EXPECT_EQ(applyCommonText(row.refused, row.field, &value), 0) << row.refused;
    EXPECT_EQ(byte, 0);
  }

  // The name: ten characters at 0 ... 9, shown as they stand and stored as typed.
  const RecordParameter& name = commonFieldParameter(0);
  EXPECT_STREQ(name.prompt, "Timbre Name(10 chars):");
  EXPECT_EQ(name.offset, 0);
  EXPECT_EQ(name.size, 10);
  std::memcpy(voiceSession.workingVoice + commonStart, "Warm Pad  ", 10);
  char shown[valueTextSize];
  commonValueText(shown, voiceSession.workingVoice, 0);
  EXPECT_STREQ(shown, "Warm Pad  ");
  int value = -1;
  EXPECT_EQ(applyCommonText("Glass Harp", 0, &value), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + commonStart), 10), "Glass Harp");
  EXPECT_EQ(voiceSession.workingVoice[commonStart + 10], 0);  // the structure after it untouched
}

}  // namespace
