#include "screens/page_hit_testing.h"

#include "screens/common_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"


// The positions are those of the values' text in the full-screen viewport;
// the bars reach a row above the text and below it.
PartialField partialFieldAt(int x, int y) {
  for (PartialField field = 0; field < partialFieldCount; ++field) {
    int left = drawing.screenViewport.left + drawing.fieldPosition[field].x, top = drawing.screenViewport.top + drawing.fieldPosition[field].y;
    if (ScreenBox{left, top - 1, left + partialValueBarWidth(partialFieldParameter(field).kind), top + 7}.contains(x, y)) return field;
  }
  return -1;
}

CommonField commonFieldAt(int x, int y) {
  for (CommonField field = 0; field < commonFieldCount; ++field) {
    int left = drawing.screenViewport.left + drawing.commonValueX, top = drawing.screenViewport.top + drawing.commonFieldY[field];
    if (ScreenBox{left, top - 1, left + commonValueBarWidth(commonFieldParameter(field).kind), top + 8}.contains(x, y)) return field;
  }
  return -1;
}
