/*
 * Brings the editor up on its overview page, lets its key loop work through scripted keys and
 * copies the screen out for comparison.
 */
#include "tests/support/editor_fixture.h"

#include "editor/editor_session.h"
#include "editor/main_loop.h"
#include "editor/pages.h"
#include "editor/startup.h"
#include "platform/graphics.h"
#include "screens/world_drawing.h"

void startEditorOnOverview() {
  ASSERT_TRUE(startGraphics());
  grGetViewport(&drawing.screenViewport);
  drawing.windowViewport = drawing.screenViewport;
  showPage(overviewPage);
}

void pressKeys(const std::string& script) {
  typeScript(script);
  runHeadless([] {
    while (session.running) handleKey();
    // Reached only when the editor stops running; a script that runs out ends the body earlier.
    return 0;
  });
}

std::vector<uint8_t> screenPixels() {
  GraphicsPicture p = grPicture();
  return std::vector<uint8_t>(p.pixels, p.pixels + p.width * p.height);
}
