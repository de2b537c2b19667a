#include "screens/envelope_panels.h"

#include "platform/graphics.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"

namespace {

// Partial offsets of the bytes the graphs read.
enum {
  tvaFirstTime = 49, tvaFirstLevel = 54, tvaSustainLevel = 57,
  tvfFirstTime = 32, tvfFirstLevel = 37, tvfSustainLevel = 40,
  pitchFirstTime = 11, pitchFirstLevel = 15
};
constexpr float shortestSustain = 100;

float byteAt(int partial, int offset) { return partialByte(workingVoice, partial, offset); }

// Times before the release: the first `count` times from `firstTime`.
float keyDownTime(int partial, int firstTime, int count) {
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += byteAt(partial, firstTime + i);
  return sum;
}

// TVA and TVF share one shape: from silence through levels 1..3 to the
// sustain level, held to the common sustain end, then released to silence.
void drawAmplitudeShape(int partial, int firstTime, int firstLevel, int sustainLevel) {
  float sustainEnd = sustainEndTime();
  grSetLineStyle(solidLine, normalWidth);
  worldMoveTo(0, 0);
  float t = 0;
  for (int i = 0; i < 3; ++i) {
    t += byteAt(partial, firstTime + i);
    worldLineTo(t, byteAt(partial, firstLevel + i));
  }
  t += byteAt(partial, firstTime + 3);
  float sustain = byteAt(partial, sustainLevel);
  worldLineTo(t, sustain);
  worldLineTo(sustainEnd, sustain);
  t = sustainEnd + byteAt(partial, firstTime + 4);
  worldLineTo(t, 0);
}

}  // namespace

float partialSustainEnd(int partial) {
  float end = keyDownTime(partial, tvfFirstTime, 4) + shortestSustain;
  float tva = keyDownTime(partial, tvaFirstTime, 4) + shortestSustain;
  if (tva > end) end = tva;
  float pitch = keyDownTime(partial, pitchFirstTime, 3) + shortestSustain;
  if (pitch > end) end = pitch;
  return end;
}

float sustainEndTime() {
  float end = partialSustainEnd(0);
  for (int p = 1; p < partialCount; ++p)
    if (partialSustainEnd(p) > end) end = partialSustainEnd(p);
  return end;
}

// The corner above x 540, y 70 is left alone: the page's partial label stands there.
void drawTvaEnvelope(int partial) {
  setWorldWindow(-410, -555, 600, 105);
  grSetFillStyle(solidFill, 0);
  worldBar(0, 0, 540, 100);
  worldBar(540, 0, 598, 70);
  drawAmplitudeShape(partial, tvaFirstTime, tvaFirstLevel, tvaSustainLevel);
}

void drawTvfEnvelope(int partial) {
  setWorldWindow(-410, -390, 600, 270);
  grSetFillStyle(solidFill, 0);
  worldBar(0, 0, 598, 100);
  drawAmplitudeShape(partial, tvfFirstTime, tvfFirstLevel, tvfSustainLevel);
}

// Starts at level 0 rather than silence and releases to the end level 4.
void drawPitchEnvelope(int partial) {
  float sustainEnd = sustainEndTime();
  setWorldWindow(-410, -225, 600, 435);
  grSetFillStyle(solidFill, 0);
  worldBar(0, 0, 598, 100);
  grSetLineStyle(solidLine, normalWidth);
  worldMoveTo(0, byteAt(partial, pitchFirstLevel));
  float t = 0;
  for (int i = 0; i < 3; ++i) {
    t += byteAt(partial, pitchFirstTime + i);
    worldLineTo(t, byteAt(partial, pitchFirstLevel + 1 + i));
  }
  float held = byteAt(partial, pitchFirstLevel + 3);
  worldLineTo(sustainEnd, held);
  t = sustainEnd + byteAt(partial, pitchFirstTime + 3);
  worldLineTo(t, byteAt(partial, pitchFirstLevel + 4));
}
