/*
 * Carries out Undo and Redo: the history call runs first and hands back a step, which is then sent
 * before the page is redrawn. A null step beeps and nothing else.
 */
#include "editor/voice_steps.h"

#include "editor/pages.h"
#include "fields/field_sending.h"
#include "platform/timing.h"
#include "voice/send_hooks.h"
#include "voice/voice_image.h"

namespace {

enum { nameField = 0 };

// The instrument hears the step's bytes as workingVoice now holds them.
void sendStep(const UndoStep& step) {
  switch (step.form) {
    case parameterStep:
      // The address counts from the common block, so only the read of workingVoice adds the
      // block's offset.
      sendParameter(workingVoice[commonBlockOffset + step.address], step.address);
      break;
    case nameStep:
      sendCommonParameter(nameField);
      break;
    case voiceStep:
      sendVoice();
      break;
  }
}

void followStep(const UndoStep* step) {
  if (!step) {
    speakerBeep();
    return;
  }
  sendStep(*step);
  redrawCurrentPage();
}

}  // namespace

void undoLastChange() { followStep(undoStep()); }

void redoLastChange() { followStep(redoStep()); }
