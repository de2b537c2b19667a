#include "editor/main_loop.h"

#include "editor/commands.h"
#include "editor/compare_mode.h"
#include "editor/editor_session.h"
#include "editor/mouse_commands.h"
#include "editor/startup.h"
#include "editor/title.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

// While comparing, any key first brings the working voice back; Alt-A has
// then done all it does.
void handleKey() {
  while (!keyWaiting())
    if (handlePagePointer() == pointerStartsTypedEntry) {
      runKeyCommand(otherKey);  // typed entry with no first key
      return;
    }
  int key = readKeyCode();
  if (dragTakesKey(key)) return;
  int scan = key == extendedPrefix && keyWaiting() ? readKeyCode() : -1;
  if (session.comparing) {
    stopComparing();
    if (scan == altAScan) return;
  }
  if (takeEndRequest()) {  // the window's close: the key read was its Esc; the end, as Alt-E
    session.running = false;
    return;
  }
  if (key != extendedPrefix) {
    runKeyCommand(key);
  } else if (scan >= 0) {  // a lone zero is dropped
    runKeyCommand(extendedKey(scan));
  }
}

int runEditor() {
  resetEditorSession();
  if (!showTitle()) return 1;
  startEditing();
  while (session.running) handleKey();
  shutDown();
  return 0;
}
