#include "screens/partial_page.h"

#include <cstdio>

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/envelope_panels.h"
#include "screens/partial_page_layout.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

enum { white = 15, black = 0 };
enum { promptLeft = 4, promptRight = 404 };

// On the first drawing three fields are written as plain unaligned numbers;
// every later redraw uses the three-column form.
void firstValueText(char* buffer, int partial, PartialField field) {
  bool unaligned = field == pulseWidthField || field == pulseWidthVelocityField || field == finePitchField;
  partialValueText(buffer, partial, field, unaligned ? unalignedStyle : pageStyle);
}

void drawRows(int partial, const TextRow* rows, int count) {
  for (int r = 0; r < count; ++r) {
    worldMoveTo(rows[r].x, rows[r].y);
    for (const RowItem& item : rows[r].items) {
      if (item.text) {
        grOutText(item.text);
      } else if (item.field != noField) {
        drawing.fieldPosition[item.field] = {int16_t(grGetX()), int16_t(grGetY())};
        char text[valueTextSize];
        firstValueText(text, partial, item.field);
        grOutText(text);
      }
    }
  }
}

}  // namespace

int partialValueBarWidth(ValueKind kind) { return 8 * valueKinds[kind].barCharacters; }

int promptLineY() { return int(0.875 * (drawing.screenViewport.bottom - drawing.screenViewport.top)); }

void drawPartialPage(int partial, const char* helpLine) {
  drawing.partialShown = partial;
  grClearDevice();
  grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true);
  grSetColor(white);
  grSetLineStyle(solidLine, normalWidth);
  grSetTextStyle(defaultFont, horizontalText, 1);

  // A frame and four bands of equal height: TVA, TVF, pitch, wave.
  setWorldWindow(0, 0, 100, 100);
  worldRectangle(0, 0, 100, 100);
  worldLine(0, 25, 100, 25);
  worldLine(0, 50, 100, 50);
  worldLine(0, 75, 100, 75);
  worldMoveTo(95, 98);
  char label[16];
  std::snprintf(label, sizeof label, "P%d", partial + 1);
  grOutText(label);

  // Each band's rows are written in the window of its envelope panel.
  drawTvaEnvelope(partial);
  setWorldWindow(-410, -555, 600, 105);
  drawRows(partial, tvaRows, tvaRowCount);
  drawTvfEnvelope(partial);
  setWorldWindow(-410, -390, 600, 270);
  drawRows(partial, tvfRows, tvfRowCount);
  drawPitchEnvelope(partial);
  setWorldWindow(-410, -225, 600, 435);
  drawRows(partial, pitchRows, pitchRowCount);
  drawWavePanel(partial, helpLine);
}

void drawWavePanel(int partial, const char* helpLine) {
  setWorldWindow(0, 0, 600, 400);
  drawRows(partial, waveRows, waveRowCount);
  worldLine(0, 25, 600, 25);
  drawPartialSwitchStrip();
  // Text does not scale: on 200 lines it moves up to stay inside the band.
  worldMoveTo(5, drawing.lowResolution ? 20 : 16);
  grOutText(helpLine);
}

void drawPartialSwitchStrip() {
  setWorldWindow(0, 0, 600, 400);
  grSetFillStyle(solidFill, black);
  worldBar(400, 25, 600, 50);
  worldRectangle(400, 25, 600, 50);
  worldLine(450, 25, 450, 50);
  worldLine(500, 25, 500, 50);
  worldLine(550, 25, 550, 50);
  int switches = commonByte(voiceSession.workingVoice, partialSwitchOffset);
  for (int p = 0; p < partialCount; ++p) {
    worldMoveTo(410 + 50 * p, drawing.lowResolution ? 44 : 40);
    grOutText(switchWord(switches & (1 << p)));
  }
}

void drawPartialValue(PartialField field) {
  grMoveTo(drawing.fieldPosition[field].x, drawing.fieldPosition[field].y);
  char text[valueTextSize];
  partialValueText(text, drawing.partialShown, field);
  grOutText(text);
}

// From one row above the text to its last row.
void fillValueBar(ValueKind kind) {
  if (kind >= valueKindCount) return;
  int x = grGetX(), y = grGetY();
  grBar(x, y - 1, x + partialValueBarWidth(kind), y + 7);
}

// The field's value on its bar: black on white when selected, white on black when not.
static void drawValueOnBar(PartialField field, int barColour, int textColour) {
  grMoveTo(drawing.fieldPosition[field].x, drawing.fieldPosition[field].y);
  grSetFillStyle(solidFill, barColour);
  fillValueBar(partialFieldParameter(field).kind);
  grSetColor(textColour);
  drawPartialValue(field);
}

void highlightPartialField(PartialField field) {
  drawValueOnBar(field, white, black);

  // The prompt line: erase the previous prompt, write this field's label,
  // and remember where typed entry echoes.
  int y = promptLineY();
  grSetFillStyle(solidFill, black);
  grBar(promptLeft, y, promptRight, y + 8);
  grMoveTo(promptLeft, y);
  grSetColor(white);
  grOutText(partialFieldParameter(field).prompt);
  drawing.promptPosition = {int16_t(grGetX()), int16_t(grGetY())};
}

void unhighlightPartialField(PartialField field) { drawValueOnBar(field, black, white); }
