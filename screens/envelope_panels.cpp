#include "screens/envelope_panels.h"

#include <algorithm>

#include "platform/graphics.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_map.h"
#include "voice/voice_session.h"

namespace {

enum { silence = -1 };  // in place of a level's offset: level 0

// Where an envelope's bytes lie in a partial. The key-down times run from
// the first time to the release time, each leading to the next level from the
// first; the last of those levels is the sustain level, held to the common
// sustain end; the release time leads to the end level.
struct EnvelopeBytes {
  int startLevel, firstTime, firstLevel, sustainLevel, releaseTime, endLevel;
  constexpr int keyDownTimes() const { return releaseTime - firstTime; }
};
constexpr EnvelopeBytes envelopeBytes[] = {
    {pitchEnvLevel0Offset, pitchEnvTime1Offset, pitchEnvLevel1Offset, pitchEnvSustainLevelOffset,
     pitchEnvTime4Offset, pitchEnvEndLevelOffset},
    {silence, tvfEnvTime1Offset, tvfEnvLevel1Offset, tvfEnvSustainLevelOffset, tvfEnvTime5Offset, silence},
    {silence, tvaEnvTime1Offset, tvaEnvLevel1Offset, tvaEnvSustainLevelOffset, tvaEnvTime5Offset, silence},
};
static_assert(std::ranges::all_of(envelopeBytes, [](const EnvelopeBytes& bytes) {
  return bytes.firstLevel + bytes.keyDownTimes() - 1 == bytes.sustainLevel;
}));
constexpr float shortestSustain = 100;

float byteAt(int partial, int offset) { return offset == silence ? 0 : partialByte(voiceSession.workingVoice, partial, offset); }

float keyDownTime(int partial, const EnvelopeBytes& bytes) {
  float sum = 0;
  for (int i = 0; i < bytes.keyDownTimes(); ++i) sum += byteAt(partial, bytes.firstTime + i);
  return sum;
}

}  // namespace

void drawEnvelopeShape(Envelope envelope, int partial, const WorldWindow& panel) {
  const EnvelopeBytes& bytes = envelopeBytes[envelope];
  float sustainEnd = sustainEndTime();
  setWorldWindow(panel.x0, panel.y0, panel.x1, panel.y1);
  grSetLineStyle(solidLine, normalWidth);
  worldMoveTo(0, byteAt(partial, bytes.startLevel));
  float t = 0;
  for (int i = 0; i < bytes.keyDownTimes(); ++i) {
    t += byteAt(partial, bytes.firstTime + i);
    worldLineTo(t, byteAt(partial, bytes.firstLevel + i));
  }
  worldLineTo(sustainEnd, byteAt(partial, bytes.sustainLevel));
  worldLineTo(sustainEnd + byteAt(partial, bytes.releaseTime), byteAt(partial, bytes.endLevel));
}

float partialSustainEnd(int partial) {
  float end = 0;
  for (const EnvelopeBytes& bytes : envelopeBytes) {
    float keyDown = keyDownTime(partial, bytes) + shortestSustain;
    if (keyDown > end) end = keyDown;
  }
  return end;
}

float sustainEndTime() {
  float end = partialSustainEnd(0);
  for (int p = 1; p < partialCount; ++p)
    if (partialSustainEnd(p) > end) end = partialSustainEnd(p);
  return end;
}

namespace {

// The graph area of the partial page's panel is erased in the panel's window.
// The TVA panel leaves the corner above x 540, y 70 alone: the page's partial
// label stands there.
void redrawPanel(Envelope envelope, int partial, const WorldWindow& panel) {
  setWorldWindow(panel.x0, panel.y0, panel.x1, panel.y1);
  grSetFillStyle(solidFill, 0);
  if (envelope == tvaEnvelope) {
    worldBar(0, 0, 540, 100);
    worldBar(540, 0, 598, 70);
  } else {
    worldBar(0, 0, 598, 100);
  }
  drawEnvelopeShape(envelope, partial, panel);
}

constexpr WorldWindow partialPagePanels[] = {{-410, -225, 600, 435}, {-410, -390, 600, 270}, {-410, -555, 600, 105}};

}  // namespace

void drawTvaEnvelope(int partial) { redrawPanel(tvaEnvelope, partial, partialPagePanels[tvaEnvelope]); }
void drawTvfEnvelope(int partial) { redrawPanel(tvfEnvelope, partial, partialPagePanels[tvfEnvelope]); }
void drawPitchEnvelope(int partial) { redrawPanel(pitchEnvelope, partial, partialPagePanels[pitchEnvelope]); }

// The points as drawEnvelopeShape draws them, in the full-screen viewport the
// partial page draws in; the world window in force is left as it was.
EnvelopeGraph partialPageEnvelope(Envelope envelope, int partial) {
  const EnvelopeBytes& bytes = envelopeBytes[envelope];
  const WorldWindow& panel = partialPagePanels[envelope];
  WorldWindow savedWindow = drawing.worldWindow;
  ViewportSettings savedViewport = drawing.windowViewport;
  drawing.windowViewport = drawing.screenViewport;
  drawing.worldWindow = panel;
  EnvelopeGraph graph{};
  auto add = [&](float t, int timeOffset, int levelOffset) {
    EnvelopeHandle& handle = graph.handles[graph.count++];
    worldToPixel(t, byteAt(partial, levelOffset), &handle.x, &handle.y);
    handle.x += drawing.screenViewport.left;
    handle.y += drawing.screenViewport.top;
    handle.timeOffset = timeOffset;
    handle.levelOffset = levelOffset;
  };
  if (bytes.startLevel != silence) add(0, -1, bytes.startLevel);
  float t = 0;
  for (int i = 0; i < bytes.keyDownTimes(); ++i) {
    t += byteAt(partial, bytes.firstTime + i);
    add(t, bytes.firstTime + i, bytes.firstLevel + i);
  }
  float sustainEnd = sustainEndTime();
  add(sustainEnd, -1, bytes.sustainLevel);
  add(sustainEnd + byteAt(partial, bytes.releaseTime), bytes.releaseTime, bytes.endLevel);
  graph.pixelsPerTime = (drawing.screenViewport.right - drawing.screenViewport.left) / double(panel.x1 - panel.x0);
  graph.pixelsPerLevel = (drawing.screenViewport.bottom - drawing.screenViewport.top) / double(panel.y1 - panel.y0);
  drawing.worldWindow = savedWindow;
  drawing.windowViewport = savedViewport;
  return graph;
}
