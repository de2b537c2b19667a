// The patch and timbre memory screens as text, and the Tab that turns the
// librarian's screens, against the simulated D-10.
#include "operations/operations_session.h"
#include "operations/record_memory_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "operations/tone_memory_screen.h"
#include "platform/mpu401_emulation.h"
#include "operations/memory_dump.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/headless_fixture.h"
#include "voice/roland_link.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/tapped_backend.h"
#include "voice/edited_areas.h"
#include "voice/instrument_unit.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Lines = std::vector<std::string>;

int timbreAddress(int record) { return recordAddress(memoryAreas[timbreMemoryArea], record); }
int partTimbreAddress(int part) { return recordAddress(memoryAreas[timbreTemporaryArea], part - 1); }
Bytes heldAt(int address, int count) {
  const uint8_t* held = attachedSimulatedInstrument()->memory(address);
  return Bytes(held, held + count);
}
void writeFile(const std::string& name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class RecordMemoryScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  static Lines shot(const std::string& name) {
    std::ifstream file(shotDirectory() + "/" + name + ".txt");
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
  }
  static std::string status() {
    std::string line = screenText()[23];
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }
  ScratchDirectory scratch;
};

// Tab turns tone memory, patch memory, timbre memory, the whole D-10 and the library in a
// ring. Each screen reads the instrument on its first visit only; the patch
// screen keeps its page and cursor.
TEST_F(RecordMemoryScreenTest, TabTurnsTheLibrariansScreensReadingEachOnce) {
  typeScript("wait:6000 Tab wait:2000 shot:patches PgDn Right shot:page2 Tab wait:600 shot:timbres Tab shot:whole "
             "Tab shot:library Tab shot:tones Tab shot:again");
  EXPECT_EQ(runHeadless([] {
              showToneMemory();
              return 0;
            }),
            3);
  Lines patches = shot("patches");
  ASSERT_GE(patches.size(), 24u);
  EXPECT_EQ(patches[2], "   ║                    D-10 Patch Memory   Page 1 of 2                    ║");
  EXPECT_EQ(patches[4], "   ║  A11 Sim Patch  │  A12 Sim Patch  │  A13 Sim Patch  │  A14 Sim Patch  ║");
  EXPECT_EQ(patches[23], "128 patches read from the D-10");
  Lines page2 = shot("page2");
  EXPECT_EQ(page2[2], "   ║                    D-10 Patch Memory   Page 2 of 2                    ║");
  EXPECT_NE(page2[20].find(" B12 Sim Patch B12 "), std::string::npos);  // the cursor's record in full
  Lines timbres = shot("timbres");
  EXPECT_EQ(timbres[4], "   ║  A11 a11        │  A12 b16        │  A13 i23 Brass  │  A14 r16        ║");
  EXPECT_NE(shot("whole")[2].find("The Whole D-10"), std::string::npos);
  EXPECT_NE(shot("library")[2].find("Library"), std::string::npos);
  Lines tones = shot("tones");
  EXPECT_NE(tones[2].find("D-10 Tone Memory"), std::string::npos);
  EXPECT_EQ(tones[23], "");  // the tones as they were read, not read again
  Lines again = shot("again");
  EXPECT_EQ(again[2], page2[2]);
  EXPECT_EQ(again[23], "");  // not read again
}

// A cell cuts a patch's 16-letter name and a timbre's tone name; the
// cursor's record stands whole in the rule below the grid, from the first
// drawing on, across moves and pages.
TEST_F(RecordMemoryScreenTest, TheCursorsRecordShowsWholeBelowTheGrid) {
  attachedSimulatedInstrument()->loadMemory((0x07 << 14) + 38 + 21, reinterpret_cast<const uint8_t*>("Hyper Ensemble 1"), 16);
  attachedSimulatedInstrument()->loadMemory((0x08 << 14) + 10 * 256, reinterpret_cast<const uint8_t*>("Brass Sect"), 10);
  const Bytes worked = {2, 10, 24, 50, 12, 0, 1, 0};  // i23
  attachedSimulatedInstrument()->loadMemory(partTimbreAddress(1), worked.data(), 8);
  typeScript("wait:6000 Tab wait:2000 shot:first Right shot:moved PgDn shot:page2 Tab wait:600 Right Right shot:timbre "
             "\"W\" wait:200 shot:question \"N\"");
  runHeadless([] {
    showToneMemory();
    return 0;
  });
  EXPECT_EQ(shot("question")[23], "Write i23 'Brass Sect' over A13 i23 'Brass Sect'? (Y/N)");  // W's question quotes the names
  const struct {
    const char* shot;
    const char* cell;       // as the cell shows it, cut
    const char* selection;  // below the grid
  } cases[] = {
      {"first", "A11 Sim Patch ", " A11 Sim Patch A11 "},
      {"moved", "A12 Hyper Ense", " A12 Hyper Ensemble 1 "},
      {"page2", "", " B12 Sim Patch B12 "},
      {"timbre", "A13 i23 Brass ", " A13 i23 Brass Sect "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    Lines screen = shot(c.shot);
    ASSERT_GE(screen.size(), 24u);
    EXPECT_NE(screen[4].find(c.cell), std::string::npos) << screen[4];
    EXPECT_EQ(screen[20].rfind("   ╠═", 0), 0u) << screen[20];
    EXPECT_NE(screen[20].find(std::string("═") + c.selection + "═"), std::string::npos) << screen[20];
    EXPECT_EQ(screen[20].substr(screen[20].size() - 3), "╣");
  }
}

// A name's bytes read alike on the three screens, in a cell, below the
// patch and timbre grids and in W's question: a 0 byte as a blank, a control code or DEL as "?";
// what is read stays in the instrument as it was.
TEST_F(RecordMemoryScreenTest, ANamesBytesReadAlikeOnEveryScreen) {
  const uint8_t patchName[16] = {'O', 'd', 0, 'd', 0x01, 0x7F, ' ', 'P', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0};
  const uint8_t toneName[10] = {'B', 'r', 0, 's', 0x1B, 0x7F, ' ', ' ', 0, 0};
  const int patchA12Name = (0x07 << 14) + 38 + 21, toneI23Name = (0x08 << 14) + 10 * 256;
  attachedSimulatedInstrument()->loadMemory(patchA12Name, patchName, 16);
  attachedSimulatedInstrument()->loadMemory(toneI23Name, toneName, 10);
  typeScript("wait:6000 shot:tones Down Down Right Right \"W\" wait:200 shot:toneQuestion \"N\" Tab wait:2000 Right "
             "shot:patch \"W\" wait:200 shot:patchQuestion \"N\" Tab wait:600 Right Right shot:timbre");
  runHeadless([] {
    showToneMemory();
    return 0;
  });
  const struct {
    const char* shot;
    int row;
    const char* text;
  } cases[] = {
      {"tones", 6, "i23 Br s??"},
      {"toneQuestion", 23, "over i23 'Br s?\?'? (Y/N)"},
      {"patch", 4, "A12 Od d?? P"},
      {"patch", 20, " A12 Od d?? P "},
      {"patchQuestion", 23, "over A12 'Od d?? P'? (Y/N)"},
      {"timbre", 4, "A13 i23 Br s??"},
      {"timbre", 20, " A13 i23 Br s?? "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shot) + " row " + std::to_string(c.row));
    Lines screen = shot(c.shot);
    ASSERT_GT(screen.size(), std::size_t(c.row));
    EXPECT_NE(screen[c.row].find(c.text), std::string::npos) << screen[c.row];
  }
  EXPECT_EQ(heldAt(patchA12Name, 16), Bytes(patchName, patchName + 16));
  EXPECT_EQ(heldAt(toneI23Name, 10), Bytes(toneName, toneName + 10));
}

// What the tone, patch and timbre screens read shows as read on the whole
// D-10's screen; the areas none of them reads do not.
TEST_F(RecordMemoryScreenTest, TheWholeD10ShowsWhatTheOtherScreensRead) {
  typeScript("wait:6000 Tab wait:2000 Tab wait:600 Tab shot:whole");
  runHeadless([] {
    showToneMemory();
    return 0;
  });
  Lines whole = shot("whole");
  ASSERT_GE(whole.size(), 12u);
  const std::pair<int, const char*> states[] = {{4, "not read"}, {5, "read"}, {6, "read"}, {7, "read"}, {8, "not read"}, {11, "not read"}};
  for (const auto& [row, state] : states) {
    std::string line = whole[row].substr(0, whole[row].rfind("║"));
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line.substr(line.size() - std::string(state).size() - 3), std::string("   ") + state) << whole[row];
  }
}

// The patch memory's first read, stopped in either of its two requests,
// ends at once with the patches that had come whole; the screen's next read
// (G) takes the instrument's patches, the rest of the stopped reply passed over.
TEST_F(RecordMemoryScreenTest, EscStopsTheFirstReadAtOnceInEitherRequest) {
  struct Case {
    unsigned escMs;
    const char* status;
  } cases[] = {
      {1450, "Stopped: 108 of 128 patches read"},  // the second and last request: 768 bytes
      {700, "Stopped: 54 of 128 patches read"},    // the first: 4,096 bytes, half of them still to come
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    resetOperationsSession();
    forgetMessagesInFlight();  // each read on a quiet line
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    typeScript("wait:" + std::to_string(c.escMs) + " Esc wait:300 shot:stopped wait:2000 \"x\"");
    EXPECT_EQ(runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; }), 3);
    Lines stopped = shot("stopped");
    ASSERT_GE(stopped.size(), 24u);
    EXPECT_EQ(stopped[23], c.status);
    EXPECT_EQ(status(), c.status);
  }
  typeScript("\"G\" wait:3000 \"x\"");
  EXPECT_EQ(runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; }), 3);
  EXPECT_EQ(status(), "128 patches read from the D-10");
}

// The tone memory screen too: a second visit shows the tones as read, the
// cursor where it was, until G reads them again.
TEST_F(RecordMemoryScreenTest, TheToneMemoryIsReadOnceUntilGAsks) {
  typeScript("wait:6000 Right Esc");
  EXPECT_EQ(runHeadless([] {
              showToneMemory();
              return 0;
            }),
            0);
  attachedSimulatedInstrument()->loadMemory(sevenBitAddress(0x08, 0x02, 0x00), reinterpret_cast<const uint8_t*>("Other"), 5);
  typeScript("shot:kept \"G\" wait:6000 shot:again");
  EXPECT_EQ(runHeadless([] {
              showToneMemory();
              return 0;
            }),
            3);
  Lines kept = shot("kept"), again = shot("again");
  ASSERT_GE(kept.size(), 24u);
  EXPECT_NE(kept[4].find("i12 Bell 2"), std::string::npos);
  EXPECT_EQ(kept[23], "");
  EXPECT_NE(again[4].find("i12 Other2"), std::string::npos);
  EXPECT_EQ(again[23], "64 tones read from the D-10");
}

// W fetches the patch temporary area and stores it as a data set into the
// slot (A12 at 07 00 26, 38 bytes), then reads the slot back; no write
// request goes out. With memory protect on the read-back tells that the slot
// kept its patch.
TEST_F(RecordMemoryScreenTest, WriteStoresTheRecordAsADataSetAndReadsItBack) {
  struct Case {
    bool memoryProtect;
    const char* expected;
  } cases[] = {{false, "Stored in A12"}, {true, "Not stored: the D-10 kept something else (memory protect?)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryProtect);
    resetOperationsSession();
    CableTap tap;
    attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
    attachedSimulatedInstrument()->setMemoryProtect(c.memoryProtect);
    Bytes temporary = heldAt(0x03 << 14 | 0x04 << 7, 38);
    typeScript("wait:2000 Right \"W\" \"Y\" wait:1000 \"x\"");
    runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
    EXPECT_EQ(status(), c.expected);
    const int a12 = 0x07 << 14 | 0x00 << 7 | 0x26;
    std::vector<Bytes> stores;
    for (const Bytes& m : tap.messages)
      if (m.size() > 8 && m[4] == 0x12) stores.push_back(m);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0], rolandDataSet(0x10, a12, temporary));
    Bytes readBack = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x07, 0x00, 0x26, 0x00, 0x00, 38});
    EXPECT_EQ(tap.messages.back(), readBack);
    const uint8_t* name = attachedSimulatedInstrument()->memory(a12 + 21);
    EXPECT_EQ(std::string(name, name + 13), c.memoryProtect ? "Sim Patch A12" : "Sim Patch A11");
  }
}

// W's question names what would be written and what the slot holds, a name
// in quotes as the tone memory's W has it; N leaves the slot as it was and
// sends it nothing.
TEST_F(RecordMemoryScreenTest, WritesQuestionNamesBothRecords) {
  const struct {
    RecordScreen screen;
    const char* question;
  } cases[] = {
      {patchMemoryScreen, "Write 'Probe' over A12 'Fantasia'? (Y/N)"},
      {timbreMemoryScreen, "Write i16 over A12 b16? (Y/N)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    resetOperationsSession();
    CableTap tap;
    attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
    SimulatedInstrument* d10 = attachedSimulatedInstrument();
    d10->loadMemory((0x03 << 14 | 0x04 << 7) + 21, reinterpret_cast<const uint8_t*>("Probe           "), 16);
    d10->loadMemory((0x07 << 14) + 38 + 21, reinterpret_cast<const uint8_t*>("Fantasia        "), 16);
    const Bytes worked = {2, 5, 12, 40, 2, 1, 0, 0};  // i16
    d10->loadMemory(partTimbreAddress(1), worked.data(), 8);
    int slot = c.screen == patchMemoryScreen ? recordAddress(memoryAreas[patchMemoryArea], 1) : timbreAddress(1);
    Bytes before = heldAt(slot, 8);
    typeScript("wait:2000 Right \"W\" wait:200 shot:question \"N\" wait:200 \"x\"");
    static RecordScreen screen;
    screen = c.screen;
    runHeadless([] { return showRecordMemory(screen) ? 1 : 0; });
    Lines question = shot("question");
    ASSERT_GE(question.size(), 24u);
    EXPECT_EQ(question[23], c.question);
    EXPECT_EQ(heldAt(slot, 8), before);
    for (const Bytes& m : tap.messages) EXPECT_FALSE(m.size() > 5 && m[4] == 0x12) << "a data set was sent";
  }
}

// S saves the shown patches alone; L reads them back from the file, and D
// sends them and reads every one back.
TEST_F(RecordMemoryScreenTest, SavesLoadsAndSendsTheShownBank) {
  typeScript("wait:2000 \"S\" \"pat\" Enter wait:100 \"L\" wait:100 Enter wait:100 shot:loaded \"D\" \"Y\" wait:4000 \"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  std::ifstream file("pat.syx", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.size(), 128u * 38 + 19 * 10);  // the patch memory in 19 data sets
  Lines loaded = shot("loaded");
  EXPECT_NE(loaded[2].find("pat.syx"), std::string::npos);
  EXPECT_EQ(loaded[23], "128 patches");
  EXPECT_EQ(status(), "Stored 128 of 128 patches");
}

// With --part 3, the timbre screen works with part 3's temporary area: W
// stores it (A12 at 05 00 08; memory protect leaves the slot as it was, and
// no write request is tried), Enter sends the cursor's timbre there; part 1
// stays as it was.
TEST_F(RecordMemoryScreenTest, TheTimbreScreenWorksWithThePartNamed) {
  const Bytes worked = {2, 5, 12, 40, 2, 1, 0, 0};  // i16, key shift 0, fine tune -10
  for (bool memoryProtect : {false, true}) {
    SCOPED_TRACE(memoryProtect);
    resetOperationsSession();
    CableTap tap;
    attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
    SimulatedInstrument* d10 = attachedSimulatedInstrument();
    d10->loadMemory(partTimbreAddress(3), worked.data(), 8);
    d10->setMemoryProtect(memoryProtect);
    Bytes part1 = heldAt(partTimbreAddress(1), 16), a11 = heldAt(timbreAddress(0), 8), a12 = heldAt(timbreAddress(1), 8);
    voiceSession.editedPart = 3;
    typeScript("wait:1000 Right \"W\" \"Y\" wait:1000 shot:written Left Enter wait:200 \"x\"");
    runHeadless([] { return showRecordMemory(timbreMemoryScreen) ? 1 : 0; });
    Lines written = shot("written");
    ASSERT_GE(written.size(), 24u);
    if (memoryProtect) {
      EXPECT_EQ(written[23], "Not stored: the D-10 kept something else (memory protect?)");
      EXPECT_EQ(heldAt(timbreAddress(1), 8), a12);
      for (const Bytes& m : tap.messages) EXPECT_FALSE(m.size() > 5 && m[4] == 0x12 && m[5] == 0x40);
    } else {
      EXPECT_EQ(written[23], "Stored in A12");
      EXPECT_EQ(heldAt(timbreAddress(1), 8), worked);
      EXPECT_NE(std::find(tap.messages.begin(), tap.messages.end(), rolandDataSet(0x10, 0x05 << 14 | 0x08, worked)),
                tap.messages.end());
      EXPECT_NE(written[4].find("A12 i16"), std::string::npos);
    }
    EXPECT_EQ(status(), "A11 sent to part 3");
    EXPECT_EQ(heldAt(partTimbreAddress(3), 8), a11);
    EXPECT_EQ(heldAt(partTimbreAddress(1), 16), part1);
  }
}

// L takes the patches of a dump made elsewhere: another unit's device ID,
// one data set a patch, bank A only, another maker's message among them.
// The screen shows the file's patches and nothing of bank B; the timbre
// screen finds nothing of its own in the file and keeps what it shows.
TEST_F(RecordMemoryScreenTest, LoadsThePatchesOfADumpFromElsewhere) {
  Bytes file = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
  for (int record = 0; record < 64; ++record) {
    Bytes patch(38, 0);
    std::string name = "Dump " + std::to_string(record) + "               ";
    for (int i = 0; i < 16; ++i) patch[21 + i] = static_cast<uint8_t>(name[i]);
    Bytes message = rolandDataSet(0x13, recordAddress(memoryAreas[patchMemoryArea], record), patch);
    file.insert(file.end(), message.begin(), message.end());
  }
  writeFile("elsewhere.syx", file);
  typeScript("wait:2000 \"L\" wait:100 Enter wait:100 shot:loaded Right shot:cursor PgDn shot:bankB \"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  Lines loaded = shot("loaded"), bankB = shot("bankB");
  ASSERT_GE(loaded.size(), 24u);
  EXPECT_EQ(loaded[2], "   ║                      elsewhere.syx   Page 1 of 2                      ║");
  EXPECT_EQ(loaded[4], "   ║  A11 Dump 0     │  A12 Dump 1     │  A13 Dump 2     │  A14 Dump 3     ║");
  EXPECT_EQ(loaded[23], "64 patches; skipped 1 other message");
  EXPECT_NE(shot("cursor")[20].find(" A12 Dump 1 "), std::string::npos);
  EXPECT_EQ(bankB[4], "   ║  B11            │  B12            │  B13            │  B14            ║");

  typeScript("wait:1000 \"L\" wait:100 Enter wait:100 \"x\"");
  runHeadless([] { return showRecordMemory(timbreMemoryScreen) ? 1 : 0; });
  EXPECT_EQ(status(), "elsewhere.syx: no timbres in it");
  EXPECT_NE(screenText()[4].find("A11 a11"), std::string::npos);
}

// D sends the timbres shown (here a file's, A12 changed) and reads them all
// back: each data set 20 ms after the one before; with memory protect on,
// the count says what the instrument kept.
TEST_F(RecordMemoryScreenTest, SendingTheTimbresShownChecksEachOne) {
  struct Case {
    bool memoryProtect;
    const char* expected;
  } cases[] = {{false, "Stored 128 of 128 timbres"}, {true, "Stored 127 of 128 timbres (memory protect?)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    resetOperationsSession();
    static MemoryDump dump;
    SimulatedInstrument reference;
    dumpOfInstrument(reference, &dump);
    for (int place = 0; place < dumpAreaCount; ++place)
      if (dumpAreas[place].area != timbreMemoryArea) std::fill_n(dump.known + dumpAreaOffset(place), dumpAreaSize(place), false);
    const Bytes changed = {3, 6, 20, 50, 12, 2, 0, 0};  // r07
    std::copy(changed.begin(), changed.end(), dump.bytes + dumpIndexOf(timbreAddress(1)));
    Bytes file;
    writeDumpBytes(dump, 0x10, &file);
    writeFile("timbres.syx", file);
    CableTap tap;
    attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
    attachedSimulatedInstrument()->setMemoryProtect(c.memoryProtect);
    typeScript("wait:1000 \"L\" wait:100 Enter wait:100 \"D\" \"Y\" wait:3000 \"x\"");
    runHeadless([] { return showRecordMemory(timbreMemoryScreen) ? 1 : 0; });
    EXPECT_EQ(status(), c.expected);
    EXPECT_EQ(heldAt(timbreAddress(1), 8), c.memoryProtect ? Bytes(reference.memory(timbreAddress(1)), reference.memory(timbreAddress(1)) + 8) : changed);
    std::vector<uint64_t> dataSetsAtUs;
    for (std::size_t i = 0; i < tap.messages.size(); ++i)
      if (tap.messages[i][4] == 0x12) dataSetsAtUs.push_back(tap.sentAtUs[i]);
    ASSERT_EQ(dataSetsAtUs.size(), 4u);  // 1,024 bytes in data sets of 256
    for (std::size_t i = 1; i < dataSetsAtUs.size(); ++i) EXPECT_GE(dataSetsAtUs[i] - dataSetsAtUs[i - 1], 20000u) << i;
  }
}

// Enter on a patch changes what the instrument plays: the patch page shows
// the patch taken (kept as A11 of the D-10), and the upper tone it names for
// part 1 is asked about, while the tone being edited has unsaved changes,
// and fetched. No keeps everything as it was.
TEST_F(RecordMemoryScreenTest, TakingAPatchUpdatesThePatchPageAndFetchesTheToneItNames) {
  CableTap tap;
  attachMpuBackend(makeTappedBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &tap));
  SimulatedInstrument* d10 = attachedSimulatedInstrument();
  const int patchTemporary = 0x03 << 14 | 0x04 << 7, a11 = 0x07 << 14;
  const Bytes upperI11 = {2, 0}, upperI16 = {2, 5};  // group i, numbers 0 and 5; the upper tone at +4
  d10->loadMemory(patchTemporary + 4, upperI11.data(), 2);
  d10->loadMemory(a11 + 4, upperI16.data(), 2);
  Bytes patch = heldAt(a11, 38);
  std::memcpy(voiceSession.areaWorking[editedPatch], heldAt(patchTemporary, 38).data(), 38);
  Bytes before(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38);
  voiceSession.workingVoice[8] = 'Q';  // an edit of the tone's name, not kept anywhere

  typeScript("wait:2000 Enter shot:asked \"n\" wait:100 Enter \"y\" wait:1000 \"x\"");
  runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
  EXPECT_EQ(shot("asked")[23], "Replace the tone being edited? (Y/N)");
  std::vector<Bytes> toTemporary;
  for (std::size_t i = 0; i < tap.messages.size(); ++i)
    if (tap.messages[i].size() > 8 && tap.messages[i][4] == 0x12 && rolandNumber(&tap.messages[i][5]) == patchTemporary) {
      toTemporary.push_back(tap.messages[i]);
      ASSERT_LT(i + 1, tap.messages.size());
      // Then part 1's tone, 04 00 00, 246 bytes, is asked for.
      EXPECT_EQ(tap.messages[i + 1], withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76}));
    }
  EXPECT_EQ(toTemporary, std::vector<Bytes>{rolandDataSet(0x10, patchTemporary, patch)});  // once: after Y
  EXPECT_EQ(Bytes(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38), patch);
  EXPECT_FALSE(areaHasUnsavedChanges(editedPatch));
  EXPECT_EQ(voiceSession.areaKeptOrigin[editedPatch], "A11 of the D-10");
  EXPECT_EQ(Bytes(voiceSession.workingVoice + 8, voiceSession.workingVoice + 8 + 246), Bytes(d10->tone(1), d10->tone(1) + 246));
  EXPECT_EQ(Bytes(d10->tone(1), d10->tone(1) + 246), Bytes(d10->toneSlot(5), d10->toneSlot(5) + 246));
  EXPECT_EQ(status(), "A11 sent to the patch temporary area");
}

}  // namespace
