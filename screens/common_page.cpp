#include "screens/common_page.h"
#include "platform/graphics.h"
// Placeholder page.
void drawCommonPage() {
  grClearDevice();
  grSetColor(15);
  grMoveTo(8, 8);
  grOutText("Common");
}
void highlightCommonField(CommonField field) {
  grSetFillStyle(solidFill, 0);
  grBar(0, 40, 639, 48);
  grMoveTo(8, 40);
  grOutText(commonFieldLabel[field]);
}
void unhighlightCommonField(CommonField) {}
void drawCommonValue(CommonField) {}
void fillCommonHighlight(CommonFieldKind) {}
void drawStructureThumbnail(int) {}
