// A record's name as text and typed text as a name's bytes.
#include "voice/record_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(RecordName, EachByteShowsAsTheDisplayHasIt) {
  const struct {
    Bytes name;
    std::string text;   // the name's every character
    std::string shown;  // without the blanks that pad it
  } cases[] = {
      {{'B', 'r', 'a', 's', 's', ' ', '1', ' ', ' ', ' '}, "Brass 1   ", "Brass 1"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "          ", ""},                     // the all-zero start
      {{'P', 'a', 'd', 0, 0, 0, 0, 0, 0, 0}, "Pad       ", "Pad"},              // padded with zeros
      {{'A', 0, 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "A B       ", "A B"},  // a zero inside does not end it
      {{0x01, '\n', 0x1B, 0x1F, 0x7F, 0x80, 0xFF, '~', ' ', '!'}, "???????~ !", "???????~ !"},
      {{' ', ' ', 'x', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, "  x       ", "  x"},  // leading blanks are letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(nameText(c.name.data(), int(c.name.size())), c.text);
    EXPECT_EQ(shownName(c.name.data(), int(c.name.size())), c.shown);
  }
  const Bytes patch = {'H', 'y', 'p', 'e', 'r', ' ', 'E', 'n', 's', 'e', 'm', 'b', 'l', 'e', ' ', '1'};
  EXPECT_EQ(nameText(patch.data(), 16), "Hyper Ensemble 1");  // a patch's sixteen
}

TEST(RecordName, TypedTextFillsTheNameWithBlanks) {
  const struct {
    const char* typed;
    Bytes stored;
  } cases[] = {
      {"Violin", {'V', 'i', 'o', 'l', 'i', 'n', ' ', ' ', ' ', ' '}},
      {"", {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"0123456789AB", {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}},  // cut at the name's length
      {"a\tb\x7F", {'a', '?', 'b', '?', ' ', ' ', ' ', ' ', ' ', ' '}},    // nothing the display lacks is stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Bytes name(12, 0xAA);
    typedNameBytes(c.typed, name.data(), 10);
    EXPECT_EQ(Bytes(name.begin(), name.begin() + 10), c.stored);
    EXPECT_EQ(name[10], 0xAA);  // no byte past the name
  }
}

}  // namespace
