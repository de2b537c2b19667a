/*
 * Checks how a voice image is completed into a data set: the header is kept or replaced, the data
 * are made 7-bit, and the checksum and closing F7 are filled in. A replaced header depends on the
 * unit and part being edited, which are settings shared by all the tests here.
 */
#include "voice/voice_data_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "voice/instrument_unit.h"

namespace {

using Bytes = std::vector<uint8_t>;
const Bytes standardHeader = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};

TEST(VoiceDataSetTest, TheHeaderOfAToneTemporaryAreaIsKeptAnyOtherIsReplaced) {
  // The device byte is the unit number less one, and parts lie 246 bytes apart from 04 00 00. Part
  // 8 is at 7 * 246 = 1722 = 13 * 128 + 58, hence 0D 3A; 8 * 246 would be 0F 30, past the last
  // part.
  struct Case {
    Bytes header;
    bool kept;
    const char* what;
  } cases[] = {
      {standardHeader, true, "part 1 at unit 17"},
      {{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}, true, "part 2 at unit 20"},
      {{0xF0, 0x41, 0x1F, 0x16, 0x12, 0x04, 0x0D, 0x3A}, true, "part 8 at unit 32"},
      {{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x0F, 0x30}, false, "where a ninth part would start"},
      {{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x01}, false, "inside part 1"},
      {{0xF0, 0x41, 0x10, 0x16, 0x12, 0x08, 0x00, 0x00}, false, "tone memory"},
      {{0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00}, false, "a request"},
      {{0xF0, 0x41, 0x10, 0x14, 0x12, 0x04, 0x00, 0x00}, false, "another model"},
      {{0xF0, 0x42, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00}, false, "another maker"},
      {{0xF0, 0x41, 0x90, 0x16, 0x12, 0x04, 0x00, 0x00}, false, "a status byte as device"},
      {{0xF0, 0x41, 0x10, 0x16, 0x12, 0x84, 0x00, 0x00}, false, "an address byte above 7 bits"},
      {Bytes(8, 0), false, "the all-zero start"},
      {Bytes(8, 0xFF), false, "a short file's end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoiceImage image;
    // Multiplying by 37 gives each byte value once in 256 bytes. In the name, byte 11 is A2 and
    // must become "?"; byte 228 is FF and must become 7F.
    for (int i = 0; i < voiceImageSize; ++i) image[i] = static_cast<uint8_t>(i * 37 + 11);  // FF among them
    for (int i = 0; i < 8; ++i) image[i] = c.header[i];
    Bytes data(image + commonBlockOffset, image + checksumOffset);
    // Made 7-bit: the name's high bytes as "?", the others' low 7 bits.
    for (std::size_t j = 0; j < data.size(); ++j)
      if (data[j] > 0x7F) data[j] = j < 10 ? '?' : data[j] & 0x7F;
    // Asked before completion, which may replace the header in question.
    EXPECT_EQ(isToneDataSetHeader(image), c.kept);
    completeDataSet(image);
    EXPECT_EQ(Bytes(image, image + 8), c.kept ? c.header : standardHeader);
    EXPECT_EQ(Bytes(image + commonBlockOffset, image + checksumOffset), data);
    unsigned sum = 0;
    for (int i = 5; i <= checksumOffset; ++i) sum += image[i];
    EXPECT_EQ(sum % 128, 0u);
    // The remainder alone would also accept 128 in place of 0.
    EXPECT_LT(image[checksumOffset], 0x80);
    EXPECT_EQ(image[255], 0xF7);
  }
}

TEST(VoiceDataSetTest, TheStandardHeaderIsThatOfTheUnitAndPartBeingEdited) {
  ASSERT_TRUE(setUnitNumber(20));
  ASSERT_TRUE(setEditedPart(2));
  VoiceImage image = {};
  completeDataSet(image);
  // The settings outlast this test, and the header test expects unit 17 and part 1, so both are
  // put back.
  setUnitNumber(firstUnitNumber);
  setEditedPart(1);
  EXPECT_EQ(Bytes(image, image + 8), (Bytes{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}));
  // The data are all zero, so only the address counts: 04 + 01 + 76 is 123 and the checksum 5.
  EXPECT_EQ((image[5] + image[6] + image[7] + image[checksumOffset]) % 128, 0);
}

TEST(VoiceDataSetTest, ACompleteDataSetStaysAsItIs) {
  VoiceImage image = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};
  // Values below 100 are 7-bit already, so completion has no reason to alter them.
  for (int i = commonBlockOffset; i < checksumOffset; ++i) image[i] = static_cast<uint8_t>(i % 100);
  completeDataSet(image);
  Bytes once(image, image + voiceImageSize);
  completeDataSet(image);
  EXPECT_EQ(Bytes(image, image + voiceImageSize), once);
  // rolandChecksum's own example: 04 00 00 00 01 76 gives 05.
  VoiceImage request = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76};
  completeDataSet(request);
  // The zeros after the three data bytes add nothing to the sum, so the short example's checksum
  // holds for a full image.
  EXPECT_EQ(request[checksumOffset], 0x05);
}

}  // namespace
