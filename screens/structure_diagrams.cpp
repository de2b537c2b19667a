/*
 * Draws the structure of a partial pair as a small framed diagram, from one table that holds the
 * number, the two letters and the wiring. The same table answers which partials are PCM, so its
 * letters are data as well as screen text. Lines and text go to the current viewport and world
 * window, so the frame must be opened before the diagram is drawn.
 */
#include "screens/structure_diagrams.h"

#include "platform/graphics.h"
#include "screens/world_drawing.h"
#include "voice/value_kinds.h"

// The row index is the stored byte, one less than the label: byte 4 finds the row labelled 5, S
// above P.
const StructureShape structureShapes[structureCount] = {
    {"1", "S", "S", mixWiring},      {"2", "S", "S", ringWithBypassWiring}, {"3", "P", "S", mixWiring},
    {"4", "P", "S", ringWithBypassWiring}, {"5", "S", "P", ringWithBypassWiring}, {"6", "P", "P", mixWiring},
    {"7", "P", "P", ringWithBypassWiring}, {"8", "S", "S", separateWiring}, {"9", "P", "P", separateWiring},
    {"10", "S", "S", ringOnlyWiring}, {"11", "P", "S", ringOnlyWiring},    {"12", "S", "P", ringOnlyWiring},
    {"13", "P", "P", ringOnlyWiring},
};

bool structureHasPcm(int structureByte, bool second) {
  if (structureByte < 0 || structureByte >= structureCount) return true;
  const StructureShape& shape = structureShapes[structureByte];
  return (second ? shape.lower : shape.upper)[0] == 'P';
}

namespace {

// The two partials of the pair converging on the ring modulator at mid-height.
void drawRingInputs() {
  worldMoveTo(50, 53);
  grOutText("R");
  worldMoveTo(30, 70);
  worldLineTo(35, 70);
  worldLineTo(40, 47);
  worldLineTo(47, 47);
  worldMoveTo(40, 47);
  worldLineTo(35, 25);
  worldLineTo(30, 25);
}

// The outputs of both partials joined by a bracket on the right.
void drawMixWiring() {
  worldMoveTo(30, 70);
  worldLineTo(80, 70);
  worldLineTo(80, 25);
  worldLineTo(30, 25);
}

// The ring, and the upper partial led round the top to the ring output's right end.
void drawRingWithBypassWiring() {
  drawRingInputs();
  // Starts where the upper ring input bends down and ends at x 65, so the R keeps the gap from x
  // 47.
  worldMoveTo(35, 70);
  worldLineTo(80, 70);
  worldLineTo(80, 47);
  worldLineTo(65, 47);
}

// Two parallel outputs, each ending in an arrowhead.
void drawSeparateWiring() {
  worldMoveTo(30, 70);
  worldLineTo(80, 70);
  worldMoveTo(30, 25);
  worldLineTo(80, 25);
  worldMoveTo(75, 75);
  worldLineTo(80, 70);
  worldLineTo(75, 65);
  worldMoveTo(75, 30);
  worldLineTo(80, 25);
  worldLineTo(75, 20);
}


}  // namespace

void drawRingOnlyWiring() {
  drawRingInputs();
  worldMoveTo(80, 47);
  worldLineTo(65, 47);
  worldMoveTo(75, 52);
  worldLineTo(80, 47);
  worldLineTo(75, 42);
}

void drawStructureDiagram(int structureNumber) {
  grSetTextStyle(defaultFont, horizontalText, 1);
  worldMoveTo(3, 97);
  // Turns the shown number into a row: with a bias of 1, 13 gives row 12. A number outside the
  // table leaves the panel without a diagram.
  int stored = structureNumber - valueKinds[structureKind].displayBias;
  if (stored < 0 || stored >= structureCount) return;  // only a stored byte above 12
  const StructureShape& shape = structureShapes[stored];
  grOutText(shape.label);
  worldMoveTo(20, 75);
  grOutText(shape.upper);
  worldMoveTo(20, 30);
  grOutText(shape.lower);
  switch (shape.wiring) {
    case mixWiring: drawMixWiring(); break;
    case ringWithBypassWiring: drawRingWithBypassWiring(); break;
    case separateWiring: drawSeparateWiring(); break;
    case ringOnlyWiring: drawRingOnlyWiring(); break;
  }
}

void openStructureFrame(int side) {
  const ViewportSettings& s = drawing.screenViewport;
  int bottom = screenHeightPart(0.2);
  if (side == 0) {
    grSetViewport(s.left, s.top, screenWidthPart(0.15), bottom, true);
  } else {
    grSetViewport(screenWidthPart(0.85), s.top, s.right, bottom, true);
  }
  // Must follow grSetViewport, because setWorldWindow records the viewport current at that moment;
  // called earlier, it would scale the drawing to the previous panel's size.
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
}

void drawStructurePanel(int side, int structureNumber) {
  openStructureFrame(side);
  drawStructureDiagram(structureNumber);
}
