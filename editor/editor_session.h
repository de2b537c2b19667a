#pragma once
// The state of one editing session in the editor layer, and the one reset
// that starts a session: this struct, the pages, the pointer's drag, the undo
// history, the librarian's screens and the voice layer's session all go back
// to their start. runEditor, the test
// fixtures and the fuzz targets start a session with it.

struct EditorSession {
  bool running = true;     // false once the session is to end
  bool comparing = false;  // the snapshot is sounding and shown; the working voice waits aside
};
extern EditorSession session;

void resetEditorSession();
