#pragma once
// The common page: name, structures, partial switches and envelope mode,
// beside a grid of all structure diagrams.
#include <cstdint>

#include "fields/field_tables.h"

#include "screens/drawing_state.h"

// Where the values were drawn is recorded while drawing the page, in
// drawing.commonValueX and drawing.commonFieldY.

void drawCommonPage();
void highlightCommonField(CommonField field);  // leaves the position just after the prompt
void unhighlightCommonField(CommonField field);
void drawCommonValue(CommonField field);
int commonValueBarWidth(ValueKind kind);  // pixels of a value's bar
void fillCommonHighlight(ValueKind kind);
void drawStructureThumbnail(int structureNumber);
