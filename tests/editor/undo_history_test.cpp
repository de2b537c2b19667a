/*
 * Checks the undo history by itself, on the global working voice, with no key loop or instrument.
 * A change takes three calls in order: hold the voice, write to it, take the step. undoStep and
 * redoStep then move the voice back or forward and return the step, or null when there is none.
 * Voice and history outlive a test, so the fixture resets both.
 */
#include "editor/undo_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

std::vector<uint8_t> voiceNow() { return std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize); }

// One step that sets image byte `offset` to `value`.
void changeByte(int offset, uint8_t value, StepForm form = parameterStep, int address = 0) {
  // The hold must come before the write, since takeUndoStep judges the change against the held
  // voice; writing the value already there would leave no step.
  holdVoiceBeforeChange();
  voiceSession.workingVoice[offset] = value;
  takeUndoStep(form, address);
}

class UndoHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    clearUndoHistory();
  }
};

TEST_F(UndoHistoryTest, UndoAndRedoSwapTheWholeVoiceAndReportHowTheChangeWasSent) {
  for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = uint8_t(i);
  std::vector<uint8_t> before = voiceNow();
  holdVoiceBeforeChange();
  // i and 255 - i differ for every i, so a byte that undo or redo missed shows in the comparison.
  for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = uint8_t(255 - i);  // every byte, header included
  ASSERT_TRUE(takeUndoStep(voiceStep));
  std::vector<uint8_t> after = voiceNow();

  const UndoStep* step = undoStep();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->form, voiceStep);
  EXPECT_EQ(voiceNow(), before);
  EXPECT_EQ(undoStep(), nullptr);  // nothing more to undo: the voice stays
  EXPECT_EQ(voiceNow(), before);

  ASSERT_NE(redoStep(), nullptr);
  EXPECT_EQ(voiceNow(), after);
  EXPECT_EQ(redoStep(), nullptr);
  EXPECT_EQ(voiceNow(), after);
}

TEST_F(UndoHistoryTest, StepsComeBackInReverseOrderWithTheirFormAndAddress) {
  changeByte(30, 5, parameterStep, 22);
  changeByte(8, 'X', nameStep, 0);
  changeByte(30, 6, parameterStep, 22);
  const UndoStep* step = undoStep();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->form, parameterStep);
  EXPECT_EQ(step->address, 22);
  EXPECT_EQ(voiceSession.workingVoice[30], 5);
  EXPECT_EQ(undoStep()->form, nameStep);
  EXPECT_EQ(voiceSession.workingVoice[8], 0);
  // This third undo takes byte 30 from 5 to 0, and the redo below repeats that oldest step,
  // leaving 1 step behind and 2 ahead.
  undoStep();
  EXPECT_EQ(voiceSession.workingVoice[30], 0);
  EXPECT_EQ(redoStep()->address, 22);
  EXPECT_EQ(voiceSession.workingVoice[30], 5);
  EXPECT_EQ(undoableStepCount(), 1);
  EXPECT_EQ(redoableStepCount(), 2);
}

TEST_F(UndoHistoryTest, AnUnchangedVoiceIsNoStep) {
  holdVoiceBeforeChange();
  EXPECT_FALSE(takeUndoStep(voiceStep));
  changeByte(40, 1);
  holdVoiceBeforeChange();
  voiceSession.workingVoice[40] = 1;  // the same value again
  EXPECT_FALSE(takeUndoStep(parameterStep, 18));
  EXPECT_EQ(undoableStepCount(), 1);
}

TEST_F(UndoHistoryTest, ANewChangeAfterUndosDropsTheStepsThatCouldHaveBeenRedone) {
  changeByte(40, 1);
  changeByte(40, 2);
  changeByte(40, 3);
  undoStep();
  undoStep();
  EXPECT_EQ(redoableStepCount(), 2);
  // Byte 40 stands at 1 here, with the writes of 2 and 3 redoable; this change drops both, so the
  // undos below meet only byte 41 and the first write.
  changeByte(41, 9);
  EXPECT_EQ(redoableStepCount(), 0);
  EXPECT_EQ(redoStep(), nullptr);
  EXPECT_EQ(voiceSession.workingVoice[40], 1);
  EXPECT_EQ(voiceSession.workingVoice[41], 9);
  undoStep();
  undoStep();
  EXPECT_EQ(voiceSession.workingVoice[40], 0);
  EXPECT_EQ(voiceSession.workingVoice[41], 0);
}

TEST_F(UndoHistoryTest, AFullHistoryForgetsItsOldestSteps) {
  const int changes = undoStepCapacity + 6;
  for (int n = 1; n <= changes; ++n) {
    holdVoiceBeforeChange();
    voiceSession.workingVoice[100] = uint8_t(n);
    // The change's number is split over two bytes to stay exact past 255: 300 is stored as 44 and
    // 1, and 44 | 1 << 8 is 300 again.
    voiceSession.workingVoice[101] = uint8_t(n >> 8);
    ASSERT_TRUE(takeUndoStep(parameterStep, n % 246));
  }
  EXPECT_EQ(undoableStepCount(), undoStepCapacity);
  int undone = 0;
  while (undoStep()) ++undone;
  EXPECT_EQ(undone, undoStepCapacity);
  // Back to the voice as the sixth change left it: the first six steps are gone.
  EXPECT_EQ(voiceSession.workingVoice[100] | voiceSession.workingVoice[101] << 8, 6);
  int redone = 0;
  while (redoStep()) ++redone;
  EXPECT_EQ(redone, undoStepCapacity);
  EXPECT_EQ(voiceSession.workingVoice[100] | voiceSession.workingVoice[101] << 8, changes);
}

}  // namespace
