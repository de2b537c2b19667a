// The parts and rhythm pages on the MT-32 and the D-110: each value edits the
// byte the instrument's map gives it (addresses written here from the
// family's maps), the MT-32's master volume and the parts' own levels and
// pans are shown, every value stands on a bar of its own on every adapter,
// and the rhythm setup has the model's keys and tone numbering.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "screens/area_pages.h"
#include "tests/screens/page_test_screen.h"
#include "voice/instrument_model.h"
#include "voice/voice_session.h"

namespace {

constexpr int wire(int a, int b, int c) { return a << 14 | b << 7 | c; }

class ModelPages : public PageScreen {
 protected:
  void use(const char* model) { ASSERT_TRUE(chooseModelNamed(model)) << model; }
  void TearDown() override {
    resetVoiceSession();
    chooseModelNamed("D-10");
    PageScreen::TearDown();
  }
  // The item of the page whose label is label, a grid's column or a single.
  static int itemLabelled(EditPage page, const char* label, bool grid) {
    for (int item = 0; item < areaItemCount(page); ++item)
      if (isGridItem(page, item) == grid && std::strcmp(areaItemField(page, item).label, label) == 0) return item;
    return -1;
  }
};

// Where a value goes on the wire: the area's start and the value's offset in it.
int wireAddress(EditPage page, int item, int row) {
  const AreaField& field = areaItemField(page, item);
  return editedAreaStart(field.area) + areaFieldOffset(field, row);
}

TEST_F(ModelPages, EachPartsPageValueIsTheModelsByte) {
  const struct Case {
    const char* model;
    const char* label;
    bool grid;
    int row;   // the part: 0 ... 7, 8 for R
    int address;
  } cases[] = {
      // The MT-32: master volume is system byte 22; a part's level and pan are
      // bytes 8 and 9 of its 16-byte patch temporary record at 03 00 00.
      {"MT-32", "Volume", false, 0, wire(0x10, 0x00, 0x16)},
      {"MT-32", "Master Tune", false, 0, wire(0x10, 0x00, 0x00)},
      {"MT-32", "Level", true, 0, wire(0x03, 0x00, 0x08)},
      {"MT-32", "Pan", true, 7, wire(0x03, 0x00, 0x79)},
      {"MT-32", "Chan", true, 1, wire(0x10, 0x00, 0x0E)},
      {"MT-32", "Reserve", true, 8, wire(0x10, 0x00, 0x0C)},
      // The D-110: its timbre temporary parts 1-8 and R at 03 00 00, stride 10h.
      {"D-110", "Patch", false, 0, wire(0x10, 0x00, 0x17)},  // the current patch's name
      {"D-110", "Level", true, 8, wire(0x03, 0x01, 0x08)},
      {"D-110", "Pan", true, 2, wire(0x03, 0x00, 0x29)},
      {"D-110", "Reverb", true, 0, wire(0x03, 0x00, 0x06)},  // its output assign
      {"D-110", "Chan", true, 8, wire(0x10, 0x00, 0x15)},
      // The D-10 keeps its parts' levels and pans in the system, 33 and 42 on.
      {"D-10", "Level", true, 0, wire(0x10, 0x00, 0x21)},
      {"D-10", "Pan", true, 7, wire(0x10, 0x00, 0x31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.label + " row " + std::to_string(c.row));
    use(c.model);
    int item = itemLabelled(partsPage, c.label, c.grid);
    ASSERT_GE(item, 0);
    EXPECT_TRUE(areaFieldHasRow(partsPage, areaItemField(partsPage, item), c.row));
    EXPECT_EQ(wireAddress(partsPage, item, c.row), c.address);
  }
  // What a model has not is not there: the D-110's byte 22 is no master
  // volume, the MT-32 keeps no level for part R, the D-10 no volume at all.
  use("D-110");
  EXPECT_FALSE(areaFieldHasRow(partsPage, areaItemField(partsPage, itemLabelled(partsPage, "Volume", false)), 0));
  use("MT-32");
  EXPECT_FALSE(areaFieldHasRow(partsPage, areaItemField(partsPage, itemLabelled(partsPage, "Level", true)), 8));
  EXPECT_FALSE(areaFieldHasRow(partsPage, areaItemField(partsPage, itemLabelled(partsPage, "Patch", false)), 0));
  use("D-10");
  EXPECT_EQ(itemLabelled(partsPage, "Volume", false), -1);
}

// An MT-32's 23-byte system and its parts' patch temporary records, as the
// instrument sends them, shown on the parts page in its words.
TEST_F(ModelPages, AnMT32SystemIsShownWithItsMasterVolume) {
  use("MT-32");
  const uint8_t system[23] = {64, 2, 5, 3, 3, 10, 6, 4, 3, 0, 0, 0, 6, 1, 2, 3, 4, 5, 6, 7, 8, 9, 77};
  std::memcpy(voiceSession.areaWorking[editedSystem], system, sizeof system);
  uint8_t* parts = voiceSession.areaWorking[editedTimbres];
  for (int part = 0; part < 8; ++part) parts[part * 16 + 8] = uint8_t(90 + part), parts[part * 16 + 9] = 7;
  drawAreaPage(partsPage, 0, pageHelpLine(partsPage));
  const struct Shown {
    const char* label;
    bool grid;
    int row;
    const char* text;
  } shown[] = {
      {"Volume", false, 0, "77"}, {"Reverb", false, 0, "Plate"}, {"Time", false, 0, "6"},
      {"Chan", true, 0, "2"},     {"Chan", true, 8, "10"},       {"Reserve", true, 1, "10"},
      {"Level", true, 0, "90"},   {"Level", true, 7, "97"},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(std::string(s.label) + " row " + std::to_string(s.row));
    int x, y;
    ASSERT_TRUE(areaValuePosition(itemLabelled(partsPage, s.label, s.grid), s.row, &x, &y));
    EXPECT_TRUE(showsText(x, y, s.text));
  }
  EXPECT_TRUE(showsText(61 * 8, int(3.5 * 480 / 25), "Volume:"));
}

// The rhythm page's heading names what a key plays in the model's words.
TEST_F(ModelPages, TheRhythmKeysPlayTheModelsRecords) {
  const struct Case {
    const char* model;
    const char* tone;
    const char* fourth;
  } cases[] = {{"D-10", "Tone", "Reverb"}, {"MT-32", "Timbre", "Reverb"}, {"D-110", "Tone", "Output Assign"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    use(c.model);
    drawAreaPage(rhythmPage, 0, pageHelpLine(rhythmPage));
    int y = int(3.2 * 480 / 25);
    EXPECT_TRUE(showsText(10 * 8, y, c.tone));
    EXPECT_TRUE(showsText(43 * 8, y, c.fourth));
  }
}

// Each value on a bar of its own, inside the screen and above the prompt line,
// on every adapter, for the models whose parts page differs from the D-10's.
TEST_F(ModelPages, EveryValueStandsOnABarOfItsOwn) {
  for (const char* model : {"MT-32", "D-110"}) {
    for (const Adapter& adapter : everyAdapter) {
      grClose();
      start(adapter);
      use(model);
      for (int item = 0; item < areaItemCount(partsPage); ++item)  // the widest values
        for (int row = 0; row < areaGridRows(partsPage); ++row)
          if (areaFieldHasRow(partsPage, areaItemField(partsPage, item), row))
            setAreaValue(voiceSession.areaWorking[areaItemField(partsPage, item).area], areaItemField(partsPage, item), row,
                         modelValueKind(areaFieldKind(areaItemField(partsPage, item))).maximum);
      drawAreaPage(partsPage, 0, pageHelpLine(partsPage));
      int promptTop = int(22.0 * (drawing.screenViewport.bottom + 1) / 25) - 1;
      std::vector<std::vector<int>> bars;
      for (int item = 0; item < areaItemCount(partsPage); ++item) {
        const AreaField& field = areaItemField(partsPage, item);
        for (int row = 0; row < areaGridRows(partsPage); ++row) {
          int x, y;
          if (!areaValuePosition(item, row, &x, &y)) continue;
          std::string where = std::string(model) + " " + adapter.name + " " + field.label + " row " + std::to_string(row);
          int right = x + 8 * valueKinds[areaFieldKind(field)].barCharacters;
          EXPECT_LT(right, drawing.screenViewport.right) << where;
          EXPECT_LT(y + 8, promptTop) << where;
          int foundItem = -1, foundRow = -1;
          EXPECT_TRUE(areaFieldAt((x + right) / 2, y + 3, &foundItem, &foundRow)) << where;
          EXPECT_EQ(foundItem, item) << where;
          EXPECT_EQ(foundRow, row) << where;
          for (const std::vector<int>& other : bars)
            EXPECT_FALSE(x <= other[2] && other[0] <= right && y == other[1]) << where;
          bars.push_back({x, y, right});
        }
      }
      resetVoiceSession();
    }
  }
}

// The rhythm setup as each model's maps give it: the MT-32's keys 24 ... 87
// (C1 ... D#6) play i01 ... i64 (0 ... 63) and r01 ... r30 (64 ... 93), 94
// none; the CM-32L's 85 keys to C8 the rhythm timbres to r63, 127 none.
TEST_F(ModelPages, TheRhythmSetupHasTheModelsKeysAndNumbering) {
  const struct Case {
    const char* model;
    int keys;
    const char* lastKey;
    std::vector<std::pair<int, const char*>> shown;  // byte 0 of a key, and its text
    int off;
  } cases[] = {
      {"MT-32", 64, "D#6", {{0, "i01"}, {63, "i64"}, {64, "r01"}, {93, "r30"}, {94, "Off"}}, 94},
      {"CM-32L", 85, "C8", {{0, "i01"}, {64, "r01"}, {126, "r63"}, {127, "Off"}}, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    use(c.model);
    EXPECT_EQ(areaGridRows(rhythmPage), c.keys);
    char name[recordLabelSize];
    areaRowName(rhythmPage, c.keys - 1, name);
    EXPECT_STREQ(name, c.lastKey);
    const AreaField& tone = areaItemField(rhythmPage, 0);
    EXPECT_TRUE(areaFieldHasRow(rhythmPage, tone, c.keys - 1));
    EXPECT_FALSE(areaFieldHasRow(rhythmPage, tone, c.keys));
    uint8_t* bytes = voiceSession.areaWorking[tone.area];
    for (const auto& [value, text] : c.shown) {
      bytes[4 * (c.keys - 1)] = uint8_t(value);
      char shown[valueTextSize];
      areaValueText(shown, bytes, tone, c.keys - 1);
      EXPECT_STREQ(shown, text) << value;
    }
    // Stepping goes from the last rhythm timbre to none and on round to i01.
    bytes[0] = uint8_t(c.off - 1);
    EXPECT_TRUE(stepAreaValue(bytes, tone, 0, true));
    EXPECT_EQ(bytes[0], c.off);
    EXPECT_TRUE(stepAreaValue(bytes, tone, 0, true));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_TRUE(stepAreaValue(bytes, tone, 0, false));
    EXPECT_EQ(bytes[0], c.off);
  }
}

}  // namespace
