/*
 * Draws the overview of the working voice from top to bottom: the header, a quarter of the page
 * for each partial, and the framed help line. Each part sets its own viewport and world window, so
 * positions in one mean nothing in the next. Along the way the header records in drawing the
 * full-screen boxes of itself and of the switch words, by which a pointer finds them later. The
 * header is drawn before the panels and the help line because it leaves the small default font in
 * force for their text.
 */
#include "screens/overview_page.h"

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/overview_partial.h"
#include "screens/page_hit_testing.h"
#include "screens/structure_diagrams.h"
#include "screens/world_drawing.h"
#include "voice/record_name.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

void drawOverview(const char* helpLine) {
  grClearDevice();
  grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true);
  drawOverviewHeader();
  for (int partial = 0; partial < partialCount; ++partial) {
    // One byte holds a bit for each partial, the lowest for the first: a value of 5 switches on
    // partials 1 and 3.
    if (commonByte(voiceSession.workingVoice, partialSwitchOffset) & (1 << partial)) {
      drawPartialSummary(partial);
    } else {
      drawPartialOffPanel(partial);
    }
  }
  drawOverviewHelpLine(helpLine);
}

namespace {

// The name and "Env Mode: ..." share the header's top lines, the name on the left.
constexpr double nameX = 250, nameY = 49, envModeX = 370, envModeY = 40;
constexpr int envModeCharacters = 6;
enum { nameGap = 6 };  // pixels kept clear before "Env Mode:"

// The timbre name in Gothic; a name that would reach "Env Mode:" is drawn
// narrower, as wide as there is room.
void drawTimbreName(const char* name) {
  grSetTextStyle(gothicFont, horizontalText, 3);
  int left, right, y;
  worldToPixel(nameX, nameY, &left, &y);
  // Only the horizontal places matter here; y is overwritten and not used.
  worldToPixel(envModeX, envModeY, &right, &y);
  int room = right - left - nameGap, natural = grTextWidth(name);
  // A name that fits skips the loop and keeps its natural width. Otherwise the first try scales by
  // room / natural, say 100 / 130, and the multiplier drops by one until the measured width really
  // fits, since scaled letters need not add up to the exact ratio.
  for (int multiplier = room; multiplier > 0 && grTextWidth(name) > room; --multiplier)
    grSetTextNarrowing(multiplier, natural);
  worldMoveTo(nameX, nameY);
  grOutText(name);
}

}  // namespace

void drawOverviewHeader() {
  std::string name = shownName(&commonByte(voiceSession.workingVoice, nameOffset), nameLength);  // the padding takes no room

  grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, screenHeightPart(0.2), true);
  drawing.overviewCommonBox = {drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, screenHeightPart(0.2)};
  setWorldWindow(0, 0, 600, 50);
  drawTimbreName(name.c_str());

  grSetTextStyle(defaultFont, horizontalText, 1);
  static const struct {
    double x;
    const char* label;
  } switches[partialCount] = {{120, "Part1: "}, {200, "Part2: "}, {300, "Part3: "}, {380, "Part4: "}};
  for (int partial = 0; partial < partialCount; ++partial) {
    worldMoveTo(switches[partial].x, 15);
    grOutText(switches[partial].label);
    // Taken after the label and before the word is drawn, so the box starts at "On" or "Off". The
    // current position is relative to the viewport, whose corner is added to get full-screen
    // pixels.
    int x = drawing.screenViewport.left + grGetX(), y = drawing.screenViewport.top + grGetY();
    // The width is that of the word for off, whatever the switch says, so the box stays the same
    // when the switch changes. It reaches one row above and one below the 8-pixel text.
    drawing.overviewSwitchBox[partial] = {x, y - 1, x + grTextWidth(switchWord(0)), y + 8};
    drawPartialSwitch(partial);
  }
  worldMoveTo(envModeX, envModeY);
  grOutText("Env Mode: ");
  char mode[valueTextSize];
  commonValueText(mode, voiceSession.workingVoice, envelopeModeField);
  mode[envModeCharacters] = 0;  // "No Sustain" as "No Sus": the header has room for six
  grOutText(mode);

  // The structures are stored without their display bias; the panels are given the number as
  // displayed.
  drawStructurePanel(0, commonByte(voiceSession.workingVoice, structure12Offset) + valueKinds[structureKind].displayBias);
  drawStructurePanel(1, commonByte(voiceSession.workingVoice, structure34Offset) + valueKinds[structureKind].displayBias);
}

void drawOverviewHelpLine(const char* helpLine) {
  // The band starts at helpBandTop, where the lower partial panels end, so a change of that share
  // moves both.
  grSetViewport(drawing.screenViewport.left, screenHeightPart(helpBandTop), drawing.screenViewport.right, drawing.screenViewport.bottom, true);
  grSetColor(15);
  grSetLineStyle(solidLine, normalWidth);
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
  worldMoveTo(5, drawing.lowResolution ? 78 : 70);  // the 8-pixel text needs more of a shallow frame
  grOutText(helpLine);
}

void drawPartialSwitch(int partial) {
  // The mask yields 0 or the bit itself, such as 4 for the third partial, so any value but 0 has
  // to count as on.
  grOutText(switchWord(commonByte(voiceSession.workingVoice, partialSwitchOffset) & (1 << partial)));
}
