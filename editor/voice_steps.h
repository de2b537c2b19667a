#pragma once
// Every change of the working voice made from the key loop is one undo step;
// Undo and Redo put the voice back, tell the instrument in the form the change
// used, and redraw the page.
#include "editor/undo_history.h"

// Runs change as one step, sent to the instrument as form says (address: the
// parameter address of a parameterStep). A change that leaves the voice as it
// was (a rejected entry, a cancelled menu) is no step.
template <typename Change>
void changeAsStep(StepForm form, int address, Change change) {
  holdVoiceBeforeChange();
  change();
  takeUndoStep(form, address);
}

void undoLastChange();  // a short beep when there is nothing to undo
void redoLastChange();  // a short beep when there is nothing to redo
