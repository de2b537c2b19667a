#include "editor/startup.h"
#include "screens/world_drawing.h"

// Placeholder: graphics and the full-screen viewport, no title yet.
bool showTitle() {
  if (!startGraphics()) return false;
  grGetViewport(&screenViewport);
  windowViewport = screenViewport;
  return true;
}
void drawTitleBanner() {}
