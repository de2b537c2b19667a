#pragma once
// The dialogs run in text mode: the editor leaves its graphics mode for them
// and comes back to the same mode. Setting the graphics mode again clears the
// screen and resets the drawing state, so the caller redraws its page.
#include "platform/graphics.h"

template <typename Dialog>
void inTextMode(Dialog dialog) {
  int mode = grGetMode();
  grRestoreTextMode();
  dialog();
  grSetMode(mode);
}
