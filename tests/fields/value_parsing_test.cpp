// Numbers, key names and bias points as the user types them.
#include <gtest/gtest.h>

#include "fields/value_parsing.h"

namespace {

// Runs typed text through three parsers and compares the integer each returns. A failing table row
// prints its text in quotes, so blanks show. Refusal is notANumber from parseNumber but -1 from
// the other two.
struct ParseCase {
  const char* text;
  int result;
};

// Text after a nonzero number is ignored, so 12abc gives 12, but a zero followed by more than
// blanks, as in 0x, is refused.
TEST(ParseNumber, ReadsTheLeadingIntegerAndOnlyASpelledZero) {
  const ParseCase cases[] = {
      {"0", 0},          {"00", 0},        {" 0        ", 0}, {"0\r", 0},          {"12abc", 12}, {"-7", -7},
      {"  +5 ", 5},      {"128", 128},     {"-0", notANumber}, {"+0", notANumber}, {"", notANumber},
      {"          ", notANumber},          {"x", notANumber},  {"0x", notANumber}, {"abc12", notANumber},
      {"-", notANumber}, {"0 1", notANumber},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parseNumber(c.text), c.result) << '"' << c.text << '"';
}

TEST(ParseNumber, HugeNumbersStayOutsideEveryRangeWithoutOverflow) {
  EXPECT_GT(parseNumber("99999999999999999999"), 1000);
  EXPECT_LT(parseNumber("-99999999999999999999"), -1000);
}

TEST(ParseKey, NoteLetterAccidentalAndOctave) {
  // Keys count semitones from C1: C#4 is 3 * 12 + 1 = 37. B#8 carries over to C9, 96; Cb1 and C#9
  // fall outside.
  const ParseCase cases[] = {
      {"C1", 0},   {"c#4", 37}, {"C#4", 37}, {"C4", 36},  {"C9", 96},  {"B#8", 96},  {"Db2", 13}, {"bb3", 34},
      {"eB1", 3},  {"C4x", 36}, {"G1      ", 7},
      {"C 4", -1}, {"C0", -1},  {"Cb1", -1}, {"C#9", -1}, {"H4", -1},  {"", -1},    {"C", -1},    {"C#", -1},
      {"4C", -1},  {"C-1", -1}, {"C10", -1},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parseKey(c.text), c.result) << '"' << c.text << '"';
}

TEST(ParseBiasPoint, SideAndAKeyFromA1ToC7) {
  // C7 lies 72 - 9 = 63 above A1; the > side adds 64, so >Bb1 is 64 + 1 = 65.
  const ParseCase cases[] = {
      {"<A1", 0},  {"<C7", 63},  {">A1", 64},   {">C7", 127}, {">Bb1", 65}, {"<a#1", 1},  {"<A 2", 12},  // octave may start with a blank
      {"A1", -1},  {"<G#1", -1}, {"<C#7", -1},  {"<Ab1", -1}, {"<", -1},    {"", -1},     {"<A", -1},
      {"=A1", -1}, {"<X1", -1},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parseBiasPoint(c.text), c.result) << '"' << c.text << '"';
}

}  // namespace
