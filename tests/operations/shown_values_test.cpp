// One record of each kind (patch, timbre, rhythm key, system) with a value of
// its own in each byte: every field shows the same text on its page, in the
// page's list of differences (Alt-D), in the differences between dumps that
// the Whole D-10's V lists, and in --compare through the program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "fields/area_fields.h"
#include "operations/area_differences.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "screens/area_pages.h"
#include "tests/screens/page_test_screen.h"
#include "tests/support/area_page_list.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_session.h"

namespace {

// The records as the D-10's documents lay them out. "after" is what the page
// edits and the second file holds; "before" what is kept and the first file holds.
const Bytes patchBefore = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                           'O', 't', 'h', 'e', 'r', ' ', 'N', 'a', 'm', 'e', ' ', '5', '6', '7', '8', '9', 0};
// In each lower and upper pair of bytes the lower tone's comes first: 20, 30 at the key shifts
// read -4 and +6 once 24 is taken off. Lower tone 1, 5 reads b16, the 5 being bank 1, number 6.
// The kept record has 1 in the upper reverb byte so that this field differs too, from On to Off.
const Bytes patchAfter = {2, 26, 1, 5, 3, 6, 20, 30, 40, 61, 12, 13, 3, 1, 1, 0, 7, 4, 6, 43, 88,
                          'P', 'r', 'o', 'b', 'e', ' ', 'P', 'a', 't', 'c', 'h', ' ', '1', '2', '3', '4', 0};
const Bytes timbreBefore = {0, 0, 0, 0, 0, 0, 0, 0};
// Tone bytes 2, 20 read i35: 20 is 2 * 8 + 4, and both digits count from 1. Key shift is 35 - 24 =
// +11, fine tune 27 - 50 = -23.
const Bytes timbreAfter = {2, 20, 35, 27, 9, 2, 1, 0};
const Bytes rhythmKeyBefore = {0, 0, 0, 0};
// The tone is a single byte here: 0 reads i11, and 70, which is 64 + 6, reads r07 as the pair 3, 6
// does in a patch.
const Bytes rhythmKeyAfter = {70, 55, 3, 1};
// Parentheses give fifty zero bytes; braces would give a list of two values.
const Bytes systemBefore(50, 0);
// The groups add up to the same fifty bytes: 4 + 9 + 9 + 11 + 9 + 8. Channels are stored from 0,
// so 1 reads "2", 9 reads "10" and 16 reads "Off".
const Bytes systemAfter = {70, 2, 3, 5,
                           1, 2, 3, 4, 5, 6, 7, 8, 9,            // partial reserve, parts 1 ... 8, R
                           16, 1, 2, 3, 4, 5, 6, 7, 9,           // MIDI channel
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      // not known: left as they are
                           100, 90, 80, 70, 60, 50, 40, 30, 20,  // level
                           14, 1, 2, 3, 4, 5, 6, 13};            // pan, parts 1 ... 8

// One field with the texts expected for it, not its raw bytes. The page, item and row find it on
// the screen; the record and parameter name it in the dump lists.
struct Shown {
  EditPage page;
  // The row counts from 0 within a grid column and is 0 for a single.
  int item, row;
  const char* record;     // as the differences between dumps name it
  const char* parameter;
  const char* before;
  const char* after;
};

// Items count the page's singles, then its grid's columns.
const Shown shown[] = {
    {patchPage, 0, 0, "Patch A11", "Key Mode", "Whole", "Split"},
    {patchPage, 1, 0, "Patch A11", "Split Point", "C2", "D4"},
    {patchPage, 2, 0, "Patch A11", "Balance", "-50", "-7"},
    {patchPage, 3, 0, "Patch A11", "Patch Level", "0", "88"},
    {patchPage, 4, 0, "Patch A11", "Reverb Mode", "Room 1", "Tap Delay 3"},
    {patchPage, 5, 0, "Patch A11", "Reverb Time", "1", "5"},
    {patchPage, 6, 0, "Patch A11", "Reverb Level", "0", "6"},
    {patchPage, 7, 0, "Patch A11", "Name", "Other Name 56789", "Probe Patch 1234"},
    {patchPage, 8, 0, "Patch A11", "Upper Tone", "a11", "r07"},
    {patchPage, 8, 1, "Patch A11", "Lower Tone", "a11", "b16"},
    {patchPage, 9, 0, "Patch A11", "Upper Key Shift", "-24", "+6"},
    {patchPage, 9, 1, "Patch A11", "Lower Key Shift", "-24", "-4"},
    {patchPage, 10, 0, "Patch A11", "Upper Fine Tune", "-50", "+11"},
    {patchPage, 10, 1, "Patch A11", "Lower Fine Tune", "-50", "-10"},
    {patchPage, 11, 0, "Patch A11", "Upper Bender Range", "0", "13"},
    {patchPage, 11, 1, "Patch A11", "Lower Bender Range", "0", "12"},
    {patchPage, 12, 0, "Patch A11", "Upper Assign Mode", "POLY 1", "POLY 2"},
    {patchPage, 12, 1, "Patch A11", "Lower Assign Mode", "POLY 1", "POLY 4"},
    {patchPage, 13, 0, "Patch A11", "Upper Reverb", "On", "Off"},
    {patchPage, 13, 1, "Patch A11", "Lower Reverb", "Off", "On"},
    {rhythmPage, 0, 0, "Rhythm C1", "Tone", "i11", "r07"},
    {rhythmPage, 1, 0, "Rhythm C1", "Level", "0", "55"},
    {rhythmPage, 2, 0, "Rhythm C1", "Pan", "0", "3"},
    {rhythmPage, 3, 0, "Rhythm C1", "Reverb", "Off", "On"},
    {partsPage, 4, 0, "Timbre A11", "Tone", "a11", "i35"},
    {partsPage, 5, 0, "Timbre A11", "Key Shift", "-24", "+11"},
    {partsPage, 6, 0, "Timbre A11", "Fine Tune", "-50", "-23"},
    {partsPage, 7, 0, "Timbre A11", "Bender Range", "0", "9"},
    {partsPage, 8, 0, "Timbre A11", "Assign Mode", "POLY 1", "POLY 3"},
    {partsPage, 9, 0, "Timbre A11", "Reverb", "Off", "On"},
    {partsPage, 0, 0, "System", "Master Tune", "0", "70"},
    {partsPage, 1, 0, "System", "Reverb Mode", "Room 1", "Hall 1"},
    {partsPage, 2, 0, "System", "Reverb Time", "1", "4"},
    {partsPage, 3, 0, "System", "Reverb Level", "0", "5"},
};

// The system's fields a part: channel, reserve, level and pan, shown for parts 1 ... 8 and R.
const char* const parts[] = {"Part 1", "Part 2", "Part 3", "Part 4", "Part 5", "Part 6", "Part 7", "Part 8", "Part R"};
// One column of the parts grid, which everyField() turns into a row of Shown for each part.
struct PartColumn {
  int item;
  const char* parameter;
  const char* before;
  // In the order of parts[]; a null ends the column early.
  const char* after[9];
};
const PartColumn partColumns[] = {
    {10, "MIDI Channel", "1", {"Off", "2", "3", "4", "5", "6", "7", "8", "10"}},
    {11, "Partial Reserve", "0", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {12, "Level", "0", {"100", "90", "80", "70", "60", "50", "40", "30", "20"}},
    {13, "Pan", "0", {"14", "1", "2", "3", "4", "5", "6", "13", nullptr}},  // part R has no pan
};

// Joins the fixed table with the fields for each part. All rows of one page stay together, so the
// test draws each page once.
std::vector<Shown> everyField() {
  std::vector<Shown> fields(std::begin(shown), std::end(shown));
  // The rows keep only c_str() pointers into these strings, so the strings must outlive the call;
  // a local array would leave the pointers dangling.
  static std::string names[4][9];
  for (int c = 0; c < 4; ++c)
    for (int part = 0; part < 9 && partColumns[c].after[part]; ++part) {
      // The part goes after the parameter, as in "MIDI Channel Part 1".
      names[c][part] = std::string(partColumns[c].parameter) + " " + parts[part];
      fields.push_back({partsPage, partColumns[c].item, part, "System", names[c][part].c_str(), partColumns[c].before,
                        partColumns[c].after[part]});
    }
  return fields;
}

// Where a page's list of differences says a field stands.
std::string pageWhere(const Shown& field) {
  // Timbre fields are grid items of the parts page, so they stand under "Part 1" here although the
  // dump lists call the same record "Timbre A11".
  if (isGridItem(field.page, field.item)) {
    if (field.page == patchPage) return field.row == 0 ? "Upper" : "Lower";
    return field.page == rhythmPage ? "Key C1" : parts[field.row];
  }
  return field.page == patchPage ? "Patch" : "System";
}

bool endsWith(const std::string& text, const std::string& end) {
  // The length is tested first, because the subtraction would wrap round for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Takes the edited bytes before the kept ones, the reverse of the before and after order
// elsewhere. Only the record's own bytes are overwritten.
void load(EditedArea area, int offset, const Bytes& working, const Bytes& kept) {
  std::memcpy(voiceSession.areaWorking[area] + offset, working.data(), working.size());
  std::memcpy(voiceSession.areaKept[area] + offset, kept.data(), kept.size());
}

// Writes one message a record and returns the path. The stream closes on return, so the file is
// complete when the caller reads it.
std::string writeRecords(const std::string& name, const Bytes& patch, const Bytes& timbre, const Bytes& rhythmKey,
                         const Bytes& system) {
  std::string path = testTempPath(name);
  std::ofstream file(path, std::ios::binary);
  // The records refer to the caller's bytes without copying them. Addresses are made of 7-bit
  // bytes, so a shift by 14 sets the highest of three and leaves the lower two at 0.
  struct { int address; const Bytes& data; } records[] = {
      {0x07 << 14, patch},      // patch memory A11
      {0x05 << 14, timbre},     // timbre memory A11
      {0x09 << 14, rhythmKey},  // rhythm setup memory, key C1
      {0x10 << 14, system},
  };
  for (const auto& record : records) {
    Bytes message = rolandDataSet(0x10, record.address, record.data);
    file.write(reinterpret_cast<const char*>(message.data()), std::streamsize(message.size()));
  }
  return path;
}

std::vector<std::string> compareThroughTheProgram(const std::string& a, const std::string& b) {
  std::string command = std::string(TESSALINE_BINARY) + " --no-settings --compare " + a + " " + b + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  // Starts with one empty line to append to. Each newline opens another, so "a\nb\n" gives "a",
  // "b" and an empty last line, which matches no expected text.
  std::vector<std::string> lines(1);
  // An int, so that the end of the output differs from a byte of 0xFF.
  for (int c; (c = std::fgetc(pipe)) != EOF;)
    if (c == '\n') lines.emplace_back();
    else lines.back() += char(c);
  pclose(pipe);
  return lines;
}

// Compares whole lines, so an expected "0 -> 8" is not met by "0 -> 88".
bool holds(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

class ShownValues : public PageScreen {
 protected:
  void SetUp() override {
    PageScreen::SetUp();
    // Clears the tone names after the base set-up, so that none left there can affect the texts
    // compared.
    std::memset(fieldsState.memoryToneName, 0, sizeof fieldsState.memoryToneName);
  }
  void TearDown() override {
    // Drops the loaded records before the base class tears down.
    resetVoiceSession();
    PageScreen::TearDown();
  }
};

TEST_F(ShownValues, EveryFieldReadsTheSameOnItsPageInAltDInVAndInCompare) {
  load(editedPatch, 0, patchAfter, patchBefore);
  load(editedRhythmSetup, 0, rhythmKeyAfter, rhythmKeyBefore);
  load(editedTimbres, 0, timbreAfter, timbreBefore);  // part 1's timbre temporary record starts with its timbre
  load(editedSystem, 0, systemAfter, systemBefore);
  std::string before = writeRecords("before.syx", patchBefore, timbreBefore, rhythmKeyBefore, systemBefore);
  std::string after = writeRecords("after.syx", patchAfter, timbreAfter, rhythmKeyAfter, systemAfter);

  MemoryDump dumpBefore, dumpAfter;
  DumpReadCounts counts;
  std::string problem;
  // Without both dumps the later comparisons mean nothing, so a failed load ends the test and
  // prints its reason.
  ASSERT_TRUE(loadDumpFile(before.c_str(), &dumpBefore, &counts, &problem)) << problem;
  ASSERT_TRUE(loadDumpFile(after.c_str(), &dumpAfter, &counts, &problem)) << problem;
  std::vector<std::string> vList;
  for (const MemoryDifference& difference : memoryDifferences(dumpBefore, dumpAfter, "before.syx", "after.syx"))
    vList.push_back(difference.text);
  std::vector<std::string> compared = compareThroughTheProgram(before, after);

  // Indexed by page; a page outside areaPageList keeps an empty list.
  std::vector<std::string> altD[editPageCount];
  for (EditPage page : areaPageList) altD[page] = areaDifferenceEntries(page);

  // No field has this value as its page, so the first one always causes a draw.
  EditPage drawn = editPageCount;
  for (const Shown& field : everyField()) {
    SCOPED_TRACE(std::string(field.record) + " " + field.parameter);
    if (field.page != drawn) drawAreaPage(drawn = field.page, 0, pageHelpLine(field.page));
    int x, y;
    // An item without a position ends the test, since x and y would not be usable.
    ASSERT_TRUE(areaValuePosition(field.item, field.row, &x, &y));
    EXPECT_TRUE(showsText(x, y, field.after));

    const AreaField& pageField = areaItemField(field.page, field.item);
    // The label comes from the page's own field table, as it may differ from the parameter name in
    // the dump lists.
    std::string where = pageWhere(field), label = pageField.label;
    bool listed = false;
    // An entry counts when it starts with the place, holds the label as separate words and ends
    // with both values. The space after the place keeps "Key C1" from matching a longer key name.
    for (const std::string& entry : altD[field.page])
      listed |= entry.rfind(where + " ", 0) == 0 &&
                (entry.find(" " + label + " ") != std::string::npos || entry.find(" " + label + "\n") != std::string::npos) &&
                endsWith(entry, std::string(field.before) + " -> " + field.after);
    EXPECT_TRUE(listed) << "Alt-D: " << where << " " << label << " " << field.before << " -> " << field.after;

    // V and --compare must give this very line, such as "Patch A11  Balance:  -50 -> -7", with two
    // spaces after the record and after the colon.
    std::string line = std::string(field.record) + "  " + field.parameter + ":  " + field.before + " -> " + field.after;
    EXPECT_TRUE(holds(vList, line)) << "V: " << line;
    EXPECT_TRUE(holds(compared, line)) << "--compare: " << line;
  }
  // After a failure both dump files stay on disk, where they can be compared by hand.
  if (!HasFailure()) {
    std::remove(before.c_str());
    std::remove(after.c_str());
  }
}

}  // namespace
