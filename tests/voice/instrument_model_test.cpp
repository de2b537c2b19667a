// The instrument model as one row: the D-10's row holds what the
// instrument's documents say, and what the editor sends, accepts, names and
// limits follows the current model rather than a D-10 written into the code.
#include "voice/instrument_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "voice/link_result.h"
#include "voice/roland_messages.h"

namespace {

const InstrumentModel& d10() {
  const InstrumentModel* row = modelNamed("D-10");
  EXPECT_NE(row, nullptr);
  return row ? *row : currentModel();
}

TEST(InstrumentModel, TheD10RowHoldsWhatTheDocumentsSay) {
  const InstrumentModel& model = d10();
  EXPECT_EQ(model.modelId, 0x16);
  EXPECT_STREQ(model.shownName, "D-10");
  EXPECT_EQ(model.dataSetGapMs, 20);
  EXPECT_EQ(model.partialReserveSum, 32);
  EXPECT_EQ(model.storing, dataSetIntoMemory);
  ASSERT_EQ(model.areaCount, memoryAreaCount);
  EXPECT_EQ(&currentModel(), &model);  // the editor starts on the D-10
  EXPECT_EQ(modelNamed("D-11"), nullptr);
  EXPECT_EQ(modelNamed("d-10"), nullptr);
  EXPECT_FALSE(chooseModelNamed("MT32"));
  EXPECT_EQ(&currentModel(), &model);  // a name no row has leaves the model as it was
}

// The areas as the D-10's memory map gives them: where each starts, the
// bytes of a record, how many and the names of its first and last record.
TEST(InstrumentModel, TheD10sAreasAreTheMemoryMapsWithTheirSlotNames) {
  struct Row {
    MemoryAreaId id;
    int a, b, c;  // the start's three 7-bit digits
    int recordSize, count;
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {timbreTemporaryArea, 0x03, 0x00, 0x00, 16, 9, "Part 1", "Part R"},
      {rhythmSetupTemporaryArea, 0x03, 0x01, 0x10, 4, 85, "C1", "C8"},
      {patchTemporaryArea, 0x03, 0x04, 0x00, 38, 1, "", ""},
      {toneTemporaryArea, 0x04, 0x00, 0x00, 246, 8, "Part 1", "Part 8"},
      {timbreMemoryArea, 0x05, 0x00, 0x00, 8, 128, "A11", "B88"},
      {patchMemoryArea, 0x07, 0x00, 0x00, 38, 128, "A11", "B88"},
      {toneMemoryArea, 0x08, 0x00, 0x00, 246, 64, "i11", "i88"},
      {rhythmSetupMemoryArea, 0x09, 0x00, 0x00, 4, 85, "C1", "C8"},
      {rhythmPatternArea, 0x0A, 0x00, 0x00, 16384, 1, "", ""},
      {rhythmTrackArea, 0x0B, 0x00, 0x00, 2432, 1, "", ""},
      {rhythmHeaderArea, 0x0C, 0x00, 0x00, 502, 1, "", ""},
      {systemArea, 0x10, 0x00, 0x00, 50, 1, "", ""},
  };
  const InstrumentModel& model = d10();
  for (const Row& row : rows) {
    const MemoryArea& area = model.areas[row.id];
    SCOPED_TRACE(area.name);
    EXPECT_EQ(area.start, row.a * 16384 + row.b * 128 + row.c);
    EXPECT_EQ(area.recordSize, row.recordSize);
    EXPECT_EQ(area.recordCount, row.count);
    char first[recordLabelSize], last[recordLabelSize];
    recordLabel(area, 0, first);
    recordLabel(area, row.count - 1, last);
    EXPECT_STREQ(first, row.first);
    EXPECT_STREQ(last, row.last);
  }
  EXPECT_EQ(model.areas[toneMemoryArea].recordStride, 2 * 128);  // a slot every 02 00
}

// A timbre's or a patch's tone by its group (0-3 = a, b, i, r) and number, as
// text and back; a rhythm key's tone 0-63 i11...i88, 64 + n r(n + 1).
TEST(InstrumentModel, ToneReferencesAreTheD10sGroupsBothWays) {
  struct Case {
    int group, number;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "a11"}, {0, 63, "a88"}, {1, 0, "b11"}, {1, 9, "b22"}, {2, 0, "i11"},
      {2, 63, "i88"}, {3, 0, "r01"}, {3, 9, "r10"}, {3, 63, "r64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char text[valueTextSize];
    toneReferenceText(text, c.group, c.number);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(parseCodedText(c.text, toneKind), c.group * 64 + c.number);
    std::string upper = c.text;
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    EXPECT_EQ(parseCodedText(upper.c_str(), toneKind), c.group * 64 + c.number);
  }
  EXPECT_EQ(parseCodedText("r05", rhythmToneKind), 64 + 4);
  EXPECT_EQ(parseCodedText("i23", rhythmToneKind), 10);
  for (const char* wrong : {"i89", "i91", "i01", "a10", "r00", "r65", "c11", "i1", "", "11"}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(parseCodedText(wrong, toneKind), -1);
  }
  // A record of patch or timbre memory by its name, either case.
  const MemoryArea& patches = d10().areas[patchMemoryArea];
  EXPECT_EQ(bankRecordNamed(patches, "A11"), 0);
  EXPECT_EQ(bankRecordNamed(patches, "a12"), 1);
  EXPECT_EQ(bankRecordNamed(patches, "B88"), 127);
  EXPECT_EQ(bankRecordNamed(patches, "C11"), -1);
  EXPECT_EQ(bankRecordNamed(patches, "i11"), -1);
  EXPECT_EQ(bankRecordNamed(d10().areas[toneMemoryArea], "i88"), 63);
  EXPECT_EQ(bankRecordNamed(d10().areas[systemArea], "A11"), -1);
}

// Another model, as a host would choose it at start.
class AnotherModel : public ::testing::Test {
 protected:
  static constexpr SlotGroup groups[] = {{'x', bankAndNumber}, {'y', countedFromOne}};
  static constexpr InstrumentModel other = {0x2B, "Test Synth", memoryAreas, memoryAreaCount, dataSetIntoMemory,
                                            groups, 2, 30, 40};
  void SetUp() override { chooseModel(other); }
  void TearDown() override { chooseModelNamed("D-10"); }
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
    EXPECT_EQ(linkNotice(c.result), c.notice);
    EXPECT_EQ(linkNoticeInSentence(c.result), c.inSentence);
    EXPECT_EQ(linkProblem(c.result), c.problem);
  }
  chooseModelNamed("D-10");
  EXPECT_EQ(linkNotice(linkNoReply), "No reply from the D-10");
}

TEST_F(AnotherModel, ToneReferencesAreTheCurrentModelsGroups) {
  char text[valueTextSize];
  toneReferenceText(text, 1, 4);
  EXPECT_STREQ(text, "y05");
  toneReferenceText(text, 2, 0);  // a group the model has not
  EXPECT_STREQ(text, "?2:0");
  EXPECT_EQ(parseCodedText("x23", toneKind), 10);
  EXPECT_EQ(parseCodedText("a11", toneKind), -1);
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
