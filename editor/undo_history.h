#pragma once
// Undo and redo of the changes of the working voice. Each step keeps one
// whole voice image: while it is done, the voice as it was before the change;
// once undone, the voice as the change left it. Undoing or redoing swaps that
// image with workingVoice, so a step costs one image and the history a fixed
// amount of memory; when it is full the oldest step is forgotten.
#include <cstdint>

#include "voice/voice_image.h"

enum { undoStepCapacity = 1024 };

// How the instrument heard the change, and so hears it undone or redone.
enum StepForm : uint8_t {
  parameterStep,  // one parameter byte, at the step's address
  nameStep,       // the name's ten bytes, one by one
  voiceStep       // the whole voice
};

struct UndoStep {
  VoiceImage voice;
  StepForm form;
  int16_t address;  // parameter address of a parameterStep
};

void clearUndoHistory();
// Before a change: keeps workingVoice as it is now.
void holdVoiceBeforeChange();
// After the change: a step when workingVoice differs from the held voice,
// dropping the steps that could have been redone. False when nothing changed.
bool takeUndoStep(StepForm form, int address = 0);
// Puts workingVoice back as it was before the last done step (undo) or as
// the next undone step left it (redo); returns that step, or nullptr when
// there is none and nothing changed.
const UndoStep* undoStep();
const UndoStep* redoStep();
int undoableStepCount();
int redoableStepCount();
