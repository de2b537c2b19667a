#pragma once
// What lies under a point of the graphics pages, from where they were last
// drawn (full-screen pixels): the field of the partial or common page whose
// value bar holds it, and the overview's panels and partial switches.
#include "fields/field_tables.h"
#include "voice/voice_image.h"

struct ScreenBox {
  int left, top, right, bottom;  // inclusive
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

extern ScreenBox overviewCommonBox;                  // the header: name, switches, structures
extern ScreenBox overviewPartialBox[partialCount];   // each partial's panel
extern ScreenBox overviewSwitchBox[partialCount];    // each partial's "On" or "Off" in the header

PartialField partialFieldAt(int x, int y);  // -1 where there is none
CommonField commonFieldAt(int x, int y);    // -1 where there is none
