#include <cstdio>

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/envelope_panels.h"
#include "screens/overview_page.h"
#include "screens/screen_layout.h"
#include "screens/structure_diagrams.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"

namespace {

// Partial offsets read by the summary.
enum {
  pitchOffset = 0, finePitchOffset = 1, pitchKeyfollowOffset = 2, benderOffset = 3, waveformOffset = 4,
  pcmWaveOffset = 5, pulseWidthOffset = 6, pulseWidthVelocityOffset = 7,
  pitchTimeOffset = 11, pitchLevelOffset = 15,
  tvfTimeOffset = 32, tvfLevelOffset = 37,
  tvaBiasOffset = 43,
  tvaTimeOffset = 49, tvaLevelsOffset = 54
};

// Partials 1 and 2 on the left, 3 and 4 on the right; odd partials below.
void setPartialQuadrant(int partial) {
  int middle = (screenViewport.right - screenViewport.left) / 2;
  int left = partial < 2 ? screenViewport.left : middle;
  int right = partial < 2 ? middle : screenViewport.right;
  int top = partial % 2 == 0 ? screenHeightPart(0.2) : screenHeightPart(0.575);
  int bottom = partial % 2 == 0 ? screenHeightPart(0.575) : screenHeightPart(0.95);
  grSetViewport(left, top, right, bottom, true);
}

// TVA and TVF graphs: four times and levels from 0, the sustain up to the
// common sustain end, the release to silence.
void drawFilterOrAmplifierGraph(const uint8_t* times, const uint8_t* levels, float sustainEnd) {
  worldMoveTo(0, 0);
  float t = 0;
  for (int i = 0; i < 4; ++i) {
    t += times[i];
    worldLineTo(t, levels[i]);
  }
  worldLineTo(sustainEnd, levels[3]);
  worldLineTo(sustainEnd + times[4], 0);
}

// The pitch graph starts at level 0 and ends at the end level.
void drawPitchGraph(const uint8_t* times, const uint8_t* levels, float sustainEnd) {
  worldMoveTo(0, levels[0]);
  float t = 0;
  for (int i = 0; i < 3; ++i) {
    t += times[i];
    worldLineTo(t, levels[i + 1]);
  }
  worldLineTo(sustainEnd, levels[3]);
  worldLineTo(sustainEnd + times[3], levels[4]);
}

}  // namespace

bool isPcmPartial(int partial) {
  int structure = commonByte(workingVoice, partial < 2 ? structure12Offset : structure34Offset);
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
  worldMoveTo(45, 55);
  grSetTextStyle(defaultFont, horizontalText, 1);
  grOutText(switchWord(0));
}

void drawPartialSummary(int partial) {
  const uint8_t* block = &partialByte(workingVoice, partial, 0);
  float sustainEnd = sustainEndTime();
  drawPartialFrame(partial);
  grSetLineStyle(solidLine, normalWidth);

  setWorldWindow(-30, -330, 600, 220);
  drawFilterOrAmplifierGraph(block + tvfTimeOffset, block + tvfLevelOffset, sustainEnd);
  setWorldWindow(-30, -440, 600, 110);
  grSetLineStyle(solidLine, normalWidth);
  drawFilterOrAmplifierGraph(block + tvaTimeOffset, block + tvaLevelsOffset, sustainEnd);
  setWorldWindow(-30, -220, 600, 330);
  grSetLineStyle(solidLine, normalWidth);
  drawPitchGraph(block + pitchTimeOffset, block + pitchLevelOffset, sustainEnd);

  // The level bar starts at 15, so levels 0 and 1 show just under the outline.
  setWorldWindow(-30, -110, 600, 330);
  grSetFillStyle(solidFill, 15);
  worldBar(-20, 20, -8, 3 * block[tvaLevelOffset] + 15);
  worldRectangle(-20, 20, -8, 315);

  setWorldWindow(-30, -110, 600, 440);
  worldMoveTo(0, 50);
  drawKeyboard();
  drawTvaBiasGraph(block[tvaBiasOffset], block[tvaBiasOffset + 1], block[tvaBiasOffset + 2], block[tvaBiasOffset + 3]);

  drawWaveSummary(partial);
}

void drawWaveSummary(int partial) {
  const uint8_t* block = &partialByte(workingVoice, partial, 0);
  char text[valueTextSize];
  setWorldWindow(0, 0, 600, 410);
  worldMoveTo(5, 85);
  grOutText("Wave:");
  if (isPcmPartial(partial)) {
    std::snprintf(text, sizeof text, "(%3d) ", block[pcmWaveOffset] + 1);
    grOutText(text);
    formatWaveName(text, block[waveformOffset], block[pcmWaveOffset]);
    grOutText(text);
  } else {
    grOutText(waveformName(block[waveformOffset]));
    worldMoveTo(160, 85);
    grOutText("P Width:");
    std::snprintf(text, sizeof text, "%d", block[pulseWidthOffset]);
    grOutText(text);
    worldMoveTo(385, 85);
    grOutText("PW Vel Sens:");
    std::snprintf(text, sizeof text, "%d", block[pulseWidthVelocityOffset] - 7);
    grOutText(text);
  }

  worldMoveTo(5, 40);
  grOutText("Bend:");
  grOutText(switchWord(block[benderOffset]));

  worldMoveTo(160, 40);
  grOutText("Pitch:");
  formatKey(text, block[pitchOffset]);
  grOutText(text);
  int fine = block[finePitchOffset] - 50;
  std::snprintf(text, sizeof text, fine >= 0 ? "(+%d)" : "(%d)", fine);
  grOutText(text);

  worldMoveTo(385, 40);
  grOutText("P KeyF:");
  formatKeyfollow(text, block[pitchKeyfollowOffset]);
  grOutText(text);
}
