#pragma once
// Undo and redo of the changes of the working voice and of the areas the
// patch, rhythm setup and parts pages edit. Each step keeps one whole voice
// image or one area's bytes: while it is done, as they were before the
// change; once undone, as the change left them. Undoing or redoing swaps
// them with the working bytes, so a step costs a fixed amount of memory and
// the history too; when it is full the oldest step is forgotten.
#include <cstdint>
#include <string>
#include <vector>

#include "voice/edited_areas.h"
#include "voice/voice_image.h"

enum { undoStepCapacity = 1024 };

// How the instrument heard the change, and so hears it undone or redone.
enum StepForm : uint8_t {
  parameterStep,  // one parameter byte, at the step's address
  nameStep,       // the name's ten bytes, one by one
  voiceStep,      // the whole voice
  areaStep        // count bytes of the step's area from its address
};

constexpr int undoStepBytes = int(editedAreaLargest) > int(voiceImageSize) ? int(editedAreaLargest) : int(voiceImageSize);

struct UndoStep {
  uint8_t bytes[undoStepBytes];  // the voice image, or the area's bytes
  StepForm form;
  EditedArea area;      // of an areaStep
  bool joinedToBefore;  // one command changed both: undone and redone with the step before it
  int16_t address;      // parameter address of a parameterStep, first byte of an areaStep
  int16_t count;        // bytes of an areaStep
  // An areaStep of a fetch or a load also changed the kept bytes and whether
  // the area is known (voiceSession.areaFetched): the other side's are kept here and
  // swapped in as the bytes are.
  bool keptChanged;
  bool known;
  uint8_t kept[editedAreaLargest];
  std::string keptOrigin;
  bool operator==(const UndoStep&) const = default;
};

// The history, a ring: the oldest step at firstStep, stepCount steps stored,
// of which the first doneCount are done and the rest undone (they can be
// redone). Beside it what a change in progress held before it began: the
// voice, and an area's working and kept bytes, their origin and whether they
// were known.
struct UndoHistory {
  std::vector<UndoStep> steps = std::vector<UndoStep>(undoStepCapacity);  // a megabyte: kept off the stack
  int firstStep = 0, stepCount = 0, doneCount = 0;
  VoiceImage heldVoice = {};
  uint8_t heldArea[editedAreaCount][editedAreaLargest] = {};
  uint8_t heldKept[editedAreaCount][editedAreaLargest] = {};
  std::string heldKeptOrigin[editedAreaCount];
  bool heldKnown[editedAreaCount] = {};
  bool operator==(const UndoHistory&) const = default;
};

void clearUndoHistory();
// Before a change: keeps voiceSession.workingVoice as it is now.
void holdVoiceBeforeChange();
// After the change: a step when voiceSession.workingVoice differs from the held voice,
// dropping the steps that could have been redone. False when nothing changed.
bool takeUndoStep(StepForm form, int address = 0, bool joinedToBefore = false);
// The same for an area's working bytes; first and count: what was sent.
void holdAreaBeforeChange(EditedArea area);
bool takeAreaUndoStep(EditedArea area, int first, int count, bool joinedToBefore = false);
// Puts the working bytes back as they were before the last done step (undo)
// (for an area, also what was kept and whether it was known: undone back to
// before its first fetch, it is not known again, and the instrument is to
// hear nothing of it)
// or as the next undone step left them (redo); returns that step, or nullptr
// when there is none and nothing changed. A step joined to the one before it
// is undone first and redone last: the caller goes on while joinedToBefore
// (undo) or while the next one is joined (redo).
const UndoStep* undoStep();
const UndoStep* redoStep();
bool nextRedoJoined();
int undoableStepCount();
int redoableStepCount();
