#include "screens/partial_page.h"
#include <cstdio>
#include "editor/editor_state.h"
#include "fields/value_format.h"
#include "platform/graphics.h"
// Placeholder page: the partial number and the selected field.
void drawPartialPage(int partial) {
  currentPartial = partial;
  grClearDevice();
  char text[16];
  std::snprintf(text, sizeof text, "P%d", partial + 1);
  grMoveTo(8, 8);
  grOutText(text);
  for (int f = 0; f < partialFieldCount; ++f) fieldPosition[f] = {200, 40};
}
void drawWavePanel(int) {}
void drawPartialValue(PartialField field) {
  char text[valueTextSize];
  partialValueText(text, field);
  grMoveTo(fieldPosition[field].x, fieldPosition[field].y);
  grOutText(text);
}
void highlightPartialField(PartialField field) {
  grSetFillStyle(solidFill, 0);
  grBar(0, 40, 639, 48);
  grSetColor(15);
  grMoveTo(8, 40);
  grOutText(fieldLabel[field]);
  drawPartialValue(field);
  promptPosition = {8, 60};
}
void unhighlightPartialField(PartialField) {}
void fillValueBar(FieldKind) {}
void drawPartialSwitchStrip() {}
