// Every field of every page, changed through the key loop, against the
// D-10's memory as its documents give it, written out here: the address a
// change goes to and the bytes it carries. What is expected is never taken
// from the editor's own offsets, codings or area table; the editor's field
// tables only serve to select the field a row names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "fields/area_fields.h"
#include "fields/field_tables.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/partial_field_map.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"
#include "voice/instrument_unit.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// An address of three 7-bit digits as one number: a·16384 + b·128 + c.
constexpr int at(int a, int b, int c) { return a * 16384 + b * 128 + c; }

constexpr int toneOfPart1 = at(0x04, 0x00, 0x00);  // 246 bytes: common 0..13, partial p at 14 + 58p
constexpr int toneOfPart3 = at(0x04, 0x03, 0x6C);  // 04 00 00 + 2 x 01 76
constexpr int timbreTemporary = at(0x03, 0x00, 0x00);  // parts 1-8 and R, 16 bytes each
constexpr int rhythmTemporary = at(0x03, 0x01, 0x10);  // keys C1 ... C8, 4 bytes each
constexpr int patchTemporary = at(0x03, 0x04, 0x00);   // 38 bytes
constexpr int systemArea = at(0x10, 0x00, 0x00);       // 50 bytes
constexpr int imageHeader = 8;                          // the voice image's bytes before the tone's

constexpr uint8_t requestCommand = 0x11, dataSetCommand = 0x12;

// The exclusive messages of a command among those recorded (notes left out).
std::vector<Bytes> messagesSent(const RecordingMpu& mpu, uint8_t command) {
  std::vector<Bytes> out;
  for (const Bytes& entry : mpu.messages()) {
    for (std::size_t i = 0; i < entry.size(); ++i) {
      if (entry[i] != 0xF0) continue;
      std::size_t end = i;
      while (end < entry.size() && entry[end] != 0xF7) ++end;
      Bytes message(entry.begin() + long(i), entry.begin() + long(std::min(end + 1, entry.size())));
      if (message.size() > 5 && message[4] == command) out.push_back(message);
      i = end;
    }
  }
  return out;
}

std::vector<Bytes> oneDataSet(int address, const Bytes& data) { return {rolandDataSet(0x10, address, data)}; }

// Stored values and typed texts of the partial fields' kinds: the largest
// value, and a text with the byte it is stored as.
struct PartialCoding {
  int maximum;
  const char* typed;
  uint8_t stored;
};
const PartialCoding partialCodings[14] = {
    {100, "37", 37},   // 0: 0..100
    {4, "3", 3},       // 1: keyfollow steps 0..4
    {127, ">D2", 69},  // 2: bias point, >A1 = 64, D2 five keys above A1
    {12, "-2", 10},    // 3: bias level -12..0, stored + 12
    {30, "17", 17},    // 4: resonance
    {14, "9", 9},      // 5: filter keyfollow index
    {14, "-3", 4},     // 6: -7..+7, stored + 7
    {100, "-3", 47},   // 7: -50..+50, stored + 50
    {10, "6", 6},      // 8: pitch envelope depth
    {127, "5", 4},     // 9: PCM wave 1..128, stored - 1
    {1, "0", 0},       // 10: bender switch
    {96, "C#4", 37},   // 11: key, C1 = 0
    {3, "2", 2},       // 12: waveform
    {16, "12", 12},    // 13: pitch keyfollow index
};

class FieldsOnTheWireTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    startEditorOnOverview();
  }
  RecordingMpu mpu;

  // The data sets that keys sent.
  std::vector<Bytes> sentBy(const std::string& keys) {
    mpu.clear();
    pressKeys(keys);
    return messagesSent(mpu, dataSetCommand);
  }
};

// "_" on a value of 0 wraps to the kind's largest value, typed entry stores
// the text's byte: each at 14 + 58p + the field's offset, in the image and on the wire.
TEST_F(FieldsOnTheWireTest, EveryPartialFieldOfEveryPartialGoesToItsOwnByte) {
  ASSERT_EQ(std::size(partialRows), 58u);
  for (int partial = 0; partial < 4; ++partial) {
    for (const PartialRow& row : partialRows) {
      SCOPED_TRACE("partial " + std::to_string(partial + 1) + ", field " + std::to_string(row.field) + " " + row.label);
      ASSERT_STREQ(partialFieldParameter(row.field).prompt, row.label);
      const PartialCoding& coding = partialCodings[row.kind];
      int address = 14 + 58 * partial + row.offset;
      session.pageState.field = row.field;
      pressKeys("F" + std::to_string(partial + 1));
      EXPECT_EQ(sentBy("\"_\""), oneDataSet(toneOfPart1 + address, {uint8_t(coding.maximum)}));
      EXPECT_EQ(voiceSession.workingVoice[imageHeader + address], coding.maximum);
      EXPECT_EQ(sentBy(std::string("\"") + coding.typed + "\" Enter"), oneDataSet(toneOfPart1 + address, {coding.stored}));
      EXPECT_EQ(voiceSession.workingVoice[imageHeader + address], coding.stored);
    }
  }
  // The common block is left as it was.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(voiceSession.workingVoice[imageHeader + i], 0) << "common byte " << i;
}

// Part N's tone lies at 04 00 00 + (N - 1) x 01 76.
TEST_F(FieldsOnTheWireTest, AnotherPartsToneLiesAtItsOwnStart) {
  ASSERT_TRUE(setEditedPart(3));
  session.pageState.field = 0;  // TVA Level1, partial offset 54
  pressKeys("F4");
  EXPECT_EQ(sentBy("\"+\""), oneDataSet(toneOfPart3 + 14 + 3 * 58 + 54, {1}));
  EXPECT_EQ(sentBy("F5 Down Down \"9\" Enter"), oneDataSet(toneOfPart3 + 11, {8}));  // structure of 3 & 4
}

TEST_F(FieldsOnTheWireTest, EveryCommonFieldGoesToItsOwnByte) {
  struct Case {
    int field;
    const char* label;
    const char* keys;
    int address;
    uint8_t stored;
  };
  // The partial switches are bits 0..3 of common byte 12, set one after the other.
  const Case cases[] = {
      {1, "Structure of 1 & 2 (1:13):", "\"13\" Enter", 10, 12},
      {2, "Structure of 3 & 4 (1:13):", "\"4\" Enter", 11, 3},
      {3, "Partial 1 (0=Off 1=On):", "\"1\" Enter", 12, 0x01},
      {4, "Partial 2 (0=Off 1=On):", "\"1\" Enter", 12, 0x03},
      {5, "Partial 3 (0=Off 1=On):", "\"1\" Enter", 12, 0x07},
      {6, "Partial 4 (0=Off 1=On):", "\"1\" Enter", 12, 0x0F},
      {4, "Partial 2 (0=Off 1=On):", "\"0\" Enter", 12, 0x0D},
      {4, "Partial 2 (0=Off 1=On):", "Alt-F2", 12, 0x0F},
      {6, "Partial 4 (0=Off 1=On):", "Alt-F4", 12, 0x07},
      {7, "Env Mode (0=Sus 1=No Sus):", "\"1\" Enter", 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.keys);
    ASSERT_STREQ(commonFieldParameter(c.field).prompt, c.label);
    session.pageState.commonField = c.field;
    pressKeys("F5");
    EXPECT_EQ(sentBy(c.keys), oneDataSet(toneOfPart1 + c.address, {c.stored}));
    EXPECT_EQ(voiceSession.workingVoice[imageHeader + c.address], c.stored);
  }

  // The name: ten characters, blank-padded, each its own data set at 0 ... 9.
  ASSERT_STREQ(commonFieldParameter(0).prompt, "Timbre Name(10 chars):");
  session.pageState.commonField = 0;
  pressKeys("F5");
  std::vector<Bytes> expected;
  const char name[] = "Bells     ";
  for (int i = 0; i < 10; ++i) expected.push_back(rolandDataSet(0x10, toneOfPart1 + i, {uint8_t(name[i])}));
  EXPECT_EQ(sentBy("\"Bells\" Enter"), expected);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + imageHeader), 10), name);
}

// A field of an area page: which page, the label it stands under, its
// rows, where row 0's bytes lie and how far each row's lie from the last,
// its largest value as stored, and a text with the bytes it is stored as.
// No typed text: the value is only stepped.
struct AreaRow {
  const char* pageKey;
  bool single;
  const char* label;
  int rows;
  int address;
  int rowStride;
  Bytes largest;
  const char* typed;
  Bytes stored;
};

// The patch (the lower tone's byte before the upper's; row 0 upper, row 1 lower).
const AreaRow patchRows[] = {
    {"F6", true, "Key Mode", 1, patchTemporary + 0, 0, {2}, "Dual", {1}},
    {"F6", true, "Split Point", 1, patchTemporary + 1, 0, {61}, "D4", {26}},  // 0 = C2
    {"F6", true, "Balance", 1, patchTemporary + 19, 0, {100}, "-10", {40}},
    {"F6", true, "Patch Level", 1, patchTemporary + 20, 0, {100}, "77", {77}},
    {"F6", true, "Reverb Mode", 1, patchTemporary + 16, 0, {8}, "Hall 1", {2}},
    {"F6", true, "Reverb Time", 1, patchTemporary + 17, 0, {7}, "3", {2}},  // shown 1..8
    {"F6", true, "Reverb Level", 1, patchTemporary + 18, 0, {7}, "5", {5}},
    {"F6", false, "Tone", 2, patchTemporary + 4, -2, {3, 63}, "i23", {2, 10}},
    {"F6", false, "Key Shift", 2, patchTemporary + 7, -1, {48}, "-3", {21}},
    {"F6", false, "Fine Tune", 2, patchTemporary + 9, -1, {100}, "7", {57}},
    {"F6", false, "Bender Range", 2, patchTemporary + 11, -1, {24}, "12", {12}},
    {"F6", false, "Assign Mode", 2, patchTemporary + 13, -1, {3}, nullptr, {}},
    {"F6", false, "Reverb", 2, patchTemporary + 15, -1, {1}, "Off", {0}},
};
const AreaRow rhythmRows[] = {
    {"F7", false, "Tone", 85, rhythmTemporary + 0, 4, {127}, "r05", {68}},  // 127 off, 64 + n r(n + 1)
    {"F7", false, "Level", 85, rhythmTemporary + 1, 4, {100}, "64", {64}},
    {"F7", false, "Pan", 85, rhythmTemporary + 2, 4, {14}, nullptr, {}},
    {"F7", false, "Reverb", 85, rhythmTemporary + 3, 4, {1}, "Off", {0}},
};
// The parts' timbres (part R's at 03 01 00) and the system; the partial
// reserves have a test of their own.
const AreaRow partsRows[] = {
    {"F8", true, "Master Tune", 1, systemArea + 0, 0, {127}, "70", {70}},
    {"F8", true, "Reverb", 1, systemArea + 1, 0, {8}, "Plate", {4}},
    {"F8", true, "Time", 1, systemArea + 2, 0, {7}, "8", {7}},
    {"F8", true, "Level", 1, systemArea + 3, 0, {7}, "6", {6}},
    {"F8", false, "Timbre", 9, timbreTemporary + 0, 16, {3, 63}, "b47", {1, 30}},
    {"F8", false, "Shift", 9, timbreTemporary + 2, 16, {48}, "12", {36}},
    {"F8", false, "Fine", 9, timbreTemporary + 3, 16, {100}, "-3", {47}},
    {"F8", false, "Bend", 9, timbreTemporary + 4, 16, {24}, "7", {7}},
    {"F8", false, "Assign", 9, timbreTemporary + 5, 16, {3}, nullptr, {}},
    {"F8", false, "Reverb", 9, timbreTemporary + 6, 16, {1}, "Off", {0}},
    {"F8", false, "Chan", 9, systemArea + 13, 1, {16}, "10", {9}},  // 16 off
    {"F8", false, "Level", 9, systemArea + 33, 1, {100}, "80", {80}},
    {"F8", false, "Pan", 8, systemArea + 42, 1, {14}, nullptr, {}},  // parts 1-8
};

EditPage pageOfKey(const std::string& key) { return key == "F6" ? patchPage : key == "F7" ? rhythmPage : partsPage; }

// The item of the page that stands under the label, among the singles or the grid's columns.
int itemOf(EditPage page, bool single, const char* label) {
  for (int item = 0; item < areaItemCount(page); ++item)
    if (isGridItem(page, item) != single && std::string(areaItemField(page, item).label) == label) return item;
  return -1;
}

class AreaFieldsOnTheWireTest : public FieldsOnTheWireTest {
 protected:
  void SetUp() override {
    FieldsOnTheWireTest::SetUp();
    // Part 3: the patch plays neither of its tones; on F8 the change of its
    // timbre also asks for the tone, a request the data sets here leave out.
    ASSERT_TRUE(setEditedPart(3));
  }
  void select(const char* pageKey, bool single, const char* label, int row) {
    pressKeys(pageKey);
    EditPage page = pageOfKey(pageKey);
    int item = itemOf(page, single, label);
    ASSERT_GE(item, 0) << label;
    selectAreaField(item, row);
  }
  // Row 0 is selected by the field's label, each row after it as the user
  // reaches it: Down, or Right on the patch page (upper, then lower).
  static std::string nextRowKey(const char* pageKey) { return std::string(pageKey) == "F6" ? "Right" : "Down"; }
  void runRows(const AreaRow* rows, int count) {
    for (const AreaRow* r = rows; r != rows + count; ++r) {
      for (int row = 0; row < r->rows; ++row) {
        SCOPED_TRACE(std::string(r->pageKey) + " " + r->label + " row " + std::to_string(row));
        if (row == 0) select(r->pageKey, r->single, r->label, 0);
        else pressKeys(nextRowKey(r->pageKey));
        int address = r->address + row * r->rowStride;
        EXPECT_EQ(sentBy("\"_\""), oneDataSet(address, r->largest));  // from 0 down to the largest
        if (r->typed) {
          EXPECT_EQ(sentBy(std::string("\"") + r->typed + "\" Enter"), oneDataSet(address, r->stored));
        }
      }
    }
  }
};

TEST_F(AreaFieldsOnTheWireTest, EveryPatchField) {
  runRows(patchRows, int(std::size(patchRows)));
  // The name is typed, never stepped: sixteen characters at 21 ... 36.
  select("F6", true, "Name", 0);
  EXPECT_TRUE(sentBy("\"+\"").empty());
  const char name[] = "Warm Pad        ";
  EXPECT_EQ(sentBy("\"Warm Pad\" Enter"), oneDataSet(patchTemporary + 21, Bytes(name, name + 16)));
}

TEST_F(AreaFieldsOnTheWireTest, EveryKeyOfTheRhythmSetup) { runRows(rhythmRows, int(std::size(rhythmRows))); }

TEST_F(AreaFieldsOnTheWireTest, EveryPartAndTheSystem) { runRows(partsRows, int(std::size(partsRows))); }

// The nine reserves (system 4 ... 12, parts 1-8 and R) always go as one data
// set; a step down from 0 takes what the other parts leave of 32.
TEST_F(AreaFieldsOnTheWireTest, EveryPartsPartialReserveGoesAsTheGroupOfNine) {
  Bytes reserves(9, 0);
  select("F8", false, "Reserve", 0);
  for (int part = 0; part < 9; ++part) {
    SCOPED_TRACE("part " + std::to_string(part + 1));
    if (part > 0) pressKeys("Down");
    int others = 0;
    for (int other = 0; other < 9; ++other) others += other == part ? 0 : reserves[std::size_t(other)];
    reserves[std::size_t(part)] = uint8_t(32 - others);
    EXPECT_EQ(sentBy("\"_\""), oneDataSet(systemArea + 4, reserves));
    reserves[std::size_t(part)] = 3;
    EXPECT_EQ(sentBy("\"3\" Enter"), oneDataSet(systemArea + 4, reserves));
  }
}

// Alt-G asks for each area the page edits, whole: one request of the area's size.
TEST_F(AreaFieldsOnTheWireTest, AltGAsksForEachAreaOfThePageWhole) {
  struct Area {
    int address, size;
  };
  struct Case {
    const char* pageKey;
    std::vector<Area> areas;
  };
  const Case cases[] = {
      {"F6", {{patchTemporary, 38}}},
      {"F7", {{rhythmTemporary, 85 * 4}}},
      {"F8", {{timbreTemporary, 9 * 16}, {systemArea, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageKey);
    std::vector<Bytes> expected, replies;
    for (const Area& area : c.areas) {
      expected.push_back(withChecksum({0xF0, 0x41, 0x10, 0x16, requestCommand, uint8_t(area.address >> 14),
                                       uint8_t(area.address >> 7 & 0x7F), uint8_t(area.address & 0x7F),
                                       uint8_t(area.size >> 14), uint8_t(area.size >> 7 & 0x7F), uint8_t(area.size & 0x7F)}));
      // The answer as the instrument gives it: data sets ending on 256-byte boundaries.
      Bytes answer;
      for (int from = area.address, end = area.address + area.size; from < end;) {
        int count = std::min(end - from, 256 - from % 256);
        Bytes data = rolandDataSet(0x10, from, Bytes(std::size_t(count), 0));
        answer.insert(answer.end(), data.begin(), data.end());
        from += count;
      }
      replies.push_back(answer);
    }
    pressKeys(c.pageKey);
    mpu.clear();
    mpu.replyAfterEachSysEx(replies);
    pressKeys("Alt-G");
    EXPECT_EQ(messagesSent(mpu, requestCommand), expected);
  }
}

}  // namespace
