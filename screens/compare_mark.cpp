/*
 * Draws a white label with black text at the lower right of the page on show, then restores the
 * viewport, colour and position, so that drawing can go on where it stopped.
 */
#include "screens/compare_mark.h"

#include <string>

#include "platform/graphics.h"
#include "screens/world_drawing.h"

namespace {

enum { markMargin = 8, white = 15, black = 0, originMost = 24 };

}  // namespace

void drawCompareMark(const char* origin) {
  std::string text = "Compare: " + std::string(origin).substr(0, originMost);
  const char* markText = text.c_str();
  ViewportSettings viewport;
  grGetViewport(&viewport);
  int oldX = grGetX(), oldY = grGetY(), oldColour = grGetColor();
  grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true);
  grSetTextStyle(defaultFont, horizontalText, 1);

  int right = drawing.screenViewport.right - drawing.screenViewport.left, bottom = drawing.screenViewport.bottom - drawing.screenViewport.top;
  int top = screenHeightPart(helpBandTop);
  // The label grows leftward from the right edge with its text, which has at most 9 + 24 = 33
  // characters.
  int left = right - grTextWidth(markText) - 2 * markMargin;
  grSetFillStyle(solidFill, white);
  grBar(left, top, right, bottom);
  grSetColor(black);
  grMoveTo(left + markMargin, top + (bottom - top + 1 - grTextHeight(markText)) / 2);
  grOutText(markText);

  grSetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom, viewport.clip);
  grSetColor(oldColour);
  // The old position was read within the old viewport, so it is restored after that viewport.
  grMoveTo(oldX, oldY);
}
