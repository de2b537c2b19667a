// Backup, restore and compare of the whole instrument, against the simulated
// D-10 behind the emulated interface, with the MIDI log recording what
// passes it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/whole_memory.h"
#include "platform/midi_link.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/midi_link_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"
#include "voice/instrument_unit.h"
#include "voice/voice_session.h"

namespace {

using Lines = std::vector<std::string>;

class WholeMemoryTest : public HeadlessTest {
 protected:
  std::string logPath = testTempPath("whole-memory.log");
  void TearDown() override {
    closeMidiLink();
    HeadlessTest::TearDown();
  }
  SimulatedInstrument* open(const std::string& link = "virtual") {
    openTestMidiLink(link, logPath);
    return attachedSimulatedInstrument();
  }
  // The data sets sent to the instrument, from the MIDI log.
  Lines dataSetsSent() const {
    std::ifstream file(logPath);
    Lines out;
    for (std::string line; std::getline(file, line);)
      if (line.rfind("out F0 41 10 16 12 ", 0) == 0) out.push_back(line.substr(4, 8 * 3 - 1));
    return out;
  }
};

int patchAddress(int record) { return recordAddress(memoryAreas[patchMemoryArea], record); }
int toneAddress(int slot) { return recordAddress(memoryAreas[toneMemoryArea], slot); }
int rhythmAddress(int key) { return recordAddress(memoryAreas[rhythmSetupMemoryArea], key); }

void poke(SimulatedInstrument* d10, int address, const std::string& bytes) {
  d10->loadMemory(address, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

std::string header(int address) {
  char text[32];
  std::snprintf(text, sizeof text, "F0 41 10 16 12 %02X %02X %02X", address >> 14 & 0x7F, address >> 7 & 0x7F, address & 0x7F);
  return text;
}

// Unit 20 (device 13h), and an instrument without the rhythm composer, as a
// D-5 is: the file is every other area as the instrument sent it, in the
// order system, timbres, patches, tones, rhythm setup.
TEST_F(WholeMemoryTest, ABackupIsTheInstrumentsDataSetsByteForByte) {
  for (bool composer : {true, false}) {
    SimulatedInstrument* d10 = open();
    ASSERT_TRUE(setUnitNumber(20));
    d10->setDeviceId(0x13);
    poke(d10, patchAddress(1) + 21, "Brass Sect");
    if (!composer)
      for (int composerArea : {0x0A, 0x0B, 0x0C}) d10->leaveOutAreaAt(composerArea << 14);  // 0A 00 00 ... 0C 00 00
    static MemoryDump dump;
    MemoryRead read = {};
    runHeadless([&] {
      read = readInstrumentMemory(nullptr, &dump, nullptr);
      return 0;
    });
    EXPECT_EQ(read.result, linkDone);
    for (int place = 0; place < dumpAreaCount; ++place) {
      bool composerArea = place >= 5;
      EXPECT_EQ(read.answered[place], composer || !composerArea) << place;
      EXPECT_EQ(read.unanswered[place], !composer && composerArea) << place;
    }
    std::string path = testTempPath("backup.syx");
    std::string reason;
    ASSERT_TRUE(saveDumpFile(path.c_str(), dump, voiceSession.unitDeviceId, &reason)) << reason;
    std::ifstream file(path, std::ios::binary);
    Bytes written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, backupBytesOf(*d10, 0x13)) << (composer ? "D-10" : "without the rhythm composer");
    closeMidiLink();
    resetInstrumentUnit();
  }
}

// The instrument differs from the file in patch A12, tone i23 and key D2 of
// the rhythm setup: only the data sets holding those go out (A12 straddles
// two), each is read back, and the report names what was restored.
TEST_F(WholeMemoryTest, ARestoreSendsOnlyWhatDiffersAndChecksIt) {
  SimulatedInstrument* d10 = open();
  static MemoryDump file;
  dumpOfInstrument(*d10, &file);
  poke(d10, patchAddress(1) + 21, "Brass 2");      // A12: bytes 38 ... 75, in the first data set
  poke(d10, patchAddress(6) + 30, "X");            // A17: 228 ... 265, across the first boundary
  poke(d10, toneAddress(10) + 40, "\x05\x06");     // i23
  poke(d10, rhythmAddress(14), "\x44");            // D2, note 38
  RestoreReport report;
  runHeadless([&] {
    report = restoreMemory(file, nullptr);
    return 0;
  });
  EXPECT_TRUE(restoreVerified(report));
  EXPECT_EQ(restoreReportLines(report), Lines{"Restored and verified: 2 patches, 1 tone, the rhythm setup"});
  int patches = memoryAreas[patchMemoryArea].start;
  EXPECT_EQ(dataSetsSent(), (Lines{header(patches), header(patches + 256), header(toneAddress(10)),
                                   header(memoryAreas[rhythmSetupMemoryArea].start)}));
  static MemoryDump now;
  dumpOfInstrument(*d10, &now);
  EXPECT_TRUE(memoryDifferences(file, now, "file", "D-10").empty());
}

// With memory protect on, nothing sent to a memory area takes: the report
// says which records and why; the system, which is not protected, takes.
// To an instrument that never answers, all the file holds goes, and the
// report says it is not verified; without an interface it says so and sends nothing.
TEST_F(WholeMemoryTest, ARestoreSaysPlainlyWhatKeptItFromTaking) {
  struct Case {
    const char* link;
    Lines expected;
  } cases[] = {
      {"virtual:protected",
       {"Not stored: 1 patch, 1 tone (is the D-10's memory protect on?)", "Patch A12", "Tone i23",
        "Restored and verified: the system"}},
      {"virtual:oneway",
       {"Sent, not verified: the instrument does not answer requests",
        "Sent: the system, 128 timbres, 128 patches, 64 tones, the rhythm setup, the rhythm patterns, the rhythm track, "
        "the rhythm patterns' header"}},
      {"none", {"Not restored: no MIDI interface"}},
  };
  for (const Case& c : cases) {
    SimulatedInstrument reference;
    static MemoryDump file;
    dumpOfInstrument(reference, &file);
    file.bytes[dumpIndexOf(patchAddress(1) + 21)] = 'Q';
    file.bytes[dumpIndexOf(toneAddress(10) + 3)] ^= 1;
    file.bytes[dumpIndexOf(memoryAreas[systemArea].start)] = 63;
    open(c.link);
    RestoreReport report;
    runHeadless([&] {
      report = restoreMemory(file, nullptr);
      return 0;
    });
    EXPECT_FALSE(restoreVerified(report)) << c.link;
    EXPECT_EQ(restoreReportLines(report), c.expected) << c.link;
    if (std::string(c.link) == "none") {
      EXPECT_TRUE(dataSetsSent().empty()) << c.link;
    }
    closeMidiLink();
  }
}

// The data sets of a restore leave at least 20 ms apart for the
// instrument's exclusive buffer, also through an interface that passes them
// on at once: here a card that answers every write at the same moment.
TEST_F(WholeMemoryTest, ARestoreLeavesTheInstrumentTimeBetweenDataSets) {
  const MemoryArea& rhythm = memoryAreas[rhythmSetupMemoryArea];
  int size = areaSize(rhythm), second = rhythm.start + 256;
  static MemoryDump file;
  clearDump(&file);
  for (int i = 0; i < size; ++i) {
    file.bytes[dumpIndexOf(rhythm.start + i)] = static_cast<uint8_t>(i % 100);
    file.known[dumpIndexOf(rhythm.start + i)] = true;
  }
  auto reply = [&](bool restored) {
    Bytes first(256), rest(static_cast<std::size_t>(size - 256));
    for (int i = 0; restored && i < size; ++i) (i < 256 ? first[i] : rest[i - 256]) = static_cast<uint8_t>(i % 100);
    Bytes both = rolandDataSet(0x10, rhythm.start, first), tail = rolandDataSet(0x10, second, rest);
    both.insert(both.end(), tail.begin(), tail.end());
    return both;
  };
  RecordingMpu mpu;
  mpu.replyAfterEachSysEx({reply(false), {}, {}, reply(true)});  // the request, two data sets, the read-back
  RestoreReport report;
  runHeadless([&] {
    report = restoreMemory(file, nullptr);
    return 0;
  });
  EXPECT_TRUE(restoreVerified(report));
  EXPECT_EQ(report.dataSetsSent, 2);
  const std::vector<RecordingMpu::SysExTime>& times = mpu.sysExTimes();
  ASSERT_EQ(times.size(), 4u);
  EXPECT_GE(times[2].startMs - times[1].endMs, 20u);
}

TEST(MemoryDifferences, ListByAreaAndRecordWithValuesAsShown) {
  SimulatedInstrument d10;
  static MemoryDump a, b;
  dumpOfInstrument(d10, &a);
  poke(&d10, patchAddress(1) + 21, "Brass Sect      ");
  dumpOfInstrument(d10, &b);
  poke(&d10, patchAddress(1) + 21, "Brass 2         ");
  poke(&d10, patchAddress(1) + 37, "\x01");                     // the spare byte
  poke(&d10, memoryAreas[systemArea].start, "\x3F");           // master tune 63
  poke(&d10, memoryAreas[timbreMemoryArea].start, "\x02\x16");  // A11: i37
  poke(&d10, rhythmAddress(14), "\x46");                        // D2: r07
  poke(&d10, toneAddress(10), "Other");                         // i23: the name and two more
  poke(&d10, toneAddress(10) + 20, "\x01\x01");
  poke(&d10, memoryAreas[rhythmPatternArea].start + 9, "\x7F\x7F\x7F");
  MemoryDump& before = b;
  static MemoryDump after;
  dumpOfInstrument(d10, &after);
  before.bytes[dumpIndexOf(rhythmAddress(14))] = 68;  // r05
  before.bytes[dumpIndexOf(memoryAreas[systemArea].start)] = 64;
  EXPECT_EQ(memoryDifferences(before, before, "A", "B").size(), 0u);
  Lines lines;
  for (const MemoryDifference& d : memoryDifferences(before, after, "A", "B")) lines.push_back(d.text);
  EXPECT_EQ(lines, (Lines{
                       "System  Master Tune:  64 -> 63",
                       "Timbre A11  Tone:  a11 -> i37",
                       "Patch A12  Name:  Brass Sect -> Brass 2",
                       "Patch A12  1 other byte differs",
                       "Tone i23  Brass 3 -> Other 3:  3 parameters differ",
                       "Rhythm D2  Tone:  r05 -> r07",
                       "Rhythm patterns  3 bytes differ",
                   }));
  // An area only one side holds is one line.
  for (int i = 0; i < dumpAreaSize(1); ++i) after.known[dumpAreaOffset(1) + i] = false;
  EXPECT_EQ(memoryDifferences(before, after, "A", "the D-10")[1].text, "Timbre memory  only in A");
}

// Files from elsewhere: any device ID, checksums checked, other makers'
// messages, requests, junk and data sets to areas a backup does not hold
// passed over and counted.
TEST(MemoryDumpReading, TakesDataSetsFromAnywhereAndCountsTheRest) {
  Bytes file = {0x00, 0x42, 0xF8};                                          // junk and a clock byte
  Bytes patch = rolandDataSet(0x1F, patchAddress(1) + 21, {'B', 'r', 'a', 's', 's'});  // unit 32
  Bytes badSum = rolandDataSet(0x10, toneAddress(0), {1, 2, 3});
  badSum[badSum.size() - 2] ^= 1;
  Bytes temporary = rolandDataSet(0x10, 0x04 << 14, {1, 2, 3});             // the tone temporary area
  Bytes yamaha = {0xF0, 0x43, 0x10, 0x01, 0xF7};
  Bytes request = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x07, 0, 0, 0, 1, 0});
  Bytes cut = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x90};                          // a status byte cuts it off
  for (const Bytes& m : {patch, badSum, temporary, yamaha, request, cut}) file.insert(file.end(), m.begin(), m.end());
  static MemoryDump dump;
  DumpReadCounts counts;
  EXPECT_EQ(readDumpBytes(file.data(), file.size(), &dump, &counts), 5);
  EXPECT_EQ(counts.dataSets, 1);
  EXPECT_EQ(counts.skipped[dumpSkippedChecksum], 1);
  EXPECT_EQ(counts.skipped[dumpSkippedOtherArea], 1);
  EXPECT_EQ(counts.skipped[dumpSkippedOtherMessage], 3);
  EXPECT_EQ(std::string(dump.bytes + dumpIndexOf(patchAddress(1) + 21), dump.bytes + dumpIndexOf(patchAddress(1) + 26)), "Brass");
  EXPECT_EQ(areaHoldingText(dump, 2), "1 patch in part");
  EXPECT_EQ(dumpSkippedText(counts), "skipped 1 with a bad checksum, 1 for another area, 3 other messages");
  // The part known goes out again as one data set on its own.
  std::vector<uint8_t> written;
  writeDumpBytes(dump, 0x10, &written);
  EXPECT_EQ(written, rolandDataSet(0x10, patchAddress(1) + 21, {'B', 'r', 'a', 's', 's'}));
}

// A bad checksum is counted as such only on a data set: a request with one is
// just another message, as a bank file counts it.
TEST(MemoryDumpReading, ARequestWithABadChecksumIsAnotherMessage) {
  Bytes request = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x07, 0, 0, 0, 1, 0});
  request[request.size() - 2] ^= 1;
  static MemoryDump dump;
  DumpReadCounts counts;
  EXPECT_EQ(readDumpBytes(request.data(), request.size(), &dump, &counts), 0);
  EXPECT_EQ(counts.skipped[dumpSkippedChecksum], 0);
  EXPECT_EQ(counts.skipped[dumpSkippedOtherMessage], 1);
}

}  // namespace
