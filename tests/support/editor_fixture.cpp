#include "tests/support/editor_fixture.h"

#include "editor/compare_mode.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/startup.h"
#include "editor/undo_history.h"
#include "platform/graphics.h"
#include "screens/overview_page.h"
#include "screens/world_drawing.h"
#include "voice/instrument_exchange.h"
#include "voice/note_playing.h"
#include "voice/voice_image.h"

void startEditorOnOverview() {
  ASSERT_TRUE(startGraphics());
  grGetViewport(&screenViewport);
  windowViewport = screenViewport;
  editPage = overviewPage;
  currentPartial = currentField = currentCommonField = 0;
  running = true;
  comparing = false;
  clearUndoHistory();
  testNoteSounding = false;
  drawOverview();
}

void pressKeys(const std::string& script) {
  typeScript(script);
  runHeadless([] {
    while (running) handleKey();
    return 0;
  });
}

std::vector<uint8_t> screenPixels() {
  GraphicsPicture p = grPicture();
  return std::vector<uint8_t>(p.pixels, p.pixels + p.width * p.height);
}
