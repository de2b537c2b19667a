/*
 * Draws the working voice's common fields and the structure diagrams, and moves the highlight
 * between fields. Drawing the page records the pixel position where each value begins; later
 * redraws of a value or its bar start from there, so drawCommonPage must run first. Labels and
 * prompts are placed in world coordinates of 0 to 100, values and bars in full-screen pixels.
 */
#include "screens/common_page.h"

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/structure_diagrams.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Labels of the page (not the prompts), all 13 characters, and the world y of each row.
const struct {
  const char* label;
  double y;
} commonRows[commonFieldCount] = {
    {"Timbre Name: ", 85}, {"Structure 1: ", 77}, {"Structure 2: ", 69}, {"Partial   1: ", 61},
    {"Partial   2: ", 53}, {"Partial   3: ", 45}, {"Partial   4: ", 37}, {"Env Mode   : ", 29},
};

void setFullScreenViewport() {
  grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true);
}

}  // namespace

void drawCommonPage() {
  grClearDevice();
  setFullScreenViewport();
  grSetColor(15);
  grSetLineStyle(solidLine, normalWidth);
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 55, 100);
  worldRectangle(55, 0, 100, 100);

  grSetTextStyle(defaultFont, horizontalText, 2);
  worldMoveTo(5, 98);
  grOutText("Common Parameters");
  worldLine(0, 89, 55, 89);
  grSetTextStyle(defaultFont, horizontalText, 1);

  for (CommonField field = 0; field < commonFieldCount; ++field) {
    worldMoveTo(10, commonRows[field].y);
    grOutText(commonRows[field].label);
    // One column serves all rows: the labels are equally long, so the end of the first is where
    // each value begins.
    if (field == 0) drawing.commonValueX = int16_t(grGetX());
    drawing.commonFieldY[field] = int16_t(grGetY());
    drawCommonValue(field);
  }

  // The loop counts stored values from 0, while the thumbnail takes the displayed number, which is
  // displayBias higher.
  for (int stored = 0; stored < structureCount; ++stored) drawStructureThumbnail(stored + valueKinds[structureKind].displayBias);
  setFullScreenViewport();  // the highlights work in full-screen pixels
}

// Leaves the viewport and world window on the thumbnail, so the caller must set the full screen
// again.
void drawStructureThumbnail(int structureNumber) {
  int width = screenWidthPart(0.15), height = screenHeightPart(0.2);
  double column = structureNumber <= 5 ? 0.55 : structureNumber <= 10 ? 0.7 : 0.85;
  int x = screenWidthPart(column);
  // Five diagrams stand in each column. With a displayBias of 1, number 7 falls in the column at
  // 0.7 and has row (7 - 1) % 5 = 1, the second from the top.
  int y = (structureNumber - valueKinds[structureKind].displayBias) % 5 * (drawing.screenViewport.bottom - drawing.screenViewport.top) / 5;
  grSetViewport(x, y, x + width, y + height, true);
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
  drawStructureDiagram(structureNumber);
}

int commonValueBarWidth(ValueKind kind) { return 8 * valueKinds[kind].barCharacters; }

// Fills from the current position in the current fill style, so both must be set before the call.
void fillCommonHighlight(ValueKind kind) {
  int x = grGetX(), y = grGetY();
  grBar(x, y - 1, x + commonValueBarWidth(kind), y + 8);
}

void drawCommonValue(CommonField field) {
  char text[valueTextSize];
  grMoveTo(drawing.commonValueX, drawing.commonFieldY[field]);
  commonValueText(text, voiceSession.workingVoice, field);
  grOutText(text);
}

// The field's value on its bar: black on white when selected, white on black when not.
static void drawValueOnBar(CommonField field, int barColour, int textColour) {
  grMoveTo(drawing.commonValueX, drawing.commonFieldY[field]);
  grSetFillStyle(solidFill, barColour);
  fillCommonHighlight(commonFieldParameter(field).kind);
  grSetColor(textColour);
  // The text comes last, or the bar would cover it.
  drawCommonValue(field);
}

void highlightCommonField(CommonField field) {
  drawValueOnBar(field, 15, 0);

  // Clear 33 characters of the prompt line, then show this field's prompt.
  setWorldWindow(0, 0, 100, 100);
  worldMoveTo(5, 12.5);
  grSetFillStyle(solidFill, 0);
  int x = grGetX(), y = grGetY();
  // 33 characters of 8 pixels make 264; the end of a longer prompt would stay behind when a
  // shorter one follows.
  grBar(x, y, x + 264, y + 8);
  worldMoveTo(5, 12.5);
  grSetColor(15);
  grOutText(commonFieldParameter(field).prompt);
}

void unhighlightCommonField(CommonField field) { drawValueOnBar(field, 0, 15); }
