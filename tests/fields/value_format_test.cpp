// The on-screen forms of values and the name tables behind them.
#include "fields/value_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Each text comes from a byte in the shared voice image, so the format calls read the same storage
// the editor uses. SetUp clears the image, and a test starts with every waveform byte at 0.
class ValueText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    // Partial 2 has a neighbour below it, which the wave name test needs when it writes to
    // currentPartial - 1.
    voiceSession.currentPartial = 2;
  }
  // voiceSession outlives the test, so the partial goes back to 0 for whatever runs next.
  void TearDown() override { voiceSession.currentPartial = 0; }

  // The stored byte stays in the image after the call, so later calls in the same test see it.
  static std::string text(PartialField field, int stored) {
    partialByte(voiceSession.workingVoice, voiceSession.currentPartial, fieldOffset[field]) = uint8_t(stored);
    char buffer[valueTextSize];
    partialValueText(buffer, voiceSession.currentPartial, field);
    return buffer;
  }
};

TEST_F(ValueText, EachKindShowsItsForm) {
  struct Case {
    PartialField field;
    int stored;
    const char* shown;
  };
  // Row order matters: the field 50 rows expect bank 1 names, so they must run before the field 56
  // rows change the waveform byte. Bias points count semitones from A1 and the octave turns at C:
  // 42 is three octaves up to A4, then six steps to Eb5.
  const Case cases[] = {
      {0, 0, "  0"},     {0, 100, "100"},   {11, 4, "  4"},   {28, 30, " 30"},   {44, 10, " 10"},  // plain numbers
      {10, 0, "-50"},    {10, 50, "  0"},   {35, 100, " 50"}, {55, 49, " -1"},                      // kind 7
      {14, 12, "  0"},   {14, 0, "-12"},                                                           // kind 3
      {32, 0, " -7"},    {52, 14, "  7"},                                                          // kind 6
      {13, 0, "<A1"},    {13, 3, "<C2"},    {31, 63, "<C7"},  {15, 64, ">A1"},   {15, 127, ">C7"},
      {15, 66, ">B1"},   {13, 42, "<Eb5"},                                                         // bias points
      {30, 0, "-1"},     {30, 14, "2"},     {57, 15, "s1"},   {57, 16, "s2"},    {57, 7, "1/2"},   // keyfollow
      {54, 0, "C1"},     {54, 12, "C2"},    {54, 13, "C#2"},  {54, 95, "B8"},    {54, 96, "C9"},
      {54, 3, "Eb1"},    {54, 8, "Ab1"},    {54, 10, "Bb1"},                                        // keys
      {50, 0, "(  1) Bass Drum 1"},       {50, 127, "(128) Shot 17"},                              // bank 1
      {53, 0, "Off"},    {53, 1, "On"},     {53, 200, "On"},                                        // bender
      {56, 0, "Squ1"},   {56, 1, "Saw1"},   {56, 2, "Squ2"},  {56, 3, "Saw2"},   {56, 9, "Squ2"},  // waveform
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.field, c.stored), c.shown) << "field " << c.field << " stored " << c.stored;
}

TEST_F(ValueText, WaveNumberNamesTheWaveOfTheBankTheWaveformSelects) {
  struct Case {
    int waveform, wave;
    const char* name;
  };
  // Waveforms 2 and 3 add 128 to the wave number: 2 with 30 gives name 158, Loop 1. For 7 with 200
  // the sum 328 wraps to 72, Koto.
  const Case cases[] = {
      {0, 0, "Bass Drum 1"},  {1, 127, "Shot 17"},   {1, 110, "Noise Loop"},  {0, 91, "Electric Piano 1 Loop"},
      {2, 0, "Bass Drum 1*"}, {3, 29, "Cabasa*"},    {2, 30, "Loop 1"},       {2, 93, "Loop 64"},
      {3, 94, "Jam 1 Loop"},  {3, 127, "Jam 34 Loop"},
      // Bytes out of range wrap as a byte: bank 1 wave 158 is named like bank 2's wave 30.
      {0, 158, "Loop 1"},     {0, 255, "Jam 34 Loop"}, {7, 200, "Koto"},
  };
  for (const Case& c : cases) {
    char buffer[valueTextSize];
    formatWaveName(buffer, c.waveform, c.wave);
    EXPECT_STREQ(buffer, c.name) << c.waveform << "/" << c.wave;
  }
  // The PCM wave field reads the waveform byte of the same partial.
  partialByte(voiceSession.workingVoice, voiceSession.currentPartial, fieldOffset[waveformField]) = 3;
  EXPECT_EQ(text(50, 94), "( 95) Jam 1 Loop");
  // The neighbour holds 0 while the current partial keeps 3, so the star shows which waveform byte
  // was read.
  partialByte(voiceSession.workingVoice, voiceSession.currentPartial - 1, fieldOffset[waveformField]) = 0;
  EXPECT_EQ(text(50, 0), "(  1) Bass Drum 1*");
}

TEST_F(ValueText, BankTwoRepeatsTheFirstThirtyNamesOfBankOneWithAStar) {
  for (int i = 0; i < 30; ++i) EXPECT_EQ(std::string(waveNames[128 + i]), std::string(waveNames[i]) + "*");
  EXPECT_STREQ(waveNames[127], "Shot 17");
  // With the six characters of "(128) " in front, a name of 22 makes a text of 28 and its
  // terminator.
  for (int i = 0; i < waveNameCount; ++i) EXPECT_LE(std::strlen(waveNames[i]), 22u) << i;
}

// A byte can hold anything when it comes from a file or the instrument; each
// text stays inside the buffer and the bar behind it (ASan checks the reads).
TEST_F(ValueText, EveryByteOfEveryFieldGivesABoundedText) {
  // Fields run upwards, so field 50 is formatted while waveform field 56 is still 0.
  for (PartialField field = 0; field < partialFieldCount; ++field)
    for (int stored = 0; stored < 256; ++stored) {
      std::string shown = text(field, stored);
      ASSERT_FALSE(shown.empty()) << field << " " << stored;
      // Strictly less, because the terminator needs a place too.
      ASSERT_LT(shown.size(), size_t(valueTextSize)) << field << " " << stored;
    }
}

TEST_F(ValueText, KeyfollowIndexWithoutAnEntryShowsAQuestionMarkAndTheNumber) {
  EXPECT_EQ(text(57, 17), "?17");
  EXPECT_EQ(text(30, 255), "?255");
  EXPECT_EQ(text(30, 15), "s1");  // past the filter's range but still in the table
  char buffer[valueTextSize];
  // Called directly, since text() would turn -1 into the byte 255.
  formatKeyfollow(buffer, -1);
  EXPECT_STREQ(buffer, "?-1");
}

TEST(ValueFormats, KeysAndBiasPointsOfAnyByte) {
  struct Case {
    int value;
    const char* key;
    const char* bias;
  };
  // Keys: 63 is five octaves and three steps above C1, Eb6. Bias points start again at A1 from 64,
  // and 255 is not cut to seven bits: 191 steps above A1 is Ab17.
  const Case cases[] = {{0, "C1", "<A1"},   {11, "B1", "<Ab2"}, {63, "Eb6", "<C7"}, {64, "E6", ">A1"},
                        {96, "C9", ">F4"}, {127, "G11", ">C7"}, {255, "Eb22", ">Ab17"}};
  for (const Case& c : cases) {
    char key[valueTextSize], bias[valueTextSize];
    formatKey(key, c.value);
    formatBiasPoint(bias, c.value);
    EXPECT_STREQ(key, c.key) << c.value;
    EXPECT_STREQ(bias, c.bias) << c.value;
  }
}

}  // namespace
