#include "editor/editor_session.h"

#include "fields/area_fields.h"
#include "operations/operations_session.h"
#include "screens/drawing_state.h"
#include "screens/link_notices.h"
#include "voice/voice_session.h"

EditorSession session;

// Each layer's state back to its default, each in one place.
void resetEditorSession() {
  session = EditorSession{};
  resetVoiceSession();
  fieldsState = FieldsState{};
  drawing = DrawingState{};
  resetOperationsSession();
  showLinkResultsAsTheyCome();
}
