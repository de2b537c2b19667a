#include "editor/undo_history.h"

#include <cstring>
#include <utility>

#include "voice/voice_session.h"

namespace {

// A ring: the oldest step at firstStep, stepCount steps stored, of which the
// first doneCount are done and the rest undone (they can be redone).
UndoStep steps[undoStepCapacity];
int firstStep = 0, stepCount = 0, doneCount = 0;
VoiceImage heldVoice;
uint8_t heldArea[editedAreaCount][editedAreaLargest];
uint8_t heldKept[editedAreaCount][editedAreaLargest];
std::string heldKeptOrigin[editedAreaCount];
bool heldKnown[editedAreaCount];

UndoStep& stepAt(int n) { return steps[(firstStep + n) % undoStepCapacity]; }

uint8_t* workingBytes(const UndoStep& step) { return step.form == areaStep ? voiceSession.areaWorking[step.area] : voiceSession.workingVoice; }
int byteCount(const UndoStep& step) { return step.form == areaStep ? int(editedAreaSize(step.area)) : voiceImageSize; }

void swapWithWorking(UndoStep& step) {
  uint8_t other[undoStepBytes];
  uint8_t* working = workingBytes(step);
  int count = byteCount(step);
  std::memcpy(other, step.bytes, count);
  std::memcpy(step.bytes, working, count);
  std::memcpy(working, other, count);
  if (step.form != areaStep || !step.keptChanged) return;
  std::memcpy(other, step.kept, editedAreaLargest);
  std::memcpy(step.kept, voiceSession.areaKept[step.area], editedAreaLargest);
  std::memcpy(voiceSession.areaKept[step.area], other, editedAreaLargest);
  std::swap(step.keptOrigin, voiceSession.areaKeptOrigin[step.area]);
  std::swap(step.known, voiceSession.areaFetched[step.area]);
}

UndoStep& newStep() {
  stepCount = doneCount;
  if (stepCount == undoStepCapacity) {
    firstStep = (firstStep + 1) % undoStepCapacity;
    --stepCount;
    --doneCount;
    stepAt(0).joinedToBefore = false;  // its partner is gone
  }
  UndoStep& step = stepAt(stepCount);
  ++stepCount;
  ++doneCount;
  return step;
}

}  // namespace

void clearUndoHistory() { firstStep = stepCount = doneCount = 0; }

void holdVoiceBeforeChange() { copyBytes(heldVoice, voiceSession.workingVoice, voiceImageSize); }

bool takeUndoStep(StepForm form, int address, bool joinedToBefore) {
  if (std::memcmp(heldVoice, voiceSession.workingVoice, voiceImageSize) == 0) return false;
  UndoStep& step = newStep();
  copyBytes(step.bytes, heldVoice, voiceImageSize);
  step.form = form;
  step.address = int16_t(address);
  step.joinedToBefore = joinedToBefore && doneCount > 1;
  return true;
}

void holdAreaBeforeChange(EditedArea area) {
  std::memcpy(heldArea[area], voiceSession.areaWorking[area], editedAreaLargest);
  std::memcpy(heldKept[area], voiceSession.areaKept[area], editedAreaLargest);
  heldKeptOrigin[area] = voiceSession.areaKeptOrigin[area];
  heldKnown[area] = voiceSession.areaFetched[area];
}

bool takeAreaUndoStep(EditedArea area, int first, int count, bool joinedToBefore) {
  if (std::memcmp(heldArea[area], voiceSession.areaWorking[area], editedAreaSize(area)) == 0) return false;
  UndoStep& step = newStep();
  std::memcpy(step.bytes, heldArea[area], editedAreaLargest);
  step.form = areaStep;
  step.area = area;
  step.address = int16_t(first);
  step.count = int16_t(count);
  step.joinedToBefore = joinedToBefore && doneCount > 1;
  step.keptChanged = heldKnown[area] != voiceSession.areaFetched[area] || heldKeptOrigin[area] != voiceSession.areaKeptOrigin[area] ||
                     std::memcmp(heldKept[area], voiceSession.areaKept[area], editedAreaLargest) != 0;
  std::memcpy(step.kept, heldKept[area], editedAreaLargest);
  step.keptOrigin = heldKeptOrigin[area];
  step.known = heldKnown[area];
  return true;
}

const UndoStep* undoStep() {
  if (doneCount == 0) return nullptr;
  UndoStep& step = stepAt(--doneCount);
  swapWithWorking(step);
  return &step;
}

const UndoStep* redoStep() {
  if (doneCount == stepCount) return nullptr;
  UndoStep& step = stepAt(doneCount++);
  swapWithWorking(step);
  return &step;
}

bool nextRedoJoined() { return doneCount < stepCount && stepAt(doneCount).joinedToBefore; }

int undoableStepCount() { return doneCount; }

int redoableStepCount() { return stepCount - doneCount; }
