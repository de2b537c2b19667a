// The patch and timbre memory screens as text, and the Tab that turns the
// librarian's screens, against the simulated D-10.
#include "operations/record_memory_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "operations/tone_memory_screen.h"
#include "platform/mpu401_emulation.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/headless_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class RecordMemoryScreenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedD10Backend(SimulatedD10::quiet, nullptr));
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

// Tab turns tone memory, patch memory, timbre memory and the whole D-10 in a
// ring. Each screen reads the instrument on its first visit only; the patch
// screen keeps its page and cursor.
TEST_F(RecordMemoryScreenTest, TabTurnsTheLibrariansScreensReadingEachOnce) {
  typeScript("wait:6000 Tab wait:2000 shot:patches PgDn Right shot:page2 Tab wait:600 shot:timbres Tab shot:whole "
             "Tab shot:tones Tab shot:again");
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
  EXPECT_EQ(page2[23], "B12 Sim Patch B12");  // the cursor's record in full
  Lines timbres = shot("timbres");
  EXPECT_EQ(timbres[4], "   ║  A11 a11        │  A12 b16        │  A13 i23 Brass  │  A14 r16        ║");
  EXPECT_NE(shot("whole")[2].find("The Whole D-10"), std::string::npos);
  Lines tones = shot("tones");
  EXPECT_NE(tones[2].find("D-10 Tone Memory"), std::string::npos);
  EXPECT_EQ(tones[23], "");  // the tones as they were read, not read again
  Lines again = shot("again");
  EXPECT_EQ(again[2], page2[2]);
  EXPECT_EQ(again[23], "");  // not read again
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
  attachedSimulatedD10()->loadMemory(sevenBitAddress(0x08, 0x02, 0x00), reinterpret_cast<const uint8_t*>("Other"), 5);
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

// W writes the patch temporary area into the slot; where the data set does
// not take, a write request is tried, and its result code shown.
TEST_F(RecordMemoryScreenTest, WriteFallsBackOnAWriteRequestAndShowsItsResult) {
  struct Case {
    bool memoryProtect;
    const char* expected;
  } cases[] = {{false, "Stored in A12"}, {true, "Not stored: write protected"}};
  for (const Case& c : cases) {
    resetRecordMemory();
    attachMpuBackend(makeSimulatedD10Backend(SimulatedD10::quiet, nullptr));
    attachedSimulatedD10()->setMemoryProtect(c.memoryProtect);
    typeScript("wait:2000 Right \"W\" \"Y\" wait:1000 \"x\"");
    runHeadless([] { return showRecordMemory(patchMemoryScreen) ? 1 : 0; });
    EXPECT_EQ(status(), c.expected);
    const uint8_t* a12 = attachedSimulatedD10()->memory(recordAddress(memoryAreas[patchMemoryArea], 1) + 21);
    EXPECT_EQ(std::string(a12, a12 + 13), c.memoryProtect ? "Sim Patch A12" : "Sim Patch A11");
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

}  // namespace
