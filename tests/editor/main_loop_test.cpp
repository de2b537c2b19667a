/*
 * Checks what scripted keystrokes do to the editor: each test hands key strings to pressKeys, then
 * reads the shared session and voiceSession for the page, the selected field, the voice bytes and
 * whether the editor still runs. State carries over from one pressKeys call to the next within a
 * test, so later expectations depend on earlier keys. Screen pixels are compared where the picture
 * should stay the same, and a RecordingMpu collects the messages where edits should, or should
 * not, reach the instrument.
 */
#include "editor/main_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/recording_mpu.h"
#include "voice/note_playing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// The key loop on its own, from an all-zero voice.
class KeyLoopTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    startEditorOnOverview();
  }
};

TEST_F(KeyLoopTest, FunctionKeysChooseThePageAndKeepTheSelectedField) {
  pressKeys("F3 Down Down");
  EXPECT_EQ(session.pageState.page, partialPage);
  EXPECT_EQ(voiceSession.currentPartial, 2);
  EXPECT_EQ(session.pageState.field, 9);
  pressKeys("F1");
  EXPECT_EQ(voiceSession.currentPartial, 0);
  EXPECT_EQ(session.pageState.field, 9);
  // The common page keeps its selection in commonField, apart from field: Down moves it from 0 to
  // 1, and F2 finds the partial page's field still at 9.
  pressKeys("F5 Down F2");
  EXPECT_EQ(session.pageState.field, 9);
  EXPECT_EQ(session.pageState.commonField, 1);
  EXPECT_EQ(voiceSession.currentPartial, 1);
  pressKeys("F5");
  EXPECT_EQ(session.pageState.commonField, 1);
}

TEST_F(KeyLoopTest, ArrowsFollowTheNavigationTables) {
  struct Case {
    const char* keys;
    int field;
  };
  // Each row starts from field 0 on partial 1.
  const Case cases[] = {{"Left", 3},       {"Left Right", 0},     {"Up", 53},        {"Up Up", 50},
                        {"Down Down", 9},  {"Left Down", 7},      {"Up Right Right Right Right Down", 3}};
  for (const Case& c : cases) {
    pressKeys("F1");
    // F1 keeps the selected field, so each row has to put it back to 0 by hand.
    session.pageState.field = 0;
    pressKeys(std::string("F1 ") + c.keys);
    EXPECT_EQ(session.pageState.field, c.field) << c.keys;
  }
}

TEST_F(KeyLoopTest, ArrowsOnTheCommonPageMoveOnlyUpAndDown) {
  pressKeys("F5 Up");
  // Up from row 0 wraps to row 7; the Down at the end wraps 7 back to 0.
  EXPECT_EQ(session.pageState.commonField, 7);
  std::vector<uint8_t> before = screenPixels();
  pressKeys("Left Right");
  EXPECT_EQ(session.pageState.commonField, 7);
  EXPECT_EQ(screenPixels(), before);
  pressKeys("Down");
  EXPECT_EQ(session.pageState.commonField, 0);
}

TEST_F(KeyLoopTest, ArrowsAndValueKeysDoNothingOnTheOverview) {
  RecordingMpu mpu;
  std::vector<uint8_t> before = screenPixels();
  pressKeys("Up Down Left Right \"+_=x5\"");
  EXPECT_EQ(session.pageState.page, overviewPage);
  EXPECT_EQ(session.pageState.field, 0);
  EXPECT_EQ(screenPixels(), before);
  for (int i = 0; i < voiceImageSize; ++i) ASSERT_EQ(voiceSession.workingVoice[i], 0) << "byte " << i;
  EXPECT_TRUE(mpu.messages().empty());
}

TEST_F(KeyLoopTest, StepKeysWrapTheSelectedValue) {
  RecordingMpu mpu;
  // Field 0 is the TVA level 1 (offset 54) of kind 0: 0..100.
  pressKeys("F2 \"_\"");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, 54), 100);
  // Partial 2, offset 54: parameter address 14 + 58 + 54 = 126, i.e. 04 00 7E.
  ASSERT_EQ(mpu.messages().size(), 1u);
  // The checksum brings address and data up to a multiple of 128: 4 + 0 + 126 + 100 = 230, 230 %
  // 128 = 102, 128 - 102 = 26 = 0x1A.
  EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x7E, 100, 0x1A, 0xF7}));
  pressKeys("\"+\"");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, 54), 0);
  pressKeys("\"==\"");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, 54), 2);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 54), 0);
}

// A DT1 of one byte at parameter address 12 (04 00 0C) of the tone area.
Bytes switchMessage(uint8_t value) {
  // For value 7 the sum is 4 + 12 + 7 = 23 and the checksum 105; the outer modulo turns a result
  // of 128 into 0, since a data byte has only seven bits.
  return Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x0C, value, uint8_t((128 - (0x04 + 0x0C + value) % 128) % 128), 0xF7};
}

TEST_F(KeyLoopTest, PartialSwitchesFlipAndFlipBack) {
  RecordingMpu mpu;
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x05;
  pressKeys("Alt-F2");
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x07);
  pressKeys("Alt-F2");
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x05);
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{switchMessage(0x07), switchMessage(0x05)}));
  // Alt-F1 clears bit 0 (0x05 to 0x04) and Alt-F4 sets bit 3 (0x0C), whichever partial or page is
  // shown.
  pressKeys("F3 Alt-F1 F5 Alt-F4");
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x0C);
}

TEST_F(KeyLoopTest, ALoneZeroIsDropped) {
  pressKeys("F1");
  std::vector<uint8_t> before = screenPixels();
  // An arrow key arrives as a zero followed by its own code; the wait lets the loop meet the lone
  // zero before the arrow comes.
  pressKeys("code:0 wait:10 Left");
  EXPECT_EQ(session.pageState.field, 3);  // the zero did not swallow the arrow's own zero
  pressKeys("Right code:0");
  EXPECT_EQ(session.pageState.field, 0);
  EXPECT_EQ(screenPixels(), before);
  EXPECT_TRUE(session.running);
}

TEST_F(KeyLoopTest, EscReturnsToTheOverviewThenEnds) {
  pressKeys("F5 Esc");
  EXPECT_EQ(session.pageState.page, overviewPage);
  EXPECT_TRUE(session.running);
  pressKeys("Esc");
  EXPECT_FALSE(session.running);
}

TEST_F(KeyLoopTest, AltEEndsFromAnyPage) {
  pressKeys("F4 Alt-E");
  EXPECT_FALSE(session.running);
}

TEST_F(KeyLoopTest, SpaceTogglesTheTestNoteWithoutRedrawing) {
  pressKeys("F1");
  std::vector<uint8_t> before = screenPixels();
  pressKeys("Space");
  EXPECT_TRUE(voiceSession.testNoteSounding);
  pressKeys("Space");
  EXPECT_FALSE(voiceSession.testNoteSounding);
  EXPECT_EQ(screenPixels(), before);
}

}  // namespace
