#pragma once
// The editor of one partial: its 58 values in four bands with the envelope
// graphs, the partial switch strip, the help line and the prompt line.
#include <cstdint>

#include "fields/field_tables.h"

#include "screens/drawing_state.h"

// Where the page was drawn is recorded while drawing, in drawing.fieldPosition
// and drawing.promptPosition.

// Draws partial's page and records fieldPosition; highlights nothing. The
// values drawn later at those positions are that partial's.
void drawPartialPage(int partial, const char* helpLine);
void drawWavePanel(int partial, const char* helpLine);  // wave rows, switch strip and the help line given
void drawPartialValue(PartialField field);  // at its recorded position, current colour, erases nothing
void highlightPartialField(PartialField field);  // also shows its prompt, records promptPosition
void unhighlightPartialField(PartialField field);
int partialValueBarWidth(ValueKind kind);  // pixels of a value's bar
void fillValueBar(ValueKind kind);  // behind a value starting at the current position
void drawPartialSwitchStrip();
int promptLineY();  // pixel row of the prompt line
