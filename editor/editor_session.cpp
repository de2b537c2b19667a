/*
 * Holds the one global session and starts it afresh by assigning a newly built EditorSession, so
 * both flags take the defaults given in the struct, before the state kept by other modules is
 * reset in turn.
 */
#include "editor/editor_session.h"

#include <cstring>

#include "editor/mouse_commands.h"
#include "editor/pages.h"
#include "editor/undo_history.h"
#include "fields/area_fields.h"
#include "operations/record_memory_screen.h"
#include "operations/tone_memory_screen.h"
#include "operations/whole_d10_screen.h"
#include "screens/link_notices.h"
#include "voice/voice_session.h"

EditorSession session;

void resetEditorSession() {
  session = EditorSession{};
  resetPageState();
  resetPointerDrag();
  clearUndoHistory();
  resetVoiceSession();
  resetRecordMemory();
  resetToneMemoryScreen();
  resetWholeD10Screen();
  std::memset(memoryToneName, 0, sizeof memoryToneName);  // the names came from the tone memory screen's bank
  showLinkResultsAsTheyCome();
}
