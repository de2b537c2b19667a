#pragma once
// The common page: name, structures, partial switches and envelope mode,
// beside a grid of all structure diagrams.
#include <cstdint>

#include "fields/field_tables.h"

// Where the values were drawn, recorded while drawing the page (pixels,
// full-screen viewport): one column, a row for each field.
extern int16_t commonValueX;
extern int16_t commonFieldY[commonFieldCount];

void drawCommonPage();
void highlightCommonField(CommonField field);  // leaves the position just after the prompt
void unhighlightCommonField(CommonField field);
void drawCommonValue(CommonField field);
int commonValueBarWidth(CommonFieldKind kind);  // pixels of a value's bar
void fillCommonHighlight(CommonFieldKind kind);
void drawStructureThumbnail(int structureNumber);
