/*
 * Records changes in a ring of steps and moves back and forth through them. A change is bracketed:
 * a hold function copies the bytes first, and the matching take function compares them afterwards
 * and stores the held copy as a step. Undo and redo are the same swap with the working bytes, and
 * doneCount marks the border between done and undone steps. Whole images are swapped, so a change
 * made outside a step is swapped away with the next undo.
 */
#include "editor/undo_history.h"

#include <cstring>
#include <utility>

#include "editor/editor_session.h"
#include "voice/voice_session.h"

namespace {

// n counts from the oldest step, not from the start of the vector: with firstStep 1000, step 30 is
// in slot 1030 % 1024 = 6.
UndoStep& stepAt(int n) { return session.undo.steps[(session.undo.firstStep + n) % undoStepCapacity]; }

uint8_t* workingBytes(const UndoStep& step) { return step.form == areaStep ? voiceSession.areaWorking[step.area] : voiceSession.workingVoice; }
int byteCount(const UndoStep& step) { return step.form == areaStep ? int(editedAreaSize(step.area)) : voiceImageSize; }

void swapWithWorking(UndoStep& step) {
  uint8_t other[undoStepBytes];
  uint8_t* working = workingBytes(step);
  int count = byteCount(step);
  std::memcpy(other, step.bytes, count);
  std::memcpy(step.bytes, working, count);
  std::memcpy(working, other, count);
  // Kept bytes, origin and known flag move only if the step changed them; undoing a plain edit
  // leaves them as they are now. The form is tested first because voice steps do not set
  // keptChanged.
  if (step.form != areaStep || !step.keptChanged) return;
  std::memcpy(other, step.kept, editedAreaLargest);
  std::memcpy(step.kept, voiceSession.areaKept[step.area], editedAreaLargest);
  std::memcpy(voiceSession.areaKept[step.area], other, editedAreaLargest);
  std::swap(step.keptOrigin, voiceSession.areaKeptOrigin[step.area]);
  std::swap(step.known, voiceSession.areaFetched[step.area]);
}

UndoStep& newStep() {
  // Forgets the undone steps: with 10 stored and 7 done, the new step becomes the eighth.
  session.undo.stepCount = session.undo.doneCount;
  if (session.undo.stepCount == undoStepCapacity) {
    session.undo.firstStep = (session.undo.firstStep + 1) % undoStepCapacity;
    --session.undo.stepCount;
    --session.undo.doneCount;
    stepAt(0).joinedToBefore = false;  // its partner is gone
  }
  // In a full ring this is the slot the oldest step just left. It still holds old contents, so the
  // caller must set each member its form uses.
  UndoStep& step = stepAt(session.undo.stepCount);
  ++session.undo.stepCount;
  ++session.undo.doneCount;
  return step;
}

}  // namespace

void clearUndoHistory() { session.undo.firstStep = session.undo.stepCount = session.undo.doneCount = 0; }

void holdVoiceBeforeChange() { copyBytes(session.undo.heldVoice, voiceSession.workingVoice, voiceImageSize); }

bool takeUndoStep(StepForm form, int address, bool joinedToBefore) {
  // Leaves before newStep, so a change without effect keeps the steps that can be redone.
  if (std::memcmp(session.undo.heldVoice, voiceSession.workingVoice, voiceImageSize) == 0) return false;
  UndoStep& step = newStep();
  copyBytes(step.bytes, session.undo.heldVoice, voiceImageSize);
  step.form = form;
  step.address = int16_t(address);
  // doneCount already includes this step, so above 1 means there is one before it to join.
  step.joinedToBefore = joinedToBefore && session.undo.doneCount > 1;
  return true;
}

void holdAreaBeforeChange(EditedArea area) {
  std::memcpy(session.undo.heldArea[area], voiceSession.areaWorking[area], editedAreaLargest);
  std::memcpy(session.undo.heldKept[area], voiceSession.areaKept[area], editedAreaLargest);
  session.undo.heldKeptOrigin[area] = voiceSession.areaKeptOrigin[area];
  session.undo.heldKnown[area] = voiceSession.areaFetched[area];
}

bool takeAreaUndoStep(EditedArea area, int first, int count, bool joinedToBefore) {
  if (std::memcmp(session.undo.heldArea[area], voiceSession.areaWorking[area], editedAreaSize(area)) == 0) return false;
  UndoStep& step = newStep();
  std::memcpy(step.bytes, session.undo.heldArea[area], editedAreaLargest);
  step.form = areaStep;
  step.area = area;
  step.address = int16_t(first);
  step.count = int16_t(count);
  step.joinedToBefore = joinedToBefore && session.undo.doneCount > 1;
  step.keptChanged = session.undo.heldKnown[area] != voiceSession.areaFetched[area] || session.undo.heldKeptOrigin[area] != voiceSession.areaKeptOrigin[area] ||
                     std::memcmp(session.undo.heldKept[area], voiceSession.areaKept[area], editedAreaLargest) != 0;
  std::memcpy(step.kept, session.undo.heldKept[area], editedAreaLargest);
  step.keptOrigin = session.undo.heldKeptOrigin[area];
  step.known = session.undo.heldKnown[area];
  return true;
}

const UndoStep* undoStep() {
  if (session.undo.doneCount == 0) return nullptr;
  // The border moves down before the access: from 5 done steps it takes index 4, and redoStep
  // takes index 4 again. The pointer returned is into the ring, whose step now holds the bytes for
  // the way back.
  UndoStep& step = stepAt(--session.undo.doneCount);
  swapWithWorking(step);
  return &step;
}

const UndoStep* redoStep() {
  if (session.undo.doneCount == session.undo.stepCount) return nullptr;
  UndoStep& step = stepAt(session.undo.doneCount++);
  swapWithWorking(step);
  return &step;
}

// The count is tested first, as the slot past the last stored step may hold a forgotten one.
bool nextRedoJoined() { return session.undo.doneCount < session.undo.stepCount && stepAt(session.undo.doneCount).joinedToBefore; }

int undoableStepCount() { return session.undo.doneCount; }

int redoableStepCount() { return session.undo.stepCount - session.undo.doneCount; }
