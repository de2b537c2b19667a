#include "voice/voice_image.h"

#include <gtest/gtest.h>

namespace {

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
