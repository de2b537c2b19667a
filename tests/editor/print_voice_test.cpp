#include "editor/print_voice.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "editor/pages.h"
#include "fields/area_fields.h"
#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_fixture.h"
#include "screens/link_notices.h"
#include "tests/support/area_page_list.h"
#include "voice/edited_areas.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// A field's line: its label from column 2 (without the blanks that place it
// on its page), its value from column 33.
bool hasLine(const std::vector<std::string>& all, std::string label, const std::string& value) {
  label.erase(0, label.find_first_not_of(' '));
  std::string wanted = "  " + label;
  wanted.resize(33, ' ');
  wanted += value;
  return std::find(all.begin(), all.end(), wanted) != all.end();
}

class PrintVoiceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    grInit(vgaDriver, vgaHiMode);
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    std::memcpy(voiceSession.workingVoice + 8, "Organ Pipe", 10);
    commonByte(voiceSession.workingVoice, structure12Offset) = 12;
    commonByte(voiceSession.workingVoice, structure34Offset) = 3;
    commonByte(voiceSession.workingVoice, partialSwitchOffset) = 5;
    commonByte(voiceSession.workingVoice, envelopeModeOffset) = 1;
    for (int p = 0; p < partialCount; ++p)
      for (int o = 0; o < partialBlockSize; ++o) partialByte(voiceSession.workingVoice, p, o) = static_cast<uint8_t>((o + 3 * p) % 11);
    voiceSession.currentPartial = 2;
  }
  void TearDown() override {
    grClose();
    HeadlessTest::TearDown();
  }
};

// The partial's sections, their headings in the listing, in page order.
const struct {
  const char* heading;
  int first, length;
} sections[] = {{" TVA", tvaSectionFirst, tvaSectionLength},
                {" TVF", tvfSectionFirst, tvfSectionLength},
                {" Pitch", pitchSectionFirst, pitchSectionLength},
                {" WG", waveGeneratorFirst, waveGeneratorLength}};

// The shot of the screen half a second into what show puts up, as PNG bytes.
std::vector<uint8_t> shotOfBox(const std::function<void()>& show) {
  std::filesystem::remove(shotDirectory() + "box.png");
  typeScript("wait:500 shot:box");
  runHeadless([&show] {
    show();
    return 0;
  });
  return readFile(shotDirectory() + "box.png");
}

// A box like Memorize's with this text, as a shot shows it.
std::vector<uint8_t> expectedBox(const std::string& text) {
  return shotOfBox([&text] { showCentredBox(text.c_str(), grTextWidth(text.c_str()) + 16, 24, 2000); });
}

std::vector<uint8_t> pixels() {
  GraphicsPicture picture = grPicture();
  return std::vector<uint8_t>(picture.pixels, picture.pixels + picture.width * picture.height);
}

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
  EXPECT_EQ(voiceSession.currentPartial, 2) << "the shown partial stays";
  // Each partial: the four section headings, each over its fields in screen order.
  for (int p = 0; p < partialCount; ++p) {
    auto line = std::find(all.begin(), all.end(), "Partial " + std::to_string(p + 1));
    ASSERT_NE(line, all.end()) << p;
    ASSERT_GE(all.end() - line, 1 + 4 + partialFieldCount);
    ++line;
    int listed = 0;
    for (const auto& section : sections) {
      EXPECT_EQ(*line++, section.heading) << p;
      for (PartialField field = 0; field < partialFieldCount; ++field) {
        if (!fieldInByteRun(field, section.first, section.length)) continue;
        char value[valueTextSize];
        partialValueText(value, p, field);
        std::vector<std::string> one(1, *line++);
        EXPECT_TRUE(hasLine(one, partialFieldParameter(field).prompt, value)) << one[0];
        ++listed;
      }
    }
    EXPECT_EQ(listed, partialFieldCount);
  }
  // Partial 2's fine pitch (offset 1) holds 4, shown as -46.
  auto partial2 = std::find(all.begin(), all.end(), "Partial 2");
  auto under = [&](const char* heading) {
    auto from = std::find(partial2, all.end(), heading);
    auto to = std::find_if(from + 1, all.end(), [](const std::string& l) { return l.size() > 1 && l[0] == ' ' && l[1] != ' '; });
    return std::vector<std::string>(from + 1, to);
  };
  EXPECT_TRUE(hasLine(under(" WG"), "Fine Pitch(-50:50):", "-46"));
  EXPECT_TRUE(hasLine(under(" WG"), "Bend(0:1):", "On"));  // offset 3 holds 6
  // "Level1:" of the TVA envelope (offset 54) and of the TVF's (offset 37), each under its heading.
  EXPECT_TRUE(hasLine(under(" TVA"), "Level1:", "  2"));
  EXPECT_TRUE(hasLine(under(" TVF"), "Level1:", "  7"));
}

// The printer gets UTF-8: each name byte of a voice made elsewhere is the
// character the screen shows for it in code page 437, and no control code
// reaches the printer. Every label starts in the same column.
TEST_F(PrintVoiceTest, TheListingIsUtf8WithEveryLabelInOneColumn) {
  std::memcpy(voiceSession.workingVoice + 8, "Gl\x94" "ckche\x01\xB3", 10);
  std::vector<std::string> all = lines(voiceListing());
  EXPECT_TRUE(hasLine(all, "Timbre Name(10 chars):", "Gl?ckche??"));  // as the pages show the bytes
  for (const std::string& line : all) {
    EXPECT_NE(line.rfind("   ", 0), 0u) << "a label out of its column: " << line;
    for (char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a control code in: " << line;
  }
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

// The box says where the listing went, stands two seconds and gives the screen back.
TEST_F(PrintVoiceTest, ABoxSaysWhereTheListingWent) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("bin");
  const char* path = std::getenv("PATH");
  std::string saved = path ? path : "";
  setenv("PATH", (scratch.path + "/bin").c_str(), 1);
  auto installSpooler = [](const std::string& body) {
    std::string text = "#!/bin/sh\n" + body + "\n";
    writeFile("bin/lp", std::vector<uint8_t>(text.begin(), text.end()));
    chmod("bin/lp", 0755);
  };
  struct Case {
    const char* spooler;  // null: none
    bool folderInTheWay;  // a directory of the print file's name
    bool directoryGone;   // the current directory removed
    const char* said;
  };
  const Case cases[] = {
      {"/bin/cat > /dev/null", false, false, "Listing sent to the printer"},
      {nullptr, false, false, "Listing written to tessaline-print.txt"},
      {"exit 1", false, false, "Listing written to tessaline-print.txt"},
      {nullptr, true, false, "Listing written to tessaline-print-2.txt"},
      {nullptr, false, true, "Not printed: No such file or directory"},
      {"/bin/cat > /dev/null; exec /bin/sleep 600", false, false, "Not printed: the printer did not answer"},
  };
  for (const Case& c : cases) {
    std::filesystem::current_path(scratch.path);
    std::filesystem::remove("bin/lp");
    std::filesystem::remove_all(printFileName);
    std::filesystem::remove_all("tessaline-print-2.txt");
    if (c.spooler) installSpooler(c.spooler);
    if (c.folderInTheWay) std::filesystem::create_directory(printFileName);
    if (c.directoryGone) {
      std::filesystem::create_directory("gone");
      std::filesystem::current_path("gone");
      std::filesystem::remove(scratch.path + "/gone");
    }
    resetHeadless();
    grInit(vgaDriver, vgaHiMode);
    std::vector<uint8_t> before = pixels();
    std::vector<uint8_t> shown = shotOfBox(printVoice);
    EXPECT_GE(virtualMs(), 2000u) << c.said;
    EXPECT_EQ(pixels(), before) << c.said;
    ASSERT_FALSE(shown.empty()) << c.said;
    resetHeadless();
    grInit(vgaDriver, vgaHiMode);
    EXPECT_EQ(shown, expectedBox(c.said)) << c.said;
  }
  std::filesystem::current_path(scratch.path);
  setenv("PATH", saved.c_str(), 1);
}

// The lines under a heading of a listing, up to the blank line that ends its section.
std::vector<std::string> section(const std::vector<std::string>& all, const std::string& heading) {
  auto from = std::find(all.begin(), all.end(), heading);
  if (from == all.end()) return {};
  auto to = std::find(from + 1, all.end(), "");
  return std::vector<std::string>(from + 1, to);
}

// Every field of an area page is listed with its prompt and the text the page
// shows, the grid's under the heading of its row; the facts that a shared
// mistake would hide (which bytes are the upper tone's, which part has no pan,
// how a name's odd bytes print) are checked by value.
TEST_F(PrintVoiceTest, AnAreaPagesListingHoldsEveryFieldUnderItsRow) {
  for (int area = 0; area < editedAreaCount; ++area)
    for (int b = 0; b < editedAreaLargest; ++b) voiceSession.areaWorking[area][b] = uint8_t((b * 5 + area) % 13);
  uint8_t* patch = voiceSession.areaWorking[editedPatch];
  patch[2] = 0, patch[3] = 9;   // lower: a22
  patch[4] = 2, patch[5] = 18;  // upper: i33
  patch[7] = 30;                // upper key shift +6
  std::memcpy(patch + 21, "Bright\x01Strings\x7F ", 16);
  std::strcpy(fieldsState.memoryToneName[18], "Hollow Pad");
  voiceSession.areaWorking[editedRhythmSetup][84 * 4] = 127;  // C8: Off
  voiceSession.areaWorking[editedSystem][49] = 5;             // part 8's pan

  for (EditPage page : areaPageList) {
    SCOPED_TRACE(int(page));
    const AreaPageFields& fields = pageFields(page);
    std::vector<std::string> all = lines(areaPageListing(page));
    for (int item = 0; item < fields.singleCount; ++item) {
      char value[valueTextSize];
      areaValueText(value, voiceSession.areaWorking[fields.singles[item].area], fields.singles[item], 0);
      EXPECT_TRUE(hasLine(all, fields.singles[item].prompt, cp437ToUtf8(value))) << fields.singles[item].prompt;
    }
    for (int row = 0; row < areaGridRows(page); ++row) {
      char heading[areaRowHeadingSize];
      areaRowHeading(page, row, heading);
      std::vector<std::string> under = section(all, heading);
      int listed = 0;
      for (int column = 0; column < fields.columnCount; ++column) {
        const AreaField& field = fields.columns[column];
        if (!areaFieldHasRow(page, field, row)) continue;
        char value[valueTextSize];
        areaValueText(value, voiceSession.areaWorking[field.area], field, row);
        std::vector<std::string> one(1, listed < int(under.size()) ? under[listed] : "");
        EXPECT_TRUE(hasLine(one, field.prompt, cp437ToUtf8(value))) << heading << ": " << one[0];
        ++listed;
      }
      EXPECT_EQ(int(under.size()), listed) << heading;
    }
  }
  const struct {
    EditPage page;
    const char* heading;  // "" for the page's single fields
    const char* prompt;
    const char* value;
  } shown[] = {
      {patchPage, "Upper", "Tone (a11:r64):", "i33 Hollow Pad"},
      {patchPage, "Lower", "Tone (a11:r64):", "a22"},
      {patchPage, "Upper", "Key Shift (-24:24):", "+6"},
      {patchPage, "", "Patch Name (16 chars):", "Bright?Strings? "},
      {rhythmPage, "Key C8", "Tone (i11:i88, r01:r63, Off):", "Off"},
      {partsPage, "Part 8", "Pan (0:14, 7 the centre):", "5"},
  };
  for (const auto& c : shown) {
    std::vector<std::string> all = lines(areaPageListing(c.page));
    EXPECT_TRUE(hasLine(*c.heading ? section(all, c.heading) : all, c.prompt, c.value)) << c.heading << " " << c.prompt;
  }
  std::vector<std::string> parts = lines(areaPageListing(partsPage));
  EXPECT_EQ(parts.front(), "Tessaline Parts and System listing");
  EXPECT_EQ(section(parts, "Part R").size(), section(parts, "Part 8").size() - 1) << "part R has no pan";
  std::vector<std::string> rhythm = lines(areaPageListing(rhythmPage));
  EXPECT_EQ(std::count_if(rhythm.begin(), rhythm.end(), [](const std::string& l) { return l.rfind("Key ", 0) == 0; }), 85);
  fieldsState.memoryToneName[18][0] = 0;
}

// Alt-P prints what the page shown holds: the voice on the tone pages, the
// page's record on the patch, rhythm setup and parts pages; the page stays.
TEST_F(PrintVoiceTest, AltPPrintsThePageShown) {
  ScratchDirectory scratch;
  const char* path = std::getenv("PATH");
  std::string saved = path ? path : "";
  setenv("PATH", scratch.path.c_str(), 1);  // no lp: the listing goes to the file
  grClose();
  startEditorOnOverview();
  const struct {
    const char* page;
    std::string (*listing)();
  } cases[] = {
      {"F1", voiceListing},
      {"F5", voiceListing},
      {"F6", [] { return areaPageListing(patchPage); }},
      {"F7", [] { return areaPageListing(rhythmPage); }},
      {"F8", [] { return areaPageListing(partsPage); }},
  };
  voiceSession.areaWorking[editedSystem][0] = 70;
  voiceSession.areaWorking[editedRhythmSetup][1] = 55;
  for (const auto& c : cases) {
    std::filesystem::remove(printFileName);
    pressKeys(c.page);
    std::vector<uint8_t> page = screenPixels();
    pressKeys("Alt-P wait:2500");
    std::vector<uint8_t> bytes = readFile(printFileName);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.listing()) << c.page;
    EXPECT_EQ(screenPixels(), page) << c.page;
  }
  // Printed again, the page goes to a file of its own, and the earlier printout stays.
  voiceSession.areaWorking[editedSystem][0] = 71;
  pressKeys("Alt-P wait:2500");
  std::vector<uint8_t> first = readFile(printFileName), second = readFile("tessaline-print-2.txt");
  EXPECT_EQ(std::string(second.begin(), second.end()), areaPageListing(partsPage));
  EXPECT_NE(first, second);
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace
