#include "voice/voice_image.h"

#include <gtest/gtest.h>

namespace {

TEST(VoiceImage, RolandChecksumOfTheGetRequest) {
  uint8_t request[] = {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x00, 0xF7};
  rolandChecksum(request, 5, 11);
  EXPECT_EQ(request[11], 0x05);
  EXPECT_EQ(request[12], 0xF7);  // nothing past the checksum is touched
}

TEST(VoiceImage, ChecksumOfBytesThatSumToAMultipleOf128IsZero) {
  uint8_t bytes[] = {0x40, 0x40, 0xFF};
  rolandChecksum(bytes, 0, 2);
  EXPECT_EQ(bytes[2], 0);
}

TEST(VoiceImage, ParameterAddresses) {
  EXPECT_EQ(partialParameterAddress(3, 57), 245);
  EXPECT_EQ(partialParameterAddress(0, 0), 14);
  EXPECT_EQ(partialParameterAddress(2, 41), 171);
  EXPECT_EQ(partialImageOffset(3, 57), 253);
}

TEST(VoiceImage, CopyBytesRunsForwardOneAtATime) {
  // An overlapping forward copy smears the first byte, as a byte-wise copy does.
  uint8_t bytes[] = {1, 2, 3, 4, 5};
  copyBytes(bytes + 1, bytes, 4);
  EXPECT_EQ(bytes[4], 1);
}

}  // namespace
