#pragma once
// The state of one editing session in the editor layer, in one struct, and
// the one reset that starts a session: this struct (the pages, the undo
// history, what compare sets aside, the pointer's drag), the voice layer's
// session, the fields', the screens' drawing and the operations' state all go
// back to their start. runEditor, the test fixtures and the fuzz targets
// start a session with it.
#include "editor/compare_mode.h"
#include "editor/mouse_commands.h"
#include "editor/pages.h"
#include "editor/undo_history.h"

struct EditorSession {
  bool running = true;     // false once the session is to end
  bool comparing = false;  // the snapshot is sounding and shown; the working voice waits aside
  PageState pageState;
  UndoHistory undo;
  CompareHold compare;
  Drag drag;
  bool operator==(const EditorSession&) const = default;
};
extern EditorSession session;

void resetEditorSession();
