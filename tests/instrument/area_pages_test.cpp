// The patch, rhythm setup and parts pages through the key loop against the
// simulated D-10: what each change sends, what the instrument then holds,
// the partial reserve's limit, a patch's tone change, undo, compare and the
// differences.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/main_loop.h"
#include "editor/pages.h"
#include "fields/area_fields.h"
#include "host/midi_link_assembly.h"
#include "instrument/instrument_link.h"
#include "operations/area_differences.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "screens/area_pages.h"
#include "tests/operations/scratch_directory.h"
#include "tests/screens/page_test_screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/midi_link_fixture.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/speaker_recording.h"
#include "tests/support/temp_paths.h"
#include "voice/edited_areas.h"
#include "voice/kept_voice.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Lines = std::vector<std::string>;

std::string hex(const Bytes& bytes) {
  std::string out;
  for (uint8_t byte : bytes) {
    char text[4];
    std::snprintf(text, sizeof text, out.empty() ? "%02X" : " %02X", byte);
    out += text;
  }
  return out;
}
std::string dataSet(int a, int b, int c, const Bytes& data) { return hex(rolandDataSet(0x10, a << 14 | b << 7 | c, data)); }
std::string request(int a, int b, int c, int size) {
  return hex(withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(size >> 14),
                           uint8_t(size >> 7 & 0x7F), uint8_t(size & 0x7F)}));
}

class AreaPagesTest : public HeadlessTest {
 protected:
  std::string logPath = testTempPath("area-pages.log");

  void SetUp() override {
    HeadlessTest::SetUp();
    openTestMidiLink("virtual", logPath);
    recordSpeaker();
  }
  void TearDown() override {
    closeMidiLink();
    grClose();
    HeadlessTest::TearDown();
  }

  SimulatedInstrument& d10() { return *attachedSimulatedInstrument(); }
  const uint8_t* held(int a, int b, int c) { return d10().memory(a << 14 | b << 7 | c); }

  void runKeys(const std::string& script) {
    typeScript(script);
    runHeadless([] {
      grInit(vgaDriver, vgaHiMode);
      grGetViewport(&drawing.screenViewport);
      session.running = true;
      redrawCurrentPage();
      while (session.running) handleKey();
      return 0;
    });
  }

  // The messages sent since the last call.
  Lines sent() {
    std::ifstream file(logPath);
    Lines out;
    for (std::string line; std::getline(file, line);)
      if (line.rfind("out ", 0) == 0) out.push_back(line.substr(4));
    Lines fresh(out.begin() + long(seen), out.end());
    seen = out.size();
    return fresh;
  }
  std::size_t seen = 0;

  bool promptShows(const std::string& text) {
    int y = int(22.0 * (drawing.screenViewport.bottom + 1) / 25);
    return ScreenReading::showsText(16, y, text);
  }
};

TEST_F(AreaPagesTest, ThePatchPageFetchesItsAreaAndSendsEachChangedByte) {
  runKeys("F6 Alt-G");
  EXPECT_EQ(sent(), (Lines{request(0x03, 0x04, 0x00, 38)}));
  EXPECT_EQ(0, std::memcmp(voiceSession.areaWorking[editedPatch], held(0x03, 0x04, 0x00), 38));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.areaWorking[editedPatch] + 21), 13), "Sim Patch A11");
  int mode = voiceSession.areaWorking[editedPatch][0];

  runKeys("\"+\" Down Down \"-10\" Enter");  // Key Mode stepped, Balance typed
  EXPECT_EQ(sent(), (Lines{dataSet(0x03, 0x04, 0x00, {uint8_t(mode + 1)}), dataSet(0x03, 0x04, 0x13, {40})}));
  EXPECT_EQ(held(0x03, 0x04, 0x00)[0], mode + 1);
  EXPECT_EQ(held(0x03, 0x04, 0x13)[0], 40);

  runKeys("Up Up Up \"Warm Split Pad\" Enter");  // the name: sixteen bytes, blank-padded
  EXPECT_EQ(sent(), (Lines{dataSet(0x03, 0x04, 0x15, Bytes(std::begin("Warm Split Pad  "), std::begin("Warm Split Pad  ") + 16))}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(held(0x03, 0x04, 0x15)), 16), "Warm Split Pad  ");
}

// The pointer reaches the values as on the tone pages: a click selects, the wheel steps.
TEST_F(AreaPagesTest, AClickSelectsAValueAndTheWheelStepsIt) {
  runKeys("F6 Alt-G");
  int balance = voiceSession.areaWorking[editedPatch][19];
  sent();
  runKeys("click:130,157 wheel:1,130,157");  // Balance: column 16, line 8
  EXPECT_EQ(sent(), (Lines{dataSet(0x03, 0x04, 0x13, {uint8_t(balance + 1)})}));
  EXPECT_EQ(session.pageState.areaItem[patchPage], 2);
}

TEST_F(AreaPagesTest, TheLowerTonesBytesComeBeforeTheUppers) {
  runKeys("F6 Alt-G Right Down \"-3\" Enter Right \"+5\" Enter");  // key shift: upper, then lower
  EXPECT_EQ(sent().back(), dataSet(0x03, 0x04, 0x06, {29}));
  EXPECT_EQ(held(0x03, 0x04, 0x07)[0], 21);
  EXPECT_EQ(held(0x03, 0x04, 0x06)[0], 29);
}

TEST_F(AreaPagesTest, TheRhythmPageShowsSixteenKeysAndPlaysTheSelectedOneOnPartRsChannel) {
  runKeys("F7 Alt-G PgDn Right \"+\"");  // key E2 (the 17th), its level
  Lines messages = sent();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], request(0x03, 0x01, 0x10, 340));
  int level = held(0x03, 0x01, 0x51)[0];
  EXPECT_EQ(messages[1], dataSet(0x03, 0x01, 0x51, {uint8_t(level)}));
  EXPECT_EQ(voiceSession.areaWorking[editedRhythmSetup][16 * 4 + 1], level);
  EXPECT_TRUE(ScreenReading::showsText(32, int(4.5 * 480 / 25), "E2"));

  runKeys("Left \"off\" Enter");
  EXPECT_EQ(sent(), (Lines{dataSet(0x03, 0x01, 0x50, {127})}));

  // Before the system area is fetched part R plays on channel 10; then on the channel it holds.
  runKeys("Space");
  EXPECT_EQ(sent(), (Lines{"99 28 40", "99 28 00"}));
  d10().loadMemory(0x10 << 14 | 21, Bytes{3}.data(), 1);
  runKeys("F8 Alt-G F7 Space");
  Lines after = sent();
  EXPECT_EQ(Lines(after.end() - 2, after.end()), (Lines{"93 28 40", "93 28 00"}));
}

// What Space sounds on each page of areas, from the notes on the wire: the
// patch page the test note (90 3C 40, and 90 3C 00 at the next Space); the
// rhythm setup the selected key (C1 is key 24) on part R's channel; the parts
// page the middle key on the selected part's channel. Until the system is
// fetched part R plays on channel 10 and a part on channel 1; then on the
// system's bytes 13-21 (parts 1-8 and R, 0-15 for channels 1-16).
TEST_F(AreaPagesTest, SpacePlaysWhatEachPageSounds) {
  auto notes = [this] {
    Lines out;
    for (const std::string& message : sent())
      if (message[0] == '9') out.push_back(message);
    return out;
  };
  struct Case {
    const char* keys;
    Lines heard;
  };
  const Case beforeTheSystem[] = {
      {"F6 Space", {"90 3C 40"}},
      {"Space", {"90 3C 00"}},
      {"F7 Down Space", {"99 19 40", "99 19 00"}},  // C#1
      {"F8 Down Down Space", {"90 3C 40", "90 3C 00"}},  // part 2
  };
  for (const Case& step : beforeTheSystem) {
    runKeys(step.keys);
    EXPECT_EQ(notes(), step.heard) << step.keys;
  }

  d10().loadMemory(0x10 << 14 | 14, Bytes{4}.data(), 1);   // part 2 on channel 5
  d10().loadMemory(0x10 << 14 | 21, Bytes{11}.data(), 1);  // part R on channel 12
  const Case withTheSystem[] = {
      {"Alt-G Space", {"94 3C 40", "94 3C 00"}},
      {"F7 Space", {"9B 19 40", "9B 19 00"}},
      {"F6 Space Space", {"90 3C 40", "90 3C 00"}},  // the test note keeps to channel 1
  };
  for (const Case& step : withTheSystem) {
    runKeys(step.keys);
    EXPECT_EQ(notes(), step.heard) << step.keys;
  }
}

// The nine reserves always go out together; one that would take the sum past
// 32 is refused with the beep, and the prompt says what is free.
TEST_F(AreaPagesTest, ThePartialReserveIsSentAsTheGroupOfNineAndKeptWithinThirtyTwo) {
  const Bytes reserves = {4, 4, 4, 4, 4, 4, 4, 2, 2};  // 32
  d10().loadMemory(0x10 << 14 | 4, reserves.data(), 9);
  runKeys("F8 Alt-G Down Left Left Left");  // part 1's reserve
  sent();
  speakerTones.clear();
  runKeys("\"+\"");
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(speakerTones.empty());
  EXPECT_TRUE(promptShows("Partial Reserve: 0 of 32 partials free"));

  runKeys("\"_\" \"6\" Enter");  // 31 reserved: part 1 may have 4, and 1 is free
  EXPECT_EQ(sent(), (Lines{dataSet(0x10, 0x00, 0x04, {3, 4, 4, 4, 4, 4, 4, 2, 2})}));
  EXPECT_TRUE(promptShows("Partial Reserve: 1 of 32 partials free"));
  runKeys("\"4\" Enter");
  EXPECT_EQ(sent(), (Lines{dataSet(0x10, 0x00, 0x04, {4, 4, 4, 4, 4, 4, 4, 2, 2})}));
  EXPECT_EQ(held(0x10, 0x00, 0x04)[0], 4);
}

// The entry line takes the longest text a field shows; a value refused says
// on the prompt line what the field takes, and nothing is sent.
TEST_F(AreaPagesTest, EveryShownValueCanBeTypedAndARefusalSaysTheRange) {
  struct Case {
    const char* keys;  // from each page's first field
    const char* typed;
    const char* sent;  // the data set, or nullptr when the value is refused
    const char* prompt;
  } cases[] = {
      {"F6 Down Down Down Down", "Tap Delay 3", "03 04 10 07", nullptr},
      {"F8 Right", "Tap Delay 2", "10 00 01 06", nullptr},
      {"F6 Right Down Down Down Down", "POLY 3", "03 04 0D 02", nullptr},  // the upper tone's assign mode
      {"F6 Down Down Down Down", "Tap Delay 9", nullptr, "Reverb Mode: Room 1 ... Off or 0 ... 8"},
      {"F6 Right Down Down Down Down", "3", nullptr, "Assign Mode: POLY 1 ... POLY 4"},
      {"F7", "r64", nullptr, "Tone: i11 ... i88, r01 ... r63 or Off"},
      {"F8 Down Right Right Right Right Right Right", "0", nullptr, "MIDI Channel: 1 ... 16 or Off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (int page = 0; page < editPageCount; ++page) session.pageState.areaItem[page] = session.pageState.areaRow[page] = 0;
    runKeys(std::string(c.keys).insert(2, " Alt-G"));
    sent();
    speakerTones.clear();
    runKeys(std::string("\"") + c.typed + "\" Enter");
    Lines messages = sent();
    if (c.sent) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].substr(15, 11), c.sent);
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_FALSE(speakerTones.empty());
      EXPECT_TRUE(promptShows(c.prompt));
    }
  }
}

TEST_F(AreaPagesTest, APartsTimbreGoesToItsTimbreTemporaryBytes) {
  runKeys("F8 Alt-G Down Down \"i12\" Enter");  // part 2's tone
  EXPECT_EQ(sent().back(), dataSet(0x03, 0x00, 0x10, {2, 1}));
  EXPECT_EQ(held(0x03, 0x00, 0x10)[0], 2);
  EXPECT_EQ(held(0x03, 0x00, 0x11)[0], 1);
}

// Part 1 plays the patch's upper tone and part 1's timbre's tone: choosing
// another on F6 or on F8 asks first when the tone being edited has unsaved
// changes, and the tone pages then hold the new tone.
TEST_F(AreaPagesTest, ChangingTheEditedPartsToneOnEitherPageAsksAndFetchesTheNewTone) {
  struct Case {
    const char* keys;  // to the tone of part 1
    int a, b, c;       // where its two bytes stand: the patch's upper tone, part 1's timbre
    const char* name;  // the edit that makes the tone's changes unsaved
  } cases[] = {{"F6 Alt-G Right", 0x03, 0x04, 0x04, "Edited"}, {"F8 Alt-G Down", 0x03, 0x00, 0x00, "Edit 8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    resetEditorSession();
    runKeys(std::string("Alt-G F5 \"") + c.name + "\" Enter " + c.keys + " \"i13\" Enter");
    EXPECT_TRUE(promptShows("Replace the tone being edited? (Y/N)"));
    sent();
    runKeys("\"n\"");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + 8), 6), c.name);

    runKeys("\"i13\" Enter \"y\"");
    EXPECT_EQ(sent(), (Lines{dataSet(c.a, c.b, c.c, {2, 2}), request(0x04, 0x00, 0x00, 246)}));
    EXPECT_EQ(0, std::memcmp(d10().tone(1), d10().toneSlot(2), 246));
    EXPECT_EQ(0, std::memcmp(voiceSession.workingVoice + 8, d10().toneSlot(2), 246));
    EXPECT_FALSE(hasUnsavedChanges(voiceSession.workingVoice));

    // One undo takes back both: the tone's bytes, then the edited voice.
    runKeys("Ctrl-Z");
    Lines messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].substr(0, 24), dataSet(c.a, c.b, c.c, {0, 0}).substr(0, 24));
    EXPECT_EQ(messages[1].substr(0, 24), "F0 41 10 16 12 04 00 00 ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + 8), 6), c.name);
    EXPECT_EQ(0, std::memcmp(d10().tone(1), voiceSession.workingVoice + 8, 246));
  }
}

TEST_F(AreaPagesTest, AChangeOfTheOtherPartsToneAsksNothing) {
  runKeys("Alt-G F5 \"Edited\" Enter F6 Alt-G Right Right \"i13\" Enter");  // the lower tone: part 2
  Lines messages = sent();
  EXPECT_EQ(messages.back(), dataSet(0x03, 0x04, 0x02, {2, 2}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + 8), 6), "Edited");
}

TEST_F(AreaPagesTest, UndoRedoAndTheDifferencesCoverTheAreaPages) {
  runKeys("F7 Alt-G Right \"+\" \"+\" Ctrl-Z");
  Lines messages = sent();
  int level = voiceSession.areaKept[editedRhythmSetup][1];
  EXPECT_EQ(messages.back(), dataSet(0x03, 0x01, 0x11, {uint8_t(level + 1)}));
  EXPECT_EQ(held(0x03, 0x01, 0x11)[0], level + 1);
  std::vector<std::string> entries = areaDifferenceEntries(rhythmPage);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("Key C1"), std::string::npos) << entries[0];
  EXPECT_NE(entries[0].find("Level"), std::string::npos) << entries[0];

  runKeys("Ctrl-Z");
  EXPECT_TRUE(areaDifferenceEntries(rhythmPage).empty());
  EXPECT_EQ(held(0x03, 0x01, 0x11)[0], level);
  runKeys("Ctrl-Y Ctrl-Y");
  EXPECT_EQ(held(0x03, 0x01, 0x11)[0], level + 2);

  // Undoing the fetch brings back the area as not known, and tells the instrument nothing.
  sent();
  runKeys("Ctrl-Z Ctrl-Z Ctrl-Z");
  Lines undone = sent();
  EXPECT_EQ(undone.size(), 2u);  // the two level steps; the fetch's undo sends nothing
  EXPECT_EQ(held(0x03, 0x01, 0x11)[0], level);
  EXPECT_EQ(voiceSession.areaWorking[editedRhythmSetup][1], 0);
  EXPECT_FALSE(voiceSession.areaFetched[editedRhythmSetup]);
}

// Undo of the first Get on each area page: the area is not known again (all
// zero, nothing against it in the differences), the instrument hears
// nothing; redo brings the fetched bytes back as kept from the D-10.
TEST_F(AreaPagesTest, UndoOfTheFirstGetChangesNothingOnTheInstrument) {
  struct Case {
    const char* page;
    int a, b, c, size;  // the area the page fetches, from the instrument's map
    EditedArea area;
  } cases[] = {
      {"F6", 0x03, 0x04, 0x00, 38, editedPatch},
      {"F7", 0x03, 0x01, 0x10, 340, editedRhythmSetup},
      {"F8", 0x10, 0x00, 0x00, 50, editedSystem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    resetEditorSession();
    Bytes before(held(c.a, c.b, c.c), held(c.a, c.b, c.c) + c.size);
    runKeys(std::string(c.page) + " Alt-G");
    sent();
    runKeys("Ctrl-Z");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Bytes(held(c.a, c.b, c.c), held(c.a, c.b, c.c) + c.size), before);
    EXPECT_EQ(Bytes(voiceSession.areaWorking[c.area], voiceSession.areaWorking[c.area] + c.size), Bytes(c.size, 0));
    EXPECT_FALSE(voiceSession.areaFetched[c.area]);
    EXPECT_FALSE(areaHasUnsavedChanges(c.area));
    EXPECT_EQ(voiceSession.areaKeptOrigin[c.area], noKeptArea);

    runKeys("Ctrl-Y");
    EXPECT_EQ(Bytes(voiceSession.areaWorking[c.area], voiceSession.areaWorking[c.area] + c.size), before);
    EXPECT_TRUE(voiceSession.areaFetched[c.area]);
    EXPECT_FALSE(areaHasUnsavedChanges(c.area));
    EXPECT_EQ(voiceSession.areaKeptOrigin[c.area], "the D-10");
  }
}

TEST_F(AreaPagesTest, CompareSoundsTheKeptAreaUntilTheNextKey) {
  runKeys("F6 Alt-G \"70\" Enter Down Down Down \"90\" Enter");  // the key mode refuses 70; Patch Level 90
  int kept = voiceSession.areaKept[editedPatch][20];
  EXPECT_EQ(held(0x03, 0x04, 0x14)[0], 90);
  runKeys("Alt-A");
  EXPECT_EQ(held(0x03, 0x04, 0x14)[0], kept);
  EXPECT_EQ(voiceSession.areaWorking[editedPatch][20], kept);
  runKeys("Down");
  EXPECT_EQ(held(0x03, 0x04, 0x14)[0], 90);
  EXPECT_EQ(voiceSession.areaWorking[editedPatch][20], 90);
}

// Alt-M stores as W does: the record as a data set into the slot, read back.
// B12 is patch 65: 07 00 00 + 65 x 38 = 07 13 26.
TEST_F(AreaPagesTest, MemorizeStoresThePatchInTheSlotTypedAndReadsItBack) {
  runKeys("F6 Alt-G \"+\"");
  sent();
  runKeys("Alt-M \"b12\" Enter");
  Bytes patch(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38);
  EXPECT_EQ(sent(), (Lines{dataSet(0x07, 0x13, 0x26, patch), request(0x07, 0x13, 0x26, 38)}));
  EXPECT_EQ(0, std::memcmp(held(0x07, 0x13, 0x26), patch.data(), 38));
  EXPECT_FALSE(areaHasUnsavedChanges(editedPatch));
  EXPECT_EQ(voiceSession.areaKeptOrigin[editedPatch], "B12 of the D-10");

  // With memory protect on the slot keeps its patch; the read-back says so, and what counts as kept stays.
  d10().setMemoryProtect(true);
  runKeys("\"+\" Alt-M \"b13\" Enter");
  EXPECT_NE(0, std::memcmp(held(0x07, 0x14, 0x4C), voiceSession.areaWorking[editedPatch], 38));
  EXPECT_TRUE(areaHasUnsavedChanges(editedPatch));
  sent();
  runKeys("Alt-M \"c11\" Enter");  // no such slot: nothing is sent
  EXPECT_TRUE(sent().empty());
}

// The rhythm setup memory (09 00 00, 85 keys x 4 bytes) is replaced whole
// only when the user says so; it goes as the instrument's own dump has it, a
// data set of 256 bytes and one of 84. A part's timbre goes to its slot:
// A21 is timbre 8, 05 00 00 + 8 x 8 = 05 00 40.
TEST_F(AreaPagesTest, MemorizeStoresTheRhythmSetupAndAPartsTimbre) {
  runKeys("F7 Alt-G Right \"+\"");
  Bytes before(held(0x09, 0x00, 0x00), held(0x09, 0x00, 0x00) + 340);
  sent();
  runKeys("Alt-M");
  EXPECT_TRUE(promptShows("Write the rhythm setup over the D-10's rhythm setup memory? (Y/N)"));
  runKeys("\"n\"");
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(Bytes(held(0x09, 0x00, 0x00), held(0x09, 0x00, 0x00) + 340), before);

  runKeys("Alt-M \"y\"");
  Bytes setup(voiceSession.areaWorking[editedRhythmSetup], voiceSession.areaWorking[editedRhythmSetup] + 340);
  EXPECT_EQ(sent(), (Lines{dataSet(0x09, 0x00, 0x00, Bytes(setup.begin(), setup.begin() + 256)),
                           dataSet(0x09, 0x02, 0x00, Bytes(setup.begin() + 256, setup.end())), request(0x09, 0x00, 0x00, 340)}));
  EXPECT_EQ(Bytes(held(0x09, 0x00, 0x00), held(0x09, 0x00, 0x00) + 340), setup);

  runKeys("F8 Alt-G Down Down \"i12\" Enter");  // part 2's tone
  sent();
  runKeys("Alt-M \"a21\" Enter");  // part 2's timbre into A21
  Bytes timbre(voiceSession.areaWorking[editedTimbres] + 16, voiceSession.areaWorking[editedTimbres] + 24);
  EXPECT_EQ(sent(), (Lines{dataSet(0x05, 0x00, 0x40, timbre), request(0x05, 0x00, 0x40, 8)}));
  EXPECT_EQ(Bytes(held(0x05, 0x00, 0x40), held(0x05, 0x00, 0x40) + 8), timbre);
}

// A page's record saved as a .syx file and loaded again: the bytes come back
// and the instrument hears them.
TEST_F(AreaPagesTest, AltSAndAltLKeepThePagesRecordInAFile) {
  ScratchDirectory directory;
  runKeys("F8 Alt-G Alt-S \"parts\" Enter");
  std::vector<uint8_t> saved(voiceSession.areaWorking[editedSystem], voiceSession.areaWorking[editedSystem] + 50);
  std::ifstream file("parts.syx", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.size(), std::size_t(144 + 10 + 50 + 10));
  runKeys("Down Right Right Right Right Right Right Right \"_\"");  // part 1's reserve
  EXPECT_NE(voiceSession.areaWorking[editedSystem][4], saved[4]);
  sent();
  runKeys("Alt-L \"parts\" Enter");
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.areaWorking[editedSystem], voiceSession.areaWorking[editedSystem] + 50), saved);
  EXPECT_EQ(held(0x10, 0x00, 0x04)[0], saved[4]);
  EXPECT_EQ(voiceSession.areaKeptOrigin[editedSystem], "parts.syx");  // what Compare and the differences name
  Lines messages = sent();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], dataSet(0x10, 0x00, 0x00, Bytes(saved.begin(), saved.end())));
  runKeys("Ctrl-Z");  // the load is one step
  EXPECT_NE(voiceSession.areaWorking[editedSystem][4], saved[4]);

  std::ofstream("short.syx", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 100);
  std::vector<uint8_t> before(voiceSession.areaWorking[editedSystem], voiceSession.areaWorking[editedSystem] + 50);
  runKeys("Alt-L \"short\" Enter");
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.areaWorking[editedSystem], voiceSession.areaWorking[editedSystem] + 50), before);
}

// A record is saved only under a .syx name, and a file already there is
// replaced only after Y: a voice file typed as the name stays as it was.
// A Load that brings another tone for the part being edited asks as a
// change does, then fetches the tone; one undo takes back both areas and the
// voice.
TEST_F(AreaPagesTest, ALoadThatChangesTheEditedPartsToneAsksFetchesAndUndoesAsOne) {
  ScratchDirectory directory;
  runKeys("F8 Alt-G Alt-S \"parts\" Enter");
  Bytes saved(voiceSession.areaWorking[editedTimbres], voiceSession.areaWorking[editedTimbres] + 144);
  runKeys("Down \"i13\" Enter Alt-G F5 \"Edit L\" Enter F8");  // part 1's tone, then an unsaved edit of it
  Bytes changed(voiceSession.areaWorking[editedTimbres], voiceSession.areaWorking[editedTimbres] + 144);
  ASSERT_NE(changed, saved);
  sent();
  runKeys("Alt-L \"parts\" Enter");
  EXPECT_TRUE(promptShows("Replace the tone being edited? (Y/N)"));
  runKeys("\"n\"");
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(Bytes(voiceSession.areaWorking[editedTimbres], voiceSession.areaWorking[editedTimbres] + 144), changed);

  runKeys("Alt-L \"parts\" Enter \"y\"");
  Lines messages = sent();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], dataSet(0x03, 0x00, 0x00, saved));
  EXPECT_EQ(messages[1].substr(0, 24), "F0 41 10 16 12 10 00 00 ");
  EXPECT_EQ(messages[2], request(0x04, 0x00, 0x00, 246));
  EXPECT_EQ(0, std::memcmp(voiceSession.workingVoice + 8, d10().tone(1), 246));

  runKeys("Ctrl-Z");
  EXPECT_EQ(Bytes(voiceSession.areaWorking[editedTimbres], voiceSession.areaWorking[editedTimbres] + 144), changed);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(voiceSession.workingVoice + 8), 6), "Edit L");
  EXPECT_EQ(Bytes(held(0x03, 0x00, 0x00), held(0x03, 0x00, 0x00) + 144), changed);
  EXPECT_EQ(0, std::memcmp(d10().tone(1), voiceSession.workingVoice + 8, 246));
}

// A patch taken on the patch memory screen shows on F6 at once, without a
// Get, and the upper tone it names (A12's is not A11's) is fetched for part
// 1; one undo takes both back, on the page and in the instrument.
TEST_F(AreaPagesTest, APatchTakenInTheLibrarianShowsOnThePatchPageAndUndoesAsAChange) {
  runKeys("Alt-G F6 Alt-G");
  Bytes voice(voiceSession.workingVoice + 8, voiceSession.workingVoice + 8 + 246);
  Bytes before(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38);
  runKeys("Alt-B wait:8000 Tab wait:8000 Right Enter wait:500 Esc wait:200");
  const uint8_t* a12 = held(0x07, 0x00, 0x26);
  EXPECT_EQ(Bytes(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38), Bytes(a12, a12 + 38));
  EXPECT_EQ(Bytes(held(0x03, 0x04, 0x00), held(0x03, 0x04, 0x00) + 38), Bytes(a12, a12 + 38));
  EXPECT_EQ(voiceSession.areaKeptOrigin[editedPatch], "A12 of the D-10");
  ASSERT_NE(a12[4] * 128 + a12[5], before[4] * 128 + before[5]);
  EXPECT_EQ(0, std::memcmp(voiceSession.workingVoice + 8, d10().tone(1), 246));
  EXPECT_NE(Bytes(voiceSession.workingVoice + 8, voiceSession.workingVoice + 8 + 246), voice);
  sent();
  runKeys("Ctrl-Z");
  Lines messages = sent();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], dataSet(0x03, 0x04, 0x00, before));
  EXPECT_EQ(messages[1].substr(0, 24), "F0 41 10 16 12 04 00 00 ");
  EXPECT_EQ(Bytes(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38), before);
  EXPECT_EQ(voiceSession.areaKeptOrigin[editedPatch], "the D-10");
  EXPECT_EQ(Bytes(voiceSession.workingVoice + 8, voiceSession.workingVoice + 8 + 246), voice);
  EXPECT_EQ(0, std::memcmp(d10().tone(1), voice.data(), 246));
}

TEST_F(AreaPagesTest, SavingAPagesRecordAsksBeforeReplacingAFile) {
  ScratchDirectory directory;
  const std::string voice(256, '\x11');
  std::ofstream("bass.p01", std::ios::binary) << voice;
  auto contents = [](const char* name) {
    std::ifstream file(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  };
  runKeys("F6 Alt-G Alt-S \"bass.p01\" Enter");
  EXPECT_EQ(contents("bass.p01"), voice);
  std::string record = contents("bass.p01.syx");
  EXPECT_EQ(record.size(), std::size_t(38 + 10));

  std::ofstream("Keep.SYX", std::ios::binary) << "mine";
  struct Case {
    const char* answer;
    const char* contents;
  };
  for (const Case& c : {Case{"N", "mine"}, Case{"Esc", "mine"}, Case{"Y", nullptr}}) {
    SCOPED_TRACE(c.answer);
    runKeys(std::string("Alt-S \"Keep.SYX\" Enter ") + (c.answer[1] ? c.answer : std::string("\"") + c.answer + "\""));
    EXPECT_EQ(contents("Keep.SYX"), c.contents ? c.contents : record);
    EXPECT_FALSE(std::ifstream("Keep.SYX.syx").good());
  }
}

// What the screen shows at each keyboard access and pause of the editor: a
// box shown for a while, or the prompt line while a key is awaited.
struct ScreenWatch {
  static inline Host headless;
  static inline std::function<void()> look;
  static void access(bool waiting) {
    look();
    headless.keyboardAccess(waiting);
  }
  explicit ScreenWatch(std::function<void()> each) {
    headless = host();
    look = std::move(each);
    static Host watched;
    watched = headless;
    watched.keyboardAccess = access;
    installHost(&watched);
  }
  ~ScreenWatch() { installHost(&headless); }
};

// Whether a notice box centred on the screen shows text.
bool noticeShows(const std::string& text) {
  int width = int(text.size()) * 8, middle = (grMaxX() + 1) / 2;
  for (int y = (grMaxY() + 1) / 2 - 16; y < (grMaxY() + 1) / 2 + 16; ++y)
    for (int x = middle - width / 2 - 2; x <= middle - width / 2 + 2; ++x)
      if (ScreenReading::showsText(x, y, text)) return true;
  return false;
}

// The pages' Save and Load take a name of the current directory, by the rule
// every box that asks for a file's name keeps, and say why a name is refused;
// nothing is written anywhere for a refused name.
TEST_F(AreaPagesTest, APagesFileNameIsOneOfTheCurrentDirectory) {
  ScratchDirectory directory;  // its folder "here" is the current one, so that ".." is the scratch's too
  std::filesystem::create_directories("here/sub");
  std::filesystem::current_path("here");
  const struct {
    std::string name;
    const char* refusal;
  } cases[] = {
      {"../up", "No \"/\" in a file name"},
      {"sub/x", "No \"/\" in a file name"},
      {directory.path + "/here/sub/x", "No \"/\" in a file name"},
      {"a\\\\b", "No \"\\\" in a file name"},
      {".hid", "A file name may not begin with \".\""},
      {"..", "A file name may not begin with \".\""},
  };
  runKeys("F6 Alt-G");
  std::ofstream("sub/x.syx") << "mine";
  for (const auto& c : cases) {
    for (const char* command : {"Alt-S", "Alt-L"}) {
      SCOPED_TRACE(c.name + " " + command);
      std::string said = std::string(command[4] == 'S' ? "Not saved: " : "Not loaded: ") + c.refusal;
      bool shown = false;
      {
        ScreenWatch watch([&] { shown = shown || noticeShows(said); });
        runKeys(std::string(command) + " \"" + c.name + "\" Enter");
      }
      EXPECT_TRUE(shown);
      EXPECT_EQ(filesHere(), std::vector<std::string>{"sub"});
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"), std::filesystem::directory_iterator()), 1);
      EXPECT_FALSE(std::filesystem::exists("../up.syx"));
    }
  }
}

// A name as long as the file system takes (255 bytes on Linux's file
// systems) is saved and loaded whole; on the prompt line its end shows after
// an arrow that says more stands before it. A name one longer with ".syx"
// is the file system's refusal, said.
TEST_F(AreaPagesTest, APagesFileNameMayBeAsLongAsTheFileSystemTakes) {
  ScratchDirectory directory;
  runKeys("F6 Alt-G");
  std::vector<uint8_t> patch(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38);
  const std::string question = "Save the patch as (.syx): ";
  const int shownColumns = 76 - int(question.size());  // the prompt line's 76 columns
  const struct {
    std::string typed, file;
  } cases[] = {
      {"d5-factory-patches", "d5-factory-patches.syx"},
      {std::string(251, 'p'), std::string(251, 'p') + ".syx"},
      {std::string(250, 'q') + ".SYX", std::string(250, 'q') + ".SYX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.size());
    bool endShown = false;
    std::string tail = int(c.typed.size()) > shownColumns ? "\x11" + c.typed.substr(c.typed.size() - (shownColumns - 1)) : c.typed;
    {
      ScreenWatch watch([&] { endShown = endShown || promptShows(question + tail); });
      runKeys("Alt-S \"" + c.typed + "\" Enter");
    }
    EXPECT_TRUE(endShown);
    ASSERT_TRUE(std::filesystem::exists(c.file));
    voiceSession.areaWorking[editedPatch][0] ^= 1;
    runKeys("Alt-L \"" + c.typed + "\" Enter");
    EXPECT_EQ(std::vector<uint8_t>(voiceSession.areaWorking[editedPatch], voiceSession.areaWorking[editedPatch] + 38), patch);
    EXPECT_EQ(voiceSession.areaKeptOrigin[editedPatch], c.file);
    std::filesystem::remove(c.file);
  }
  // Backspace takes back the last letter, also of a name longer than the line; Esc gives up.
  runKeys("Alt-S \"" + std::string(60, 's') + "xy\" Backspace Backspace Enter Alt-S \"gone\" Esc");
  EXPECT_EQ(filesHere(), std::vector<std::string>{std::string(60, 's') + ".syx"});
  std::filesystem::remove(std::string(60, 's') + ".syx");
  bool said = false;
  {
    ScreenWatch watch([&] { said = said || noticeShows("Not saved: File name too long"); });
    runKeys("Alt-S \"" + std::string(252, 'r') + "\" Enter");
  }
  EXPECT_TRUE(said);
  EXPECT_TRUE(filesHere().empty());
}

}  // namespace

// Save, Load and Memorize ask in each page's own words for its record; Esc
// gives each up with nothing stored.
TEST_F(AreaPagesTest, EachPagesQuestionsNameItsRecord) {
  ScratchDirectory directory;
  const struct {
    const char* page;
    const char* save;
    const char* load;
    const char* memorize;
  } cases[] = {
      {"F6", "Save the patch as (.syx): ", "Load the patch from (.syx): ", "Memorize the patch into (A11:B88): "},
      {"F7", "Save the rhythm setup as (.syx): ", "Load the rhythm setup from (.syx): ",
       "Write the rhythm setup over the D-10's rhythm setup memory? (Y/N)"},
      {"F8", "Save the parts as (.syx): ", "Load the parts from (.syx): ", "Memorize part 1's timbre into (A11:B88): "},
  };
  for (const auto& c : cases) {
    runKeys(std::string(c.page) + " Alt-G");
    sent();
    for (const auto& [command, question] : {std::pair{"Alt-S", c.save}, {"Alt-L", c.load}, {"Alt-M", c.memorize}}) {
      SCOPED_TRACE(std::string(c.page) + " " + command);
      bool asked = false;
      {
        ScreenWatch watch([&] { asked = asked || promptShows(question); });
        runKeys(std::string(command) + " Esc");
      }
      EXPECT_TRUE(asked);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(filesHere(), std::vector<std::string>{});
  }
}

// Each command works on the pages its row names, as the pages' rows say what
// they edit: Get asks for the areas of the page shown (on the tone's pages
// the tone), a partial switch flips on the tone's pages only, and Esc goes
// back to the overview from every other page and ends the session there.
TEST_F(AreaPagesTest, EachPagesCommandsWorkOnWhatThePageEdits) {
  const struct Case {
    const char* keys;  // from the overview
    EditPage page;
    Lines get;      // what Alt-G asks for
    bool switches;  // Alt-F1 flips partial 1's switch
  } cases[] = {
      {"F3", partialPage, {request(0x04, 0x00, 0x00, 246)}, true},
      {"F5", commonPage, {request(0x04, 0x00, 0x00, 246)}, true},
      {"F6", patchPage, {request(0x03, 0x04, 0x00, 38)}, false},
      {"F7", rhythmPage, {request(0x03, 0x01, 0x10, 340)}, false},
      {"F8", partsPage, {request(0x03, 0x00, 0x00, 144), request(0x10, 0x00, 0x00, 50)}, false},
      {"", overviewPage, {request(0x04, 0x00, 0x00, 246)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    runKeys(c.keys);
    EXPECT_EQ(pageShown(), c.page);
    sent();
    runKeys("Alt-G");
    EXPECT_EQ(sent(), c.get);
    int switches = held(0x04, 0x00, 0x0C)[0];
    runKeys("Alt-F1");
    if (c.switches) {
      EXPECT_EQ(held(0x04, 0x00, 0x0C)[0], switches ^ 1);
      EXPECT_EQ(sent(), (Lines{dataSet(0x04, 0x00, 0x0C, {uint8_t(switches ^ 1)})}));
    } else {
      EXPECT_TRUE(sent().empty());
    }
    runKeys("Esc");
    EXPECT_EQ(pageShown(), overviewPage);
    EXPECT_EQ(session.running, c.page != overviewPage);
  }
}
