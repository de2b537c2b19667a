/*
 * Drives the tone memory screen without a display, against a simulated D-10, and checks what the
 * user and the instrument would end up with. A test types a script of keys, lets the screen run
 * until it returns or the keys run out, then compares the text screen, the working voice, the
 * files in a scratch directory and the simulator's tone slots. Pictures that later keys replace
 * are kept as named shots and read back from their dumps. Timing runs on a virtual clock, so where
 * a key falls within a read or a check is part of what a test states.
 */
#include "operations/operations_session.h"
#include "operations/tone_memory_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/operations/scratch_directory.h"
#include "tests/operations/text_screen.h"
#include "tests/support/file_bank.h"
#include "tests/support/headless_fixture.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every test starts with a simulator attached and a known working voice. The simulator, the
// working voice and the scratch files live on from one run to the next within a test, while the
// screen's own session is reset for each run.
class ToneMemoryScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    // A pattern of 0 to 127, repeated, so every byte fits in the seven bits of a MIDI data byte
    // and a misplaced block shows up in a comparison.
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>(i & 0x7F);
    // The name is ten characters padded with blanks, and the copy leaves out the terminator. The
    // questions on the screen show it trimmed, as 'My Voice'.
    std::memcpy(voiceSession.workingVoice + commonBlockOffset, "My Voice  ", 10);
  }
  void TearDown() override {
    // Detached before the fixture below is torn down, the reverse of the order in SetUp.
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  // Valid only while the simulator from SetUp is attached. Tests that attach another backend do
  // not call this afterwards.
  static SimulatedInstrument& d10() { return *attachedSimulatedInstrument(); }
  // Runs the screen with the keys, typed once it has read the instrument's
  // tones; 0 when it returned, 3 when it waits for more.
  int run(const std::string& keys) {
    // Waits in a script add up from one run to the next, so only the distance from the previous
    // due time is typed. With the clock at 0 the first run waits 6000; if the clock then stands at
    // 6100, the next is due at 12100 and waits 12100 - 6000 = 6100.
    uint64_t due = virtualMs() + readingMs;
    typeScript("wait:" + std::to_string(due - scriptMs) + " " + keys);
    scriptMs = due;
    return runScreen();
  }
  // The keys typed as the screen opens, while it reads.
  static int runNow(const std::string& keys) {
    typeScript(keys);
    return runScreen();
  }
  // Each run is a session's first visit: the screen reads the instrument's
  // tones and starts on i11.
  static int runScreen() {
    resetOperationsSession();
    return runHeadless([] {
      showToneMemory();
      return 0;
    });
  }
  static std::string row(int r) { return screenText()[r - 1]; }
  // The status line is row 24 without its trailing blanks. On a blank row the search gives npos,
  // and npos + 1 wraps to 0, so the result is the empty string.
  static std::string status() {
    std::string line = row(24);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  // Gives the text dump of a shot taken during the run. A shot that was never taken gives an empty
  // string, so a search in it fails the test rather than stopping it.
  static std::string shot(const std::string& name) {
    std::ifstream file(shotDirectory() + "/" + name + ".txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // A copy of slot n, counted from 0, that stays as it was when the instrument is written to
  // later. The slot of a tone is (first digit - 1) * 8 + second digit - 1, so i23 is 1 * 8 + 2 =
  // 10.
  static Bytes slotBytes(int n) { return Bytes(d10().toneSlot(n), d10().toneSlot(n) + toneSlotSize); }

  static constexpr uint64_t readingMs = 6000;  // 64 tones take 5.6 s
  uint64_t scriptMs = 0;  // where the script's waits have got to
  ScratchDirectory scratch;
};

// One row of the grid with its frame. The dividers stand 18 columns apart and each text starts
// three columns after one; an empty text leaves its cell blank.
std::string gridRow(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  return lineWith({{4, "║"}, {7, a}, {22, "│"}, {25, b}, {40, "│"}, {43, c}, {58, "│"}, {61, d}, {76, "║"}});
}

TEST_F(ToneMemoryScreenTest, OpensOnTheInstrumentsTonesInAFramedGrid) {
  EXPECT_EQ(run("shot:grid"), 3);
  EXPECT_EQ(row(2), lineWith({{4, "╔" + repeated("═", 71) + "╗"}}));
  EXPECT_EQ(row(3), lineWith({{4, "║"}, {32, "D-10 Tone Memory"}, {76, "║"}}));
  EXPECT_EQ(row(4), lineWith({{4, "╟" + repeated("─", 17) + "┬" + repeated("─", 17) + "┬" + repeated("─", 17) + "┬" +
                                      repeated("─", 17) + "╢"}}));
  EXPECT_EQ(row(5), gridRow("i11 Bell 1", "i12 Bell 2", "i13 Bell 3", "i14 Bell 4"));
  EXPECT_EQ(row(6), gridRow("i15 Bell 5", "i16 Bell 6", "i17 Bell 7", "i18 Bell 8"));
  EXPECT_EQ(row(7), gridRow("i21 Brass 1", "i22 Brass 2", "i23 Brass 3", "i24 Brass 4"));
  // Four tones a row put the 64 tones in rows 5 to 20, two rows for each first digit, so i85 opens
  // the last row.
  EXPECT_EQ(row(20), gridRow("i85 Lead 5", "i86 Lead 6", "i87 Lead 7", "i88 Lead 8"));
  EXPECT_EQ(row(21), lineWith({{4, "╠" + repeated("═", 17) + "╧" + repeated("═", 17) + "╧" + repeated("═", 17) + "╧" +
                                       repeated("═", 17) + "╣"}}));
  EXPECT_EQ(row(22), lineWith({{4, "║"}, {9, "Enter Take   W Write   S Save   L Load   D Send Bank   Esc Back"}, {76, "║"}}));
  EXPECT_EQ(row(23), lineWith({{4, "╚" + repeated("═", 71) + "╝"}}));
  EXPECT_EQ(status(), "64 tones read from the D-10");
  EXPECT_EQ(reversedColumns(5), columnRange(7, 16));  // the cursor on i11, its text only
  EXPECT_TRUE(reversedColumns(6).empty());
  // The shot is the same picture, as a text dump.
  std::string dump = shot("grid");
  EXPECT_NE(dump.find(row(5)), std::string::npos);
  EXPECT_NE(dump.find("64 tones read from the D-10"), std::string::npos);
}

TEST_F(ToneMemoryScreenTest, ArrowsMoveTheCursorAroundTheGrid) {
  // The expected columns cover the cell's text and not its full width: "i23 Brass 3" has 11
  // letters and spans 43 to 53.
  struct Move {
    const char* keys;
    int row, firstColumn, lastColumn;
  } moves[] = {
      {"Right", 5, 25, 34},                  // i12 Bell 2
      {"Left", 5, 61, 70},                   // from the first column to the row's end: i14
      {"Up", 20, 7, 16},                     // from the top to the bottom row: i85
      {"Down Down Right Right", 7, 43, 53},  // i23 Brass 3
      {"Right Right Right Right", 5, 7, 16}, // around the row
  };
  for (const Move& m : moves) {
    EXPECT_EQ(run(m.keys), 3) << m.keys;
    EXPECT_EQ(reversedColumns(m.row), columnRange(m.firstColumn, m.lastColumn)) << m.keys;
    // Counting the highlighted rows over the whole screen shows that the cell the cursor left was
    // drawn normally again.
    int reversedRows = 0;
    for (int r = 1; r <= 25; ++r) reversedRows += !reversedColumns(r).empty();
    EXPECT_EQ(reversedRows, 1) << m.keys;
  }
}

TEST_F(ToneMemoryScreenTest, ReadingShowsItsProgressAndEscStopsIt) {
  // 64 tones in 5.6 s is 87.5 ms a tone, so at 1860 ms 21 tones are in (1837.5 ms) and the 22nd is
  // under way. A change to the simulator's timing moves these counts.
  EXPECT_EQ(runNow("wait:1860 shot:reading Esc"), 3);
  EXPECT_NE(shot("reading").find("Reading tone 22 of 64   (Esc: stop)"), std::string::npos);
  EXPECT_EQ(status(), "Stopped: 21 of 64 tones read");  // at once: tone 22, on its way, is not taken
  // The 21st tone is slot 20, i35, at the start of row 5 + 20 / 4 = 10. Cells after it show their
  // numbers without names.
  EXPECT_EQ(row(10), gridRow("i35 Strings 5", "i36", "i37", "i38"));
  EXPECT_EQ(row(11), gridRow("i41", "i42", "i43", "i44"));
  EXPECT_EQ(row(20), gridRow("i85", "i86", "i87", "i88"));
}

TEST_F(ToneMemoryScreenTest, KeysTypedWhileReadingWaitForTheGrid) {
  // The result 0 means that Enter took a tone and left the screen. Unlike Esc, these keys neither
  // stop the read nor get lost.
  EXPECT_EQ(runNow("Right Right Enter"), 0);  // typed at once, while the tones come in
  EXPECT_EQ(std::memcmp(voiceSession.workingVoice + commonBlockOffset, d10().toneSlot(2), toneDataSize), 0);  // i13
}

TEST_F(ToneMemoryScreenTest, EnterTakesTheToneAsAGetReplyAndSendsIt) {
  Bytes before(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize);
  EXPECT_EQ(run("Esc"), 0);
  EXPECT_EQ(Bytes(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize), before);  // Esc takes nothing
  // Reading all the tones and leaving again must not change anything in the instrument.
  EXPECT_EQ(d10().dataSetsApplied(), 0);

  EXPECT_EQ(run("Down Down Right Right Enter"), 0);  // i23
  Bytes tone = slotBytes(10);
  // The voice image is 8 header bytes, 246 tone bytes, a checksum and the closing 0xF7, 256 in
  // all. Only the first 246 bytes of a 256-byte slot have a place in it.
  EXPECT_EQ(Bytes(voiceSession.workingVoice + commonBlockOffset, voiceSession.workingVoice + checksumOffset), Bytes(tone.begin(), tone.begin() + 246));
  EXPECT_EQ(Bytes(voiceSession.workingVoice, voiceSession.workingVoice + 8), (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00}));
  unsigned sum = 0;
  // The checksum brings the sum of the address, the data and itself to a multiple of 128. The sum
  // starts at index 5, the first address byte, which leaves the five bytes before it out.
  for (int i = 5; i <= checksumOffset; ++i) sum += voiceSession.workingVoice[i];
  EXPECT_EQ(sum % 128, 0u);
  EXPECT_EQ(voiceSession.workingVoice[255], 0xF7);
  EXPECT_EQ(Bytes(d10().tone(), d10().tone() + 246), Bytes(tone.begin(), tone.begin() + 246));  // sent
}

TEST_F(ToneMemoryScreenTest, WriteStoresTheVoiceAndChecksIt) {
  // One string types both keys: w opens the question and n answers it.
  EXPECT_EQ(run("Right \"wn\""), 3);  // N: nothing is written
  EXPECT_EQ(d10().dataSetsApplied(), 0);
  EXPECT_EQ(status(), "");

  EXPECT_EQ(run("Right \"w\" shot:question \"y\""), 3);
  EXPECT_NE(shot("question").find("Write 'My Voice' over i12 'Bell 2'? (Y/N)"), std::string::npos);
  EXPECT_EQ(status(), "Stored in i12");
  // Compared in the simulator's own memory, so the message on the status line is not taken at its
  // word.
  EXPECT_EQ(Bytes(d10().toneSlot(1), d10().toneSlot(1) + 246), Bytes(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254));
  EXPECT_EQ(row(5), gridRow("i11 Bell 1", "i12 My Voice", "i13 Bell 3", "i14 Bell 4"));
}

TEST_F(ToneMemoryScreenTest, WriteToAProtectedMemoryIsNotStored) {
  d10().setMemoryProtect(true);
  Bytes before = slotBytes(1);
  EXPECT_EQ(run("Right \"wy\""), 3);
  // The refusal shows only because the slot is read back after the write and differs from the
  // voice.
  EXPECT_EQ(status(), "Not stored: the D-10 kept something else (memory protect?)");
  EXPECT_EQ(slotBytes(1), before);
  EXPECT_EQ(row(5), gridRow("i11 Bell 1", "i12 Bell 2", "i13 Bell 3", "i14 Bell 4"));  // what the instrument holds

  // From here on nothing answers. The new run reads no tones, so the question has no old name to
  // show, and the check after the write gets no reply.
  attachMpuBackend(makeSilentBackend());
  EXPECT_EQ(run("\"w\" shot:question \"y\""), 3);
  EXPECT_NE(shot("question").find("Write 'My Voice' to i11? (Y/N)"), std::string::npos);  // nothing read there
  EXPECT_EQ(status(), "Not stored: no reply");
}

TEST_F(ToneMemoryScreenTest, SavedBankIsTheInstrumentsMemoryByteForByteAndLoadsBack) {
  EXPECT_EQ(run("\"sMYBANK\" Enter"), 3);
  EXPECT_EQ(status(), "Saved MYBANK.syx: 64 tones");
  Bytes file = readFile("MYBANK.syx");
  // 64 data sets of 266 bytes: 8 of header, 256 of tone and 2 that close the set.
  ASSERT_EQ(file.size(), 17024u);
  for (int n = 0; n < toneSlotCount; ++n) {
    Bytes set(file.begin() + n * 266, file.begin() + (n + 1) * 266);
    // Address bytes hold seven bits, so a tone of 256 bytes moves the middle one on by 2. Slot 1
    // is at 08 02 00 and slot 63 at 08 7E 00, still below 0x80.
    EXPECT_EQ(Bytes(set.begin(), set.begin() + 8), (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x08, static_cast<uint8_t>(2 * n), 0x00}));
    EXPECT_EQ(Bytes(set.begin() + 8, set.begin() + 264), slotBytes(n)) << n;
  }

  // Loaded into a screen that holds other tones: the file's tones replace them.
  std::vector<uint8_t> changed(toneSlotCount * toneSlotSize);
  for (int n = 0; n < toneSlotCount; ++n) {
    std::memcpy(changed.data() + n * 256, d10().toneSlot(n), 256);
    // Only the names change, which is enough to tell on the grid whether a tone came from the file
    // or from the instrument.
    std::memcpy(changed.data() + n * 256, "Other     ", 10);
  }
  d10().loadToneMemory(changed.data());
  // MYBANK.syx is the only bank file here, so Enter on the first entry of the list opens it.
  EXPECT_EQ(run("\"l\" Enter"), 3);
  EXPECT_EQ(row(3), lineWith({{4, "║"}, {35, "MYBANK.syx"}, {76, "║"}}));
  EXPECT_EQ(status(), "64 tones");
  EXPECT_EQ(row(5), gridRow("i11 Bell 1", "i12 Bell 2", "i13 Bell 3", "i14 Bell 4"));
  EXPECT_EQ(d10().dataSetsApplied(), 0);  // the instrument is untouched until written

  // And saved again: the same bytes.
  EXPECT_EQ(run("\"l\" Enter \"sCOPY\" Enter"), 3);
  // The instrument holds the "Other" tones by now, so equal files show that S saves the bank on
  // the screen, not the instrument's.
  EXPECT_EQ(readFile("COPY.syx"), file);
}

TEST_F(ToneMemoryScreenTest, SaveAsksBeforeReplacingAFile) {
  writeFile("OLD.syx", {1, 2, 3});
  // The result 3 shows that the last Esc closed only the name prompt and left the screen open.
  EXPECT_EQ(run("\"sOLD\" Enter \"n\" Esc"), 3);  // N asks for a name again; nothing failed, so Esc does not give up
  EXPECT_EQ(readFile("OLD.syx"), (Bytes{1, 2, 3}));
}

TEST_F(ToneMemoryScreenTest, LoadListsBankFilesSortedAndReportsProblems) {
  writeFile("b.SYX", {0x00});
  writeFile("B0.syx", Bytes(300, 0x7E));  // after b.SYX without regard to case, before it by bytes
  writeFile("A.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 0, 0, 96});  // no track
  // One byte past 4 MB, just enough to be refused.
  writeFile("c.syx", Bytes(4 * 1024 * 1024 + 1, 0));
  writeFile("voice.p01", Bytes(256, 0));
  EXPECT_EQ(run("\"l\" shot:chooser"), 3);
  std::string chooser = shot("chooser");
  EXPECT_NE(chooser.find("Load a Bank File (.syx or .mid)"), std::string::npos);
  // voice.p01 is missing from the list because only .syx and .mid files are offered.
  EXPECT_EQ(row(5), gridRow("A.mid", "b.SYX", "B0.syx", "c.syx"));
  EXPECT_EQ(reversedColumns(5), columnRange(7, 11));  // the first file

  struct Case {
    const char* keys;
    const char* status;
  } cases[] = {
      {"\"l\" Enter", "A.mid: not a readable MIDI file"},
      {"\"l\" Right Enter", "b.SYX: no D-10 tone in it"},
      {"\"l\" Right Right Right Enter", "c.syx: over 4 MB, not a bank file"},
      {"\"l\" Esc", ""},
  };
  // Each case is a fresh run, so a failed or abandoned load must leave the title and the
  // instrument's tones in place.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.keys), 3) << c.keys;
    EXPECT_EQ(status(), c.status) << c.keys;
    EXPECT_EQ(row(3), lineWith({{4, "║"}, {32, "D-10 Tone Memory"}, {76, "║"}})) << c.keys;  // the grid as it was
    EXPECT_EQ(row(5), gridRow("i11 Bell 1", "i12 Bell 2", "i13 Bell 3", "i14 Bell 4")) << c.keys;
  }
}

TEST_F(ToneMemoryScreenTest, LoadListsEveryBankFileOverPagesWithItsLetters) {
  for (int i = 0; i < 300; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "b%03d.syx", i);
    writeFile(name, {0x00});
  }
  writeFile("t\xC3\xB6n.syx", {0x00});  // UTF-8, sorted last
  EXPECT_EQ(run("\"l\" PgDn PgDn PgDn PgDn"), 3);
  // Pages hold 64 files and no entry comes before the first file, so four PgDn lead to file 4 * 64
  // = 256.
  EXPECT_EQ(row(5), gridRow("b256.syx", "b257.syx", "b258.syx", "b259.syx"));
  // File 300 is the 45th on this page, at row 5 + 44 / 4 = 16 in the first column.
  EXPECT_EQ(row(16), gridRow("t\xC3\xB6n.syx", "", "", ""));  // the 301st file, its ö in code page 437
  EXPECT_EQ(row(17), gridRow("", "", "", ""));
}

TEST_F(ToneMemoryScreenTest, SendingABankStoresEveryToneAndCountsThem) {
  // A bank file of 64 tones called "File n".
  ToneBank bank;
  fillFileBank(&bank, d10());
  static uint8_t file[bankFileSize];
  writeBankBytes(bank, 0x10, file);
  writeFile("FILE.syx", Bytes(file, file + bankFileSize));

  EXPECT_EQ(run("\"l\" Enter \"d\" shot:question \"y\""), 3);
  EXPECT_NE(shot("question").find("Send all 64 tones to the D-10? (Y/N)"), std::string::npos);
  EXPECT_EQ(status(), "Stored 64 of 64 tones");
  // Whole slots are compared, all 256 bytes, not just the 246 that a voice image carries.
  for (int n = 0; n < toneSlotCount; ++n) EXPECT_EQ(std::memcmp(d10().toneSlot(n), bank.slot[n], toneSlotSize), 0) << n;

  SimulatedInstrument fresh;
  // Puts a new simulator's tones back in place of the file's, so that a tone getting past the
  // protection would show. The slots lie one after another, so the pointer to slot 0 covers all
  // 64.
  d10().loadToneMemory(fresh.toneSlot(0));
  d10().setMemoryProtect(true);
  EXPECT_EQ(run("\"l\" Enter \"dy\""), 3);
  EXPECT_EQ(status(), "Stored 0 of 64 tones (memory protect?)");
  EXPECT_EQ(std::memcmp(d10().toneSlot(0), fresh.toneSlot(0), toneSlotCount * toneSlotSize), 0);
}

// Esc during the read-back: the tones not read back are neither stored nor failed.
TEST_F(ToneMemoryScreenTest, StoppingTheCheckCountsOnlyTheTonesChecked) {
  ToneBank bank;
  fillFileBank(&bank, d10());
  static uint8_t file[bankFileSize];
  writeBankBytes(bank, 0x10, file);
  writeFile("FILE.syx", Bytes(file, file + bankFileSize));
  struct Case {
    bool memoryProtect;
    const char* status;
  } cases[] = {
      {false, "Checked 21 of 64, all stored; 43 not checked"},
      {true, "Checked 21 of 64, 0 stored (memory protect?); 43 not checked"},
  };
  SimulatedInstrument fresh;
  for (const Case& c : cases) {
    // The first case leaves the file's tones in memory. Without this reset the protected case
    // would read them back as matching and count them as stored.
    d10().loadToneMemory(fresh.toneSlot(0));
    d10().setMemoryProtect(c.memoryProtect);
    // The 9000 ms cover the sending of all 64 tones and end in the read-back after 21 of them,
    // leaving 64 - 21 = 43. Different send or read times would change these counts.
    EXPECT_EQ(run("\"l\" Enter \"dy\" wait:9000 shot:checking Esc"), 3);  // sent; Esc while reading back
    EXPECT_NE(shot("checking").find("Checking tone"), std::string::npos) << shot("checking");
    EXPECT_EQ(status(), c.status);
    if (!c.memoryProtect) {  // every tone was stored, the unchecked ones too
      for (int n = 0; n < toneSlotCount; ++n) EXPECT_EQ(std::memcmp(d10().toneSlot(n), bank.slot[n], toneSlotSize), 0) << n;
    }
  }
}

TEST_F(ToneMemoryScreenTest, NoInstrumentShowsGetsMessageAndAnEmptyGrid) {
  // With no backend at all the screen still opens, and the cells show their numbers alone.
  attachMpuBackend(nullptr);
  EXPECT_EQ(run("shot:none"), 3);
  EXPECT_EQ(status(), "0 of 64 tones read: no MIDI interface");
  EXPECT_EQ(row(5), gridRow("i11", "i12", "i13", "i14"));
  // Enter on an empty cell leaves the screen open, hence 3 and not 0.
  EXPECT_EQ(run("Enter"), 3);  // nothing to take
  EXPECT_EQ(status(), "No tone there to take");
}

TEST_F(ToneMemoryScreenTest, ABankFilesStrayBytesAreCountedOnTheStatusLine) {
  ToneBank bank;
  fillFileBank(&bank, d10());
  static uint8_t file[bankFileSize];
  writeBankBytes(bank, 0x10, file);
  Bytes bytes = {0x00, 0x12, 0x34};  // junk before the first data set
  bytes.insert(bytes.end(), file, file + bankDataSetSize);
  bytes.insert(bytes.end(), {0x90, 0x3C, 0x40, 0xF8});  // a note between two (the clock byte is no stray)
  // The rest of the bank follows unchanged, so all 64 tones must still be found around the junk.
  bytes.insert(bytes.end(), file + bankDataSetSize, file + bankFileSize);
  writeFile("STRAY.syx", bytes);
  EXPECT_EQ(run("\"l\" Enter"), 3);
  // Three bytes before the first set and the three of the note make 6; 0xF8 may turn up anywhere
  // in a MIDI stream and is not counted.
  EXPECT_EQ(status(), "64 tones; skipped 6 stray bytes");
}

}  // namespace
