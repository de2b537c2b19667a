#pragma once
// What the screens' drawing leaves behind, in one struct with the one reset a
// session starts with: the world window and viewports drawing maps through,
// whether the screen has 200 lines, and where each page last put its values,
// which typed entry and the pointer find them by (full-screen pixels).
#include <cstdint>

#include "fields/area_fields.h"
#include "fields/field_tables.h"
#include "platform/graphics.h"
#include "voice/voice_image.h"

struct WorldWindow {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, bottom, right, top
  bool operator==(const WorldWindow&) const = default;
};

struct ScreenPoint {
  int16_t x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct ScreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool operator==(const ScreenBox&) const = default;
};

struct DrawingState {
  WorldWindow worldWindow;
  ViewportSettings windowViewport{};  // the viewport the window is mapped on
  ViewportSettings screenViewport{};  // the whole screen, recorded when graphics start
  bool lowResolution = false;         // a 200-line screen: the pages leave more room for 8-pixel text

  // The partial page: each field's value, and on the prompt line the place
  // just after the selected field's label, where typed entry echoes; the
  // values drawn there are those of partialShown.
  ScreenPoint fieldPosition[partialFieldCount];
  ScreenPoint promptPosition;
  int partialShown = 0;

  // The common page: one column of values, a row for each field.
  int16_t commonValueX = 0;
  int16_t commonFieldY[commonFieldCount] = {};

  // The patch, rhythm setup or parts page drawn last, and its first grid row shown.
  EditPage shownAreaPage = patchPage;
  int shownAreaTop = 0;

  // The overview: the header (name, switches, structures), each partial's
  // panel, and each partial's "On" or "Off" in the header.
  ScreenBox overviewCommonBox;
  ScreenBox overviewPartialBox[partialCount];
  ScreenBox overviewSwitchBox[partialCount];

  bool operator==(const DrawingState&) const = default;
};
extern DrawingState drawing;
