/*
 * Draws one partial's quarter of the overview and records its box in drawing for the pointer.
 * drawPartialFrame comes first in both kinds of panel, since it makes the quarter the viewport in
 * which everything after it is drawn. The summary then lays several world windows over that one
 * viewport, and each window decides where its envelope, level bar, keyboard or text lands. Values
 * are read straight from the partial's bytes in the working voice.
 */
#include "screens/overview_partial.h"

#include <cstdio>

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/envelope_panels.h"
#include "screens/overview_keyboard.h"
#include "screens/page_hit_testing.h"
#include "screens/structure_diagrams.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_map.h"
#include "voice/voice_session.h"

namespace {

// Partials 1 and 2 on the left, 3 and 4 on the right; odd partials below.
void setPartialQuadrant(int partial) {
  // On a screen from 0 to 639 the middle is 319; the left and right quarters share that column, so
  // their outlines meet there.
  int middle = (drawing.screenViewport.right - drawing.screenViewport.left) / 2;
  int left = partial < 2 ? drawing.screenViewport.left : middle;
  int right = partial < 2 ? middle : drawing.screenViewport.right;
  int top = partial % 2 == 0 ? screenHeightPart(0.2) : screenHeightPart(0.575);
  int bottom = partial % 2 == 0 ? screenHeightPart(0.575) : screenHeightPart(helpBandTop);
  grSetViewport(left, top, right, bottom, true);
  drawing.overviewPartialBox[partial] = {left, top, right, bottom};
}

}  // namespace

bool isPcmPartial(int partial) {
  // Each pair of partials shares one structure byte; the odd index asks about the second partial
  // of the pair.
  int structure = commonByte(voiceSession.workingVoice, partial < 2 ? structure12Offset : structure34Offset);
  return structureHasPcm(structure, partial % 2 == 1);
}

void drawPartialFrame(int partial) {
  setPartialQuadrant(partial);
  grSetColor(15);
  grSetLineStyle(solidLine, normalWidth);
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
  worldMoveTo(92, 98);
  char label[] = "P1";
  label[1] = char('1' + partial);
  grOutText(label);
}

void drawPartialOffPanel(int partial) {
  drawPartialFrame(partial);
  // Placed in the 0 to 100 window that drawPartialFrame leaves set.
  worldMoveTo(45, 55);
  grSetTextStyle(defaultFont, horizontalText, 1);
  grOutText(switchWord(0));
}

void drawPartialSummary(int partial) {
  const uint8_t* block = &partialByte(voiceSession.workingVoice, partial, 0);
  drawPartialFrame(partial);
  // The three windows are all 550 units high, so the envelopes share one scale and differ only in
  // where level 0 lies: 330/550 or 0.6 of the way up for TVF, 0.8 for TVA and 0.4 for pitch. The
  // 30 units left of time 0 make room for the level bar.
  drawEnvelopeShape(tvfEnvelope, partial, {-30, -330, 600, 220});
  drawEnvelopeShape(tvaEnvelope, partial, {-30, -440, 600, 110});
  drawEnvelopeShape(pitchEnvelope, partial, {-30, -220, 600, 330});

  // The level bar starts at 15, so levels 0 and 1 show just under the outline.
  setWorldWindow(-30, -110, 600, 330);
  grSetFillStyle(solidFill, 15);
  // Three units a step: level 50 reaches 165, and level 100 reaches 315, the top of the outline.
  worldBar(-20, 20, -8, 3 * block[tvaLevelOffset] + 15);
  worldRectangle(-20, 20, -8, 315);

  // This window must stay in force through both calls below: drawKeyboard starts at the position
  // set here, and drawTvaBiasGraph places its ticks and slopes from y 100 in the same window.
  setWorldWindow(-30, -110, 600, 440);
  worldMoveTo(0, 50);
  drawKeyboard();
  drawTvaBiasGraph(block[tvaBiasPoint1Offset], block[tvaBiasLevel1Offset], block[tvaBiasPoint2Offset],
                   block[tvaBiasLevel2Offset]);

  drawWaveSummary(partial);
}

// Draws in the viewport in force, so the partial's quarter must already be set. Each value follows
// its label because writing text moves the current position on.
void drawWaveSummary(int partial) {
  const uint8_t* block = &partialByte(voiceSession.workingVoice, partial, 0);
  char text[valueTextSize];
  setWorldWindow(0, 0, 600, 410);
  worldMoveTo(5, 85);
  grOutText("Wave:");
  // The summary's numbers stand without the partial page's columns.
  auto value = [&](int offset, ValueTextStyle style = unalignedStyle) {
    parameterText(text, block, tonePartialParameterAt(offset), style);
    grOutText(text);
  };
  // A PCM partial shows its wave number alone; the waveform and pulse width settings appear only
  // for the others.
  if (isPcmPartial(partial)) {
    value(wgPcmWaveOffset);
  } else {
    value(wgWaveformOffset);
    worldMoveTo(160, 85);
    grOutText("P Width:");
    value(wgPulseWidthOffset);
    worldMoveTo(385, 85);
    grOutText("PW Vel Sens:");
    value(wgPulseWidthVelocityOffset);
  }

  worldMoveTo(5, 40);
  grOutText("Bend:");
  value(wgBenderOffset);

  worldMoveTo(160, 40);
  grOutText("Pitch:");
  value(wgPitchOffset);
  grOutText("(");
  value(wgFinePitchOffset, signedStyle);
  grOutText(")");

  worldMoveTo(385, 40);
  grOutText("P KeyF:");
  value(wgPitchKeyfollowOffset);
}
