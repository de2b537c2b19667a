#include "screens/overview_keyboard.h"

#include <cmath>
#include <initializer_list>

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/world_drawing.h"

namespace {

const int keyboardLastColumn = 202;  // the strip is 203 pixels wide
const int octaveCount = 7;

bool pointsRight(int biasPoint) { return biasPoint >= biasPointAbove(); }

// Column of the bias key from the keyboard's left end: 29 pixels per octave, A1 at 23.
int biasColumn(int biasPoint) { return biasPoint % biasPointAbove() * 29 / 12 + 23; }

}  // namespace

// The keyboard's top-left corner is the current position; the strip is as
// deep as a fortieth of the screen height, so it scales with the display.
void drawKeyboard() {
  grSetTextStyle(defaultFont, horizontalText, 1);
  int depth = grMaxY() / 40;
  int x = grGetX(), y = grGetY();
  grSetFillStyle(solidFill, 15);
  grBar(x, y, x + keyboardLastColumn, y + depth);
  grSetColor(0);
  int blackKeyDepth = int(depth * 0.66);
  for (int octave = 0; octave < octaveCount; ++octave) drawOctaveBlackKeys(blackKeyDepth);
  grSetColor(15);
}

// Five black keys, each two columns drawn down from the strip's top edge; 29 columns an octave.
void drawOctaveBlackKeys(int keyHeight) {
  static const int gapBefore[5] = {4, 3, 7, 3, 3};
  for (int gap : gapBefore) {
    grMoveRel(gap, 0);
    grLineRel(0, keyHeight);
    grMoveRel(1, 0);
    grLineRel(0, -keyHeight);
  }
  grMoveRel(4, 0);
}

void drawTvaBiasGraph(int biasPoint1, int biasLevel1, int biasPoint2, int biasLevel2) {
  int height = grMaxY() / 40;
  int attenuation1 = 12 - biasLevel1, attenuation2 = 12 - biasLevel2;
  int x1 = biasColumn(biasPoint1), x2 = biasColumn(biasPoint2);

  // Two points facing each other: the span between them is attenuated too.
  worldMoveTo(0, 100);
  if ((pointsRight(biasPoint1) && !pointsRight(biasPoint2) && x1 > x2) ||
      (pointsRight(biasPoint2) && !pointsRight(biasPoint1) && x2 > x1)) {
    grMoveRel(x1, 0);
    grLineRel(x2 - x1, 0);
  }
  for (int x : {x1, x2}) {
    worldMoveTo(0, 100);
    grMoveRel(x, 0);
    grLineRel(0, height);
  }
  drawBiasSlope(attenuation1, x1, height, biasPoint1);
  drawBiasSlope(attenuation2, x2, height, biasPoint2);
}

// An attenuation of 12 is a 45-degree slope; the slope stops at the keyboard's ends.
void drawBiasSlope(int attenuation, int x, int height, int biasPoint) {
  float degrees = float(attenuation * 45) / 12;
  float radians = float(degrees * 3.1415 / 180);
  float steepness = float(std::tan(double(radians)));
  float dy = float(height);
  float length = steepness > 0 ? dy / steepness : float(keyboardLastColumn);
  bool right = pointsRight(biasPoint);
  if (right && x + length > keyboardLastColumn) {
    dy = dy * float(keyboardLastColumn - x) / length;
    length = float(keyboardLastColumn - x);
  }
  if (!right && x - length < 0) {
    dy = dy * float(x) / length;
    length = float(x);
  }
  if (!(steepness > 0)) dy = 0;
  worldMoveTo(0, 100);
  grMoveRel(x, 0);
  grLineRel(right ? int(length) : -int(length), int(dy));
}
