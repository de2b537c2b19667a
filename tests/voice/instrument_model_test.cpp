// The instrument model as one row: the D-10's row holds what the
// instrument's documents say, and what the editor sends, accepts, names and
// limits follows the current model rather than a D-10 written into the code.
#include "voice/instrument_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fields/area_fields.h"
#include "voice/link_result.h"
#include "voice/roland_messages.h"

namespace {

TEST(InstrumentModel, TheD10RowHoldsWhatTheDocumentsSay) {
  EXPECT_EQ(d10Model.modelId, 0x16);
  EXPECT_STREQ(d10Model.shownName, "D-10");
  EXPECT_EQ(d10Model.dataSetGapMs, 20);
  EXPECT_EQ(d10Model.partialReserveSum, 32);
  EXPECT_EQ(d10Model.storing, dataSetIntoMemory);
  EXPECT_STREQ(d10Model.toneGroupLetters, "abir");  // preset a and b, internal i, rhythm r
  ASSERT_EQ(d10Model.areaCount, memoryAreaCount);
  EXPECT_EQ(d10Model.areas[timbreTemporaryArea].start, 0x03 << 14);    // 03 00 00
  EXPECT_EQ(d10Model.areas[systemArea].start, 0x10 << 14);             // 10 00 00
  EXPECT_EQ(&currentModel(), &d10Model);  // the editor starts on the D-10
}

// Another model, as a host would choose it at start.
class AnotherModel : public ::testing::Test {
 protected:
  static constexpr InstrumentModel other = {0x2B, "Test Synth", memoryAreas, memoryAreaCount, dataSetIntoMemory,
                                            "abir", 30, 40};
  void SetUp() override { chooseModel(other); }
  void TearDown() override { chooseModel(d10Model); }
};

TEST_F(AnotherModel, MessagesCarryAndAcceptOnlyTheCurrentModelsId) {
  uint8_t out[rolandDataSetLongest];
  buildRolandRequest(out, 0x10, 0, 1);
  EXPECT_EQ(out[3], 0x2B);
  const uint8_t data[] = {0x05};
  int length = buildRolandDataSet(out, 0x10, 0, data, 1);
  EXPECT_EQ(out[3], 0x2B);
  RolandMessage message;
  EXPECT_EQ(parseRolandMessage(out, length, &message), rolandAccepted);

  out[3] = 0x16;  // the D-10's own id is another model's now
  EXPECT_EQ(parseRolandMessage(out, length, &message), refusedModel);
}

TEST_F(AnotherModel, TextsNameTheCurrentModel) {
  EXPECT_STREQ(modelName(), "Test Synth");
  EXPECT_EQ(theInstrument(), "the Test Synth");
  struct Case {
    LinkResult result;
    const char* notice;
    const char* inSentence;
    const char* problem;
  };
  const Case cases[] = {
      {linkNoReply, "No reply from the Test Synth", "no reply from the Test Synth", "no reply"},
      {linkBadReply, "Bad reply from the Test Synth", "bad reply from the Test Synth", "bad reply"},
      {linkNotStored, "The Test Synth holds something else", "the Test Synth holds something else",
       "the Test Synth holds something else"},
      {linkNoInterface, "No MIDI interface", "no MIDI interface", "no MIDI interface"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(linkNotice(c.result), c.notice);
    EXPECT_STREQ(linkNoticeInSentence(c.result), c.inSentence);
    EXPECT_STREQ(linkProblem(c.result), c.problem);
  }
  chooseModel(d10Model);
  EXPECT_STREQ(linkNotice(linkNoReply), "No reply from the D-10");
}

TEST_F(AnotherModel, ThePartialReserveSharesOutTheCurrentModelsSum) {
  enum { reserveAt = 4 };  // the system bytes 4..12: partial reserve of parts 1..8 and R
  uint8_t system[64] = {};
  struct Case {
    int otherParts[9];
    int freeForPart0;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 40},
      {{0, 10, 10, 0, 0, 0, 0, 0, 5}, 15},
      {{0, 20, 20, 0, 0, 0, 0, 0, 0}, 0},
      {{0, 30, 20, 0, 0, 0, 0, 0, 0}, 0},  // over the sum: nothing left, never less
  };
  for (const Case& c : cases) {
    for (int part = 0; part < 9; ++part) system[reserveAt + part] = static_cast<uint8_t>(c.otherParts[part]);
    EXPECT_EQ(partialsFree(system, 0), c.freeForPart0) << c.otherParts[1] << " " << c.otherParts[2];
  }
}

}  // namespace
