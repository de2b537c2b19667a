#include "editor/undo_history.h"

#include <cstring>

namespace {

// A ring: the oldest step at firstStep, stepCount steps stored, of which the
// first doneCount are done and the rest undone (they can be redone).
UndoStep steps[undoStepCapacity];
int firstStep = 0, stepCount = 0, doneCount = 0;
VoiceImage heldVoice;

UndoStep& stepAt(int n) { return steps[(firstStep + n) % undoStepCapacity]; }

void swapWithWorkingVoice(UndoStep& step) {
  VoiceImage other;
  copyBytes(other, step.voice, voiceImageSize);
  copyBytes(step.voice, workingVoice, voiceImageSize);
  copyBytes(workingVoice, other, voiceImageSize);
}

}  // namespace

void clearUndoHistory() { firstStep = stepCount = doneCount = 0; }

void holdVoiceBeforeChange() { copyBytes(heldVoice, workingVoice, voiceImageSize); }

bool takeUndoStep(StepForm form, int address) {
  if (std::memcmp(heldVoice, workingVoice, voiceImageSize) == 0) return false;
  stepCount = doneCount;
  if (stepCount == undoStepCapacity) {
    firstStep = (firstStep + 1) % undoStepCapacity;
    --stepCount;
    --doneCount;
  }
  UndoStep& step = stepAt(stepCount);
  copyBytes(step.voice, heldVoice, voiceImageSize);
  step.form = form;
  step.address = int16_t(address);
  ++stepCount;
  ++doneCount;
  return true;
}

const UndoStep* undoStep() {
  if (doneCount == 0) return nullptr;
  UndoStep& step = stepAt(--doneCount);
  swapWithWorkingVoice(step);
  return &step;
}

const UndoStep* redoStep() {
  if (doneCount == stepCount) return nullptr;
  UndoStep& step = stepAt(doneCount++);
  swapWithWorkingVoice(step);
  return &step;
}

int undoableStepCount() { return doneCount; }

int redoableStepCount() { return stepCount - doneCount; }
