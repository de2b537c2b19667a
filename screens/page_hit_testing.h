#pragma once
// What lies under a point of the graphics pages, from where they were last
// drawn (full-screen pixels): the field of the partial or common page whose
// value bar holds it, and the overview's panels and partial switches.
#include "fields/field_tables.h"
#include "voice/voice_image.h"

#include "screens/drawing_state.h"

// The overview's boxes are drawing's overviewCommonBox, overviewPartialBox and overviewSwitchBox.

PartialField partialFieldAt(int x, int y);  // -1 where there is none
CommonField commonFieldAt(int x, int y);    // -1 where there is none
