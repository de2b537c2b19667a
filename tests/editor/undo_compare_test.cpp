// Undo, redo, compare and the differences list through the key loop,
// observed as the bytes the instrument is sent and as what the page shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/mpu401_emulation.h"
#include "screens/compare_mark.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/speaker_recording.h"
#include "voice/kept_voice.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Image = std::vector<uint8_t>;

Image working() { return Image(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize); }
Image snapshot() { return Image(voiceSession.snapshotVoice, voiceSession.snapshotVoice + voiceImageSize); }

// A data set (DT1) to the tone area 04 00 00 + address.
Bytes dataSet(int address, const Bytes& data) {
  Bytes message = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, uint8_t(address >> 7), uint8_t(address & 0x7F)};
  int sum = 0x04 + (address >> 7) + (address & 0x7F);
  for (uint8_t byte : data) {
    message.push_back(byte & 0x7F);
    sum += byte & 0x7F;
  }
  message.push_back(uint8_t((128 - sum % 128) % 128));
  message.push_back(0xF7);
  return message;
}
Bytes parameterMessage(int address, int value) { return dataSet(address, {uint8_t(value)}); }
Bytes voiceMessage(const Image& image) {
  return dataSet(0, Bytes(image.begin() + commonBlockOffset, image.begin() + commonBlockOffset + toneDataSize));
}
// The ten data sets of a name, one character each, as the name is sent.
std::vector<Bytes> nameMessages(const char* name) {
  std::vector<Bytes> messages;
  for (int i = 0; i < nameLength; ++i) messages.push_back(parameterMessage(i, name[i]));
  return messages;
}

// Every image byte within 0..100 (so every field steps either way), a name,
// and all four partials on.
void fillVoice(uint8_t* image, int seed) {
  for (int i = 0; i < voiceImageSize; ++i) image[i] = uint8_t((i * 7 + seed) % 101);
  std::memcpy(image + commonBlockOffset, "Warm Pad  ", nameLength);
  commonByte(image, partialSwitchOffset) = 0x0F;
}

SpeakerTones& tones = speakerTones;

class UndoCompareTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    recordSpeaker();
    fillVoice(voiceSession.workingVoice, 3);
    std::memcpy(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize);
    startEditorOnOverview();
  }

  // What a fresh drawing of the current page shows.
  static std::vector<uint8_t> freshPage() {
    redrawCurrentPage();
    return screenPixels();
  }
  // One short beep, and nothing else, came from the speaker.
  static bool oneShortBeep() {
    return tones.size() == 2 && tones[0].first > 0 && tones[1].first == 0 && tones[1].second - tones[0].second <= 50;
  }
};

// Field 0 of partial 1 is its TVA level 1, offset 54: parameter address 14 + 54.
constexpr int level1Address = 68;

TEST_F(UndoCompareTest, StepStepUndoUndoRedo) {
  pressKeys("F1");
  int start = partialByte(voiceSession.workingVoice, 0, 54);
  RecordingMpu mpu;
  pressKeys("\"++\"");
  mpu.clear();
  pressKeys("Alt-Z");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start + 1);
  std::vector<uint8_t> shown = screenPixels();
  EXPECT_EQ(freshPage(), shown) << "the page shows the voice as the undo left it";
  pressKeys("Alt-Z Alt-Y");
  EXPECT_EQ(mpu.messages(),
            (std::vector<Bytes>{parameterMessage(level1Address, start + 1), parameterMessage(level1Address, start),
                                parameterMessage(level1Address, start + 1)}));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start + 1);
  EXPECT_TRUE(tones.empty());

  // Ctrl-Z and Ctrl-Y do the same, on a page where other plain keys start typed entry.
  mpu.clear();
  pressKeys("Ctrl-Z");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start);
  pressKeys("Ctrl-Z");
  EXPECT_TRUE(oneShortBeep()) << "nothing left to undo";
  pressKeys("Ctrl-Y Ctrl-Y");
  EXPECT_EQ(mpu.messages(),
            (std::vector<Bytes>{parameterMessage(level1Address, start), parameterMessage(level1Address, start + 1),
                                parameterMessage(level1Address, start + 2)}));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start + 2);
  EXPECT_EQ(session.pageState.page, partialPage);
}

TEST_F(UndoCompareTest, TheNameIsOneStepSentAsTheNameIsSent) {
  RecordingMpu mpu;
  pressKeys("F5 \"Bright\" Enter");
  EXPECT_EQ(mpu.messages(), nameMessages("Bright    "));
  mpu.clear();
  pressKeys("Alt-Z");
  EXPECT_EQ(std::memcmp(&commonByte(voiceSession.workingVoice, nameOffset), "Warm Pad  ", nameLength), 0);
  EXPECT_EQ(mpu.messages(), nameMessages("Warm Pad  "));
  EXPECT_EQ(working(), snapshot());
  mpu.clear();
  pressKeys("Alt-Y");
  EXPECT_EQ(mpu.messages(), nameMessages("Bright    "));
}

TEST_F(UndoCompareTest, RandomIsUndoneToTheWholeVoiceBeforeIt) {
  Image before = working();
  RecordingMpu mpu;
  pressKeys("Alt-R");
  Image random = working();
  ASSERT_NE(random, before);
  mpu.clear();
  pressKeys("Alt-Z");
  EXPECT_EQ(working(), before);
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{voiceMessage(before)}));
  mpu.clear();
  pressKeys("Alt-Y");
  EXPECT_EQ(working(), random);
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{voiceMessage(random)}));
}

TEST_F(UndoCompareTest, ANewChangeAfterUndosDropsTheStepsThatCouldHaveBeenRedone) {
  pressKeys("F1");
  int start = partialByte(voiceSession.workingVoice, 0, 54);
  pressKeys("\"+++\" Alt-Z Alt-Z \"_\"");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start);
  RecordingMpu mpu;
  pressKeys("Alt-Y");
  EXPECT_TRUE(oneShortBeep());
  EXPECT_TRUE(mpu.messages().empty());
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), start);
  pressKeys("Alt-Z Alt-Z");
  EXPECT_EQ(mpu.messages(),
            (std::vector<Bytes>{parameterMessage(level1Address, start + 1), parameterMessage(level1Address, start)}));
}

// Each change of the working voice is one step, undone in the form it was sent.
TEST_F(UndoCompareTest, EveryKindOfChangeIsOneStep) {
  Image other(voiceImageSize);
  fillVoice(other.data(), 40);
  struct Case {
    const char* keys;
    bool wholeVoice;  // otherwise one byte at `address`
    int address;
    bool get;  // the instrument answers a request with `other`
  };
  const Case cases[] = {
      {"F2 \"42\" Enter", false, 14 + 58 + 54, false},  // a typed partial value
      {"F5 Down \"7\" Enter", false, 10, false},      // a typed common value: structure of 1 & 2
      {"Alt-F3", false, 12, false},                  // a partial switch
      {"Alt-I Space", true, 0, false},               // Initialize everything
      {"Alt-C Space Space Down Space", true, 0, false},  // Copy the entire partial 1 to 2
      {"Alt-C Space Down Down Down Down Space Space", true, 0, false},  // Restore partial 1
      {"Alt-G", true, 0, true},                 // Get
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    fillVoice(voiceSession.snapshotVoice, 60);
    RecordingMpu mpu;
    if (c.get) mpu.replyAfterNextSysEx(voiceMessage(other));
    Image before = working();
    pressKeys(c.keys);
    ASSERT_NE(working(), before);
    mpu.clear();
    pressKeys("Alt-Z");
    EXPECT_EQ(working(), before);
    Bytes expected = c.wholeVoice ? voiceMessage(before) : parameterMessage(c.address, before[commonBlockOffset + c.address]);
    EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{expected}));
  }
}

TEST_F(UndoCompareTest, RejectedEntriesAndCancelledMenusAreNoSteps) {
  RecordingMpu mpu;
  pressKeys("F1 \"x\" Enter \"5\" Backspace F5 Down \"99\" Enter Alt-I Esc Alt-C Esc Alt-L Esc Alt-G");
  EXPECT_EQ(working(), snapshot());
  mpu.clear();
  tones.clear();
  pressKeys("Alt-Z");
  EXPECT_TRUE(oneShortBeep());
  EXPECT_TRUE(mpu.messages().empty());
}

// Compare sets the working voice against the kept one (as last loaded,
// fetched, taken or saved), not against Restore's snapshot.
TEST_F(UndoCompareTest, CompareShowsAndSoundsTheKeptVoiceAndAnyKeyReturnsFirst) {
  fillVoice(voiceSession.snapshotVoice, 40);
  VoiceImage file;
  fillVoice(file, 50);
  keepVoiceFile(file, "TouchPiano.p01");
  Image work = working(), snap(file, file + voiceImageSize), restoreSource = snapshot();
  pressKeys("F1");
  std::vector<uint8_t> workingPage = screenPixels();
  RecordingMpu mpu;
  pressKeys("Alt-A");
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{voiceMessage(snap)}));
  std::vector<uint8_t> comparePage = screenPixels();

  // The same page drawn with the kept voice's values, and the mark on it.
  pressKeys("Alt-A");
  EXPECT_EQ(screenPixels(), workingPage);
  std::memcpy(voiceSession.workingVoice, file, voiceImageSize);
  redrawCurrentPage();
  drawCompareMark("TouchPiano.p01");
  EXPECT_EQ(screenPixels(), comparePage);
  std::memcpy(voiceSession.workingVoice, work.data(), voiceImageSize);
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{voiceMessage(snap), voiceMessage(work)}));

  // Another key returns to the working voice, and then it acts on the working voice.
  mpu.clear();
  pressKeys("Alt-A \"+\"");
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{voiceMessage(snap), voiceMessage(work),
                                                parameterMessage(level1Address, work[partialImageOffset(0, 54)] + 1)}));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), work[partialImageOffset(0, 54)] + 1);
  EXPECT_EQ(snapshot(), restoreSource);
  mpu.clear();
  pressKeys("Alt-A F5");
  EXPECT_EQ(session.pageState.page, commonPage);
  std::vector<uint8_t> commonShown = screenPixels();
  EXPECT_EQ(freshPage(), commonShown);
  EXPECT_EQ(mpu.messages().back(), voiceMessage(working()));

  // Undo while comparing undoes the working voice's last change.
  pressKeys("Alt-A Alt-Z");
  EXPECT_EQ(working(), work);
}

TEST_F(UndoCompareTest, TheDifferencesListReturnsToThePageAndChangesNothing) {
  pressKeys("F1 \"+\"");
  std::vector<uint8_t> page = screenPixels();
  Image before = working();
  RecordingMpu mpu;
  pressKeys("Alt-D PgDn PgUp Esc");
  EXPECT_TRUE(grActive());
  EXPECT_EQ(screenPixels(), page);
  EXPECT_EQ(working(), before);
  EXPECT_TRUE(mpu.messages().empty());
  EXPECT_EQ(session.pageState.page, partialPage);
}

// A tone taken from the tone memory screen, against the simulated instrument.
class ToneMemoryUndoTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    fillVoice(voiceSession.workingVoice, 3);
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    startEditorOnOverview();
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
};

TEST_F(ToneMemoryUndoTest, ATakenToneIsOneStepAndItsUndoSendsTheVoiceBefore) {
  Image before = working();
  pressKeys("Alt-B wait:7000 Right Enter");  // i12
  SimulatedInstrument& d10 = *attachedSimulatedInstrument();
  ASSERT_EQ(std::memcmp(voiceSession.workingVoice + commonBlockOffset, d10.toneSlot(1), toneDataSize), 0);
  pressKeys("Alt-Z");
  EXPECT_EQ(working(), before);
  Image heard(d10.tone(), d10.tone() + toneDataSize);
  EXPECT_EQ(heard, Image(before.begin() + commonBlockOffset, before.begin() + commonBlockOffset + toneDataSize));
  pressKeys("Alt-Y");
  EXPECT_EQ(std::memcmp(voiceSession.workingVoice + commonBlockOffset, d10.toneSlot(1), toneDataSize), 0);
  EXPECT_EQ(std::memcmp(d10.tone(), d10.toneSlot(1), toneDataSize), 0);
}

}  // namespace
