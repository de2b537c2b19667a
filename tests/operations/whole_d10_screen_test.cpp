// "The Whole D-10" as text: its areas, a backup from it, a restore into a
// protected instrument and a comparison, against the simulated D-10.
#include "operations/whole_d10_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/operations/scratch_directory.h"
#include "operations/record_memory_screen.h"
#include "operations/tone_memory_screen.h"
#include "tests/support/headless_fixture.h"
#include "voice/edited_areas.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/tapped_backend.h"
#include "voice/voice_session.h"

namespace {

using Lines = std::vector<std::string>;

class WholeD10ScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  static int run(const std::string& keys) {
    typeScript(keys);
    return runHeadless([] {
      showWholeD10();
      return 0;
    });
  }
  static std::string row(int r) {
    std::string line = screenText()[r - 1];
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  // A line of text within the librarian's frame, as a row shows it.
  static std::string framed(const std::string& text) {
    return "   ║ " + text + std::string(70 - text.size(), ' ') + "║";
  }
  static Lines shot(const std::string& name) {
    std::ifstream file(shotDirectory() + "/" + name + ".txt");
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
  }
  // A file of the simulated instrument's memory with patch A12 renamed and tone i23's name changed.
  static void writeChangedBackup(const std::string& name, int masterTune = -1) {
    SimulatedInstrument d10;
    if (masterTune >= 0) d10.loadMemory(0x10 << 14, std::vector<uint8_t>{static_cast<uint8_t>(masterTune)}.data(), 1);
    d10.loadMemory((0x07 << 14) + 38 + 21, reinterpret_cast<const uint8_t*>("Brass 2         "), 16);
    d10.loadMemory((0x08 << 14) + 10 * 256, reinterpret_cast<const uint8_t*>("Other"), 5);
    Bytes file = backupBytesOf(d10, 0x10);
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  ScratchDirectory scratch;
};

// The areas with their addresses and sizes; B reads them all (14 s of the
// wire), names the file and saves the backup; the areas show as read.
TEST_F(WholeD10ScreenTest, BacksUpEveryAreaIntoTheFileNamed) {
  EXPECT_EQ(run("wait:100 \"B\" wait:16000 \"whole\" Enter wait:100"), 3);
  EXPECT_NE(row(3).find("The Whole D-10"), std::string::npos);
  EXPECT_EQ(row(5), framed("System                   10 00 00        50 bytes   read"));
  EXPECT_EQ(row(7), framed("Patch memory             07 00 00     4,864 bytes   read"));
  EXPECT_EQ(row(12), framed("Rhythm header            0C 00 00       502 bytes   read"));
  EXPECT_EQ(row(22), "   ║        B Back Up   R Restore   V Compare   Tab Next   Esc Back        ║");
  EXPECT_EQ(row(24), "Backed up to whole.syx: 41,980 bytes");
  std::ifstream file("whole.syx", std::ios::binary);
  EXPECT_EQ(Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
            backupBytesOf(*attachedSimulatedInstrument(), 0x10));
}

// Esc stops a backup at once wherever it falls: in an area read with one
// request, in an area's last request, in the last area. Nothing is saved and
// no Save box opens; the reply the instrument was still sending is passed
// over, so the next backup holds the instrument whole.
TEST_F(WholeD10ScreenTest, EscStopsABackupAtOnceWhereverItFalls) {
  struct Case {
    const char* where;
    unsigned escMs;  // after B; the whole backup takes 14.5 s
  } cases[] = {
      {"the timbre memory, one request", 200},
      {"the patch memory's second and last request", 1450},
      {"the rhythm header, the last area", 14300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(run("\"B\" wait:" + std::to_string(c.escMs) + " Esc wait:300 shot:stopped wait:16000"), 3);
    Lines stopped = shot("stopped");
    ASSERT_GE(stopped.size(), 24u);
    EXPECT_EQ(stopped[23], "Not backed up: stopped");
    EXPECT_EQ(row(24), "Not backed up: stopped");  // and still, long after
  }
  EXPECT_EQ(run("\"B\" wait:16000 \"whole\" Enter wait:100"), 3);
  EXPECT_EQ(row(24), "Backed up to whole.syx: 41,980 bytes");
  std::ifstream file("whole.syx", std::ios::binary);
  EXPECT_EQ(Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
            backupBytesOf(*attachedSimulatedInstrument(), 0x10));
}

// R: the file chosen shows area by area what it holds and, where the session
// has read the instrument (here the patches, on their screen), what differs.
// After Y the instrument, its memory protect on, keeps the patch and tone it
// differs in, and the screen says so, the areas as they stand now.
TEST_F(WholeD10ScreenTest, ARestoreIntoAProtectedInstrumentNamesWhatDidNotTake) {
  writeChangedBackup("changed.syx");
  attachedSimulatedInstrument()->setMemoryProtect(true);
  typeScript("wait:2000 \"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  EXPECT_EQ(run("\"R\" wait:200 Enter wait:200 shot:question \"Y\" wait:17000 \"x\""), 3);
  Lines question = shot("question");
  ASSERT_GE(question.size(), 24u);
  EXPECT_EQ(question[4], framed("Area                 In changed.syx         Against the D-10"));
  EXPECT_EQ(question[5], framed("System               50 bytes               not read yet"));
  EXPECT_EQ(question[7], framed("Patch memory         128 patches            1 differs: A12"));
  EXPECT_EQ(question[9], framed("Rhythm setup memory  85 keys                not read yet"));
  EXPECT_EQ(question[12], framed("Rhythm header        502 bytes              not read yet"));
  EXPECT_EQ(question[23], "Restore 8 areas to the D-10? (Y/N)");
  EXPECT_EQ(row(6), framed("System               50 bytes               the same"));
  EXPECT_EQ(row(8), framed("Patch memory         128 patches            1 differs: A12"));
  EXPECT_EQ(row(9), framed("Tone memory          64 tones               1 differs: i23"));
  EXPECT_EQ(row(15), framed("Not stored: 1 patch, 1 tone (is the D-10's memory protect on?)"));
  EXPECT_EQ(row(16), framed("Patch A12"));
  EXPECT_EQ(row(17), framed("Tone i23"));
  EXPECT_EQ(row(18), framed(""));  // nothing else differed
  EXPECT_EQ(row(24), "Not stored: 1 patch, 1 tone (is the D-10's memory protect on?)");
}

// A file of ten patches alone, all ten renamed: the areas it does not hold
// say so, and the records that differ are named as far as the line allows.
TEST_F(WholeD10ScreenTest, AFileOfPatchesAloneShowsWhatItHoldsAndWhatDiffers) {
  static MemoryDump dump;
  dumpOfInstrument(*attachedSimulatedInstrument(), &dump);
  for (int place = 0; place < dumpAreaCount; ++place)
    if (dumpAreas[place].area != patchMemoryArea) std::fill_n(dump.known + dumpAreaOffset(place), dumpAreaSize(place), false);
  for (int record = 0; record < 10; ++record) dump.bytes[dumpIndexOf(recordAddress(memoryAreas[patchMemoryArea], record) + 21)] = 'Q';
  Bytes file;
  writeDumpBytes(dump, 0x10, &file);
  std::ofstream("ten.syx", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  typeScript("wait:2000 \"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  run("\"R\" wait:200 Enter wait:200 shot:question \"N\"");
  Lines question = shot("question");
  ASSERT_GE(question.size(), 24u);
  EXPECT_EQ(question[5], framed("System               nothing"));
  EXPECT_EQ(question[7], framed("Patch memory         128 patches            10 differ: A11, A12, ..."));
  EXPECT_EQ(question[23], "Restore 1 area to the D-10? (Y/N)");
}

// Every chooser of a file says what the file is for: the Whole D-10's restore
// and compare, the patch and timbre screens' Load and the tone memory's; the
// cursor's file, which its cell cuts, stands whole below the grid.
TEST_F(WholeD10ScreenTest, EachChooserOfAFileSaysWhatItIsFor) {
  writeChangedBackup("changed.syx");
  writeChangedBackup("a-backup-of-the-whole-d10.syx");
  const struct {
    int (*screen)();
    const char* keys;
    const char* title;
  } cases[] = {
      {[] { return showWholeD10() ? 1 : 0; }, "\"R\" wait:200 shot:chooser Esc", "Restore the D-10 From a File (.syx or .mid)"},
      {[] { return showWholeD10() ? 1 : 0; }, "\"V\" wait:200 shot:chooser Esc", "Compare a File With the D-10 (.syx or .mid)"},
      {[] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; }, "wait:2000 \"L\" wait:200 shot:chooser Esc \"x\"",
       "Load Patches From a File (.syx or .mid)"},
      {[] { return showRecordMemory(timbreMemoryScreen) ? 1 : 0; }, "wait:2000 \"L\" wait:200 shot:chooser Esc \"x\"",
       "Load Timbres From a File (.syx or .mid)"},
      {[] { showToneMemory(); return 0; }, "wait:7000 \"l\" wait:200 shot:chooser Esc \"x\"", "Load a Bank File (.syx or .mid)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    typeScript(c.keys);
    runHeadless(c.screen);
    Lines chooser = shot("chooser");
    ASSERT_GE(chooser.size(), 6u);
    EXPECT_NE(chooser[2].find(c.title), std::string::npos) << chooser[2];
    EXPECT_NE(chooser[4].find("│  changed.syx"), std::string::npos) << chooser[4];
    EXPECT_NE(chooser[4].find("a-backup-of-th │"), std::string::npos) << chooser[4];
    EXPECT_NE(chooser[20].find("═ a-backup-of-the-whole-d10.syx ═"), std::string::npos) << chooser[20];
  }
}

// V: the differences by record; Enter on the tone's line lists its parameters.
TEST_F(WholeD10ScreenTest, ACompareListsTheDifferencesAndATonesParameters) {
  writeChangedBackup("changed.syx");
  EXPECT_EQ(run("\"V\" wait:200 Enter wait:16000 shot:list Down Enter wait:100"), 3);
  Lines list = shot("list");
  ASSERT_GE(list.size(), 7u);
  EXPECT_EQ(list[2], "   ║                 changed.syx -> the D-10   Page 1 of 1                 ║");
  EXPECT_EQ(list[4], framed("Patch A12  Name:  Brass 2 -> Sim Patch A12"));
  EXPECT_EQ(list[5], framed("Tone i23  Other 3 -> Brass 3:  1 parameter differs"));
  EXPECT_EQ(list[6], framed(""));
  EXPECT_EQ(row(3), "   ║   Tone i23  Other 3 -> Brass 3:  1 parameter differs   Page 1 of 1    ║");
  EXPECT_EQ(row(5), framed("Common   Timbre Name(10 chars):        Other 3    -> Brass 3"));
}

// The port goes away once the system's data set has gone: the screen says
// so plainly, lists what went before it and claims nothing more; the
// instrument holds the new system and the patch and tone as they were.
TEST_F(WholeD10ScreenTest, APortLostInTheMiddleOfARestoreIsSaidWithWhatWentBefore) {
  writeChangedBackup("changed.syx", 60);
  CableTap tap;
  tap.loseAfterDataSets = 1;
  attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
  EXPECT_EQ(run("\"R\" wait:200 Enter wait:200 \"Y\" wait:17000 \"x\""), 3);
  EXPECT_EQ(row(15), framed("Not restored: MIDI port lost"));
  EXPECT_EQ(row(16), framed("Sent before that: the system"));
  EXPECT_EQ(row(24), "Not restored: MIDI port lost");
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(row(r).find("verified"), std::string::npos) << r;
  SimulatedInstrument* d10 = attachedSimulatedInstrument();
  EXPECT_EQ(*d10->memory(0x10 << 14), 60);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(d10->memory((0x07 << 14) + 38 + 21)), 13), "Sim Patch A12");
}

// The patch and tone screens show the instrument as a restore here left it,
// without reading it again; so does the parts page its system (the master
// tune, the system's byte 0).
TEST_F(WholeD10ScreenTest, TheOtherScreensShowWhatARestoreLeft) {
  writeChangedBackup("changed.syx", 70);
  run("\"R\" wait:200 Enter wait:200 \"Y\" wait:17000 \"x\"");
  ASSERT_EQ(row(24), "Restored and verified: the system, 1 patch, 1 tone");
  EXPECT_EQ(voiceSession.areaWorking[editedSystem][0], 70);
  EXPECT_TRUE(voiceSession.areaFetched[editedSystem]);
  EXPECT_FALSE(areaHasUnsavedChanges(editedSystem));
  typeScript("\"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  EXPECT_NE(row(5).find("A12 Brass 2"), std::string::npos);
  EXPECT_EQ(row(24), "");
  typeScript("\"x\"");
  runHeadless([] {
    showToneMemory();
    return 0;
  });
  EXPECT_NE(row(7).find("i23 Other"), std::string::npos);
  EXPECT_EQ(row(24), "");
}

// A protected instrument and a file that differs from it in every patch and
// tone: one short line says what did not take, the records follow it a line
// at a time within the frame, and what does not fit below the areas Enter
// shows whole, a page at a time, as the command line prints it.
TEST_F(WholeD10ScreenTest, ALongReportIsWrappedAndShownWholeOnEnter) {
  static MemoryDump dump;
  SimulatedInstrument d10;
  dumpOfInstrument(d10, &dump);
  for (int at = 0x07 << 14; at < (0x07 << 14) + 128 * 38; ++at) dump.bytes[dumpIndexOf(at)] ^= 1;
  for (int at = 0x08 << 14; at < (0x08 << 14) + 64 * 256; ++at) dump.bytes[dumpIndexOf(at)] ^= 1;
  dump.bytes[dumpIndexOf(0x10 << 14)] ^= 1;  // the system, which memory protect leaves open
  Bytes file;
  writeDumpBytes(dump, 0x10, &file);
  std::ofstream("all.syx", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  attachedSimulatedInstrument()->setMemoryProtect(true);
  EXPECT_EQ(run("\"R\" wait:200 Enter wait:200 \"Y\" wait:40000 shot:report Enter wait:100 shot:page1 PgDn wait:100"), 3);
  Lines report = shot("report");
  ASSERT_GE(report.size(), 24u);
  const std::string shortLine = "Not stored: 128 patches, 64 tones (is the D-10's memory protect on?)";
  EXPECT_EQ(report[14], framed(shortLine));
  EXPECT_EQ(report[15], framed("Patch A11, A12, A13, A14, A15, A16, A17, A18, A21, A22, A23, A24,"));
  EXPECT_EQ(report[19].find("   ║ ... "), 0u) << report[19];
  EXPECT_NE(report[19].find("Enter shows the whole report"), std::string::npos) << report[19];
  EXPECT_EQ(report[23], shortLine);
  // The whole report over two pages: every record, then what did take.
  Lines page1 = shot("page1");
  ASSERT_GE(page1.size(), 21u);
  EXPECT_NE(page1[2].find("The last report   Page 1 of 2"), std::string::npos) << page1[2];
  std::string whole;
  for (int r = 5; r <= 20; ++r) whole += page1[r - 1] + "\n";
  for (int r = 5; r <= 20; ++r) whole += row(r) + "\n";
  for (const char* label : {"A11,", "A88,", "B11,", "B88", "Tone i11,", "i88"})
    EXPECT_NE(whole.find(label), std::string::npos) << label << "\n" << whole;
  EXPECT_NE(whole.find(framed("Restored and verified: the system")), std::string::npos) << whole;
  EXPECT_NE(row(3).find("Page 2 of 2"), std::string::npos);
}

// A file of 256 bytes of the rhythm patterns and 7 of timbre B88's 8, one
// byte of each other than the instrument's: V lists them as held in part,
// and the file view then says the same bytes differ and counts the timbre
// as held in part (the two views of one comparison agree).
TEST_F(WholeD10ScreenTest, APartOfTheRhythmPatternsIsComparedInBothViews) {
  const int patterns = 0x0A << 14, timbreB88 = (0x05 << 14) + 127 * 8;
  Bytes bytes(attachedSimulatedInstrument()->memory(patterns), attachedSimulatedInstrument()->memory(patterns) + 256);
  bytes[100] ^= 1;
  Bytes timbre(attachedSimulatedInstrument()->memory(timbreB88), attachedSimulatedInstrument()->memory(timbreB88) + 7);
  timbre[4] ^= 1;  // the bender range
  Bytes file = rolandDataSet(0x10, patterns, bytes), timbreSet = rolandDataSet(0x10, timbreB88, timbre);
  file.insert(file.begin(), timbreSet.begin(), timbreSet.end());
  std::ofstream("part.syx", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  EXPECT_EQ(run("\"V\" wait:200 Enter wait:2000 shot:list Esc wait:100"), 3);
  Lines list = shot("list");
  ASSERT_GE(list.size(), 6u);
  EXPECT_EQ(list[4].find("   ║ Timbre B88  Bender Range:  "), 0u) << list[4];
  EXPECT_EQ(list[5], framed("Timbre B88  7 of 8 bytes in part.syx, 1 differs"));
  EXPECT_EQ(list[6], framed("Rhythm patterns  256 of 16,384 bytes in part.syx, 1 differs"));
  EXPECT_EQ(list[7], framed(""));
  EXPECT_EQ(row(7), framed("Timbre memory        1 timbre in part       1 differs: B88"));
  EXPECT_EQ(row(11), framed("Rhythm patterns      256 of 16,384 bytes    1 byte differs"));
  EXPECT_EQ(row(6), framed("System               nothing"));
}

// A long list of differences (129 lines, 9 pages): Right goes to the first
// line of the next area, Left back to the start of the one before.
TEST_F(WholeD10ScreenTest, RightAndLeftGoFromAreaToArea) {
  static MemoryDump dump;
  dumpOfInstrument(*attachedSimulatedInstrument(), &dump);
  for (int at = 0x07 << 14; at < (0x07 << 14) + 128 * 38; at += 38) dump.bytes[dumpIndexOf(at + 21)] ^= 1;  // every name
  dump.bytes[dumpIndexOf(0x09 << 14)] ^= 1;  // rhythm key C1's tone
  Bytes file;
  writeDumpBytes(dump, 0x10, &file);
  std::ofstream("names.syx", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  EXPECT_EQ(run("\"V\" wait:200 Enter wait:16000 shot:first Right wait:100 shot:next Left wait:100"), 3);
  Lines first = shot("first"), next = shot("next");
  ASSERT_GE(next.size(), 21u);
  EXPECT_NE(first[2].find("names.syx -> the D-10   Page 1 of 9"), std::string::npos) << first[2];
  EXPECT_EQ(first[4].find("   ║ Patch A11  Name:"), 0u) << first[4];
  EXPECT_NE(next[2].find("Page 9 of 9"), std::string::npos) << next[2];
  bool rhythmSelected = false;
  for (const std::string& line : next) rhythmSelected = rhythmSelected || line.find("Rhythm C1  Tone:") != std::string::npos;
  EXPECT_TRUE(rhythmSelected);
  EXPECT_NE(next[21].find("Left/Right: area"), std::string::npos) << next[21];
  EXPECT_NE(row(3).find("Page 1 of 9"), std::string::npos) << row(3);
}

// A new session in the same process (tests, fuzzing) starts knowing nothing:
// no area read, no note of the last session's restore below the areas.
TEST_F(WholeD10ScreenTest, ANewSessionHasReadNothingAndSaysNothing) {
  writeChangedBackup("changed.syx");
  run("\"R\" wait:200 Enter wait:200 \"Y\" wait:17000 \"x\"");
  ASSERT_NE(row(15).find("Restored and verified"), std::string::npos);
  run("wait:100");
  ASSERT_EQ(row(5), framed("System                   10 00 00        50 bytes   read"));
  resetSession();
  run("wait:100");
  EXPECT_EQ(row(5), framed("System                   10 00 00        50 bytes   not read"));
  for (int r = 14; r <= 20; ++r) EXPECT_EQ(row(r), framed("")) << r;
}

}  // namespace
