#include "editor/print_voice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "editor/editor_state.h"
#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "platform/printer.h"
#include "tests/operations/scratch_directory.h"
#include "voice/voice_image.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

bool hasLine(const std::vector<std::string>& all, const std::string& label, const std::string& value) {
  std::string wanted = "  " + label;
  wanted.resize(33, ' ');
  wanted += value;
  return std::find(all.begin(), all.end(), wanted) != all.end();
}

class PrintVoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(workingVoice, 0, voiceImageSize);
    std::memcpy(workingVoice + 8, "Organ Pipe", 10);
    commonByte(workingVoice, structure12Offset) = 12;
    commonByte(workingVoice, structure34Offset) = 3;
    commonByte(workingVoice, partialSwitchOffset) = 5;
    commonByte(workingVoice, envelopeModeOffset) = 1;
    for (int p = 0; p < partialCount; ++p)
      for (int o = 0; o < partialBlockSize; ++o) partialByte(workingVoice, p, o) = static_cast<uint8_t>((o + 3 * p) % 11);
    currentPartial = 2;
  }
};

TEST_F(PrintVoiceTest, TheListingHoldsTheCommonValuesAndEveryFieldOfEachPartial) {
  std::vector<std::string> all = lines(voiceListing());
  EXPECT_TRUE(hasLine(all, "Timbre Name(10 chars):", "Organ Pipe"));
  EXPECT_TRUE(hasLine(all, "Structure of 1 & 2 (1:13):", "13"));
  EXPECT_TRUE(hasLine(all, "Structure of 3 & 4 (1:13):", "4"));
  EXPECT_TRUE(hasLine(all, "Partial 1 (0=Off 1=On):", "On"));
  EXPECT_TRUE(hasLine(all, "Partial 2 (0=Off 1=On):", "Off"));
  EXPECT_TRUE(hasLine(all, "Partial 3 (0=Off 1=On):", "On"));
  EXPECT_TRUE(hasLine(all, "Partial 4 (0=Off 1=On):", "Off"));
  EXPECT_TRUE(hasLine(all, "Env Mode (0=Sus 1=No Sus):", "No Sustain"));
  EXPECT_EQ(currentPartial, 2) << "the shown partial stays";
  for (int p = 0; p < partialCount; ++p) {
    auto heading = std::find(all.begin(), all.end(), "Partial " + std::to_string(p + 1));
    ASSERT_NE(heading, all.end()) << p;
    ASSERT_GE(all.end() - heading, 1 + partialFieldCount);
    for (PartialField field = 0; field < partialFieldCount; ++field) {
      char value[valueTextSize];
      partialValueText(value, p, field);
      std::vector<std::string> one(1, heading[1 + field]);
      EXPECT_TRUE(hasLine(one, fieldLabel[field], value)) << heading[1 + field];
    }
  }
  // Partial 2's fine pitch (offset 1) holds 4, shown as -46.
  std::vector<std::string> partial2(std::find(all.begin(), all.end(), "Partial 2") + 1, all.end());
  partial2.resize(partialFieldCount);
  EXPECT_TRUE(hasLine(partial2, "Fine Pitch(-50:50):", "-46"));
  EXPECT_TRUE(hasLine(partial2, "Bend(0:1):", "On"));  // offset 3 holds 6
}

TEST_F(PrintVoiceTest, WithoutASpoolerTheListingGoesToAFile) {
  ScratchDirectory scratch;
  const char* path = std::getenv("PATH");
  std::string saved = path ? path : "";
  setenv("PATH", scratch.path.c_str(), 1);  // no lp here
  printVoice();
  setenv("PATH", saved.c_str(), 1);
  std::vector<uint8_t> bytes = readFile(printFileName);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), voiceListing());
}

}  // namespace
