#pragma once
// The editor of one partial: its 58 values in four bands with the envelope
// graphs, the partial switch strip, the help line and the prompt line.
#include "fields/field_tables.h"

void drawPartialPage(int partial);  // sets currentPartial, records fieldPosition
void drawWavePanel(int partial);
void drawPartialValue(PartialField field);
void highlightPartialField(PartialField field);  // also shows its prompt, records promptPosition
void unhighlightPartialField(PartialField field);
void fillValueBar(FieldKind kind);
void drawPartialSwitchStrip();
