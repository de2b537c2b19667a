#pragma once
// Where the partial page writes its labels and values: text rows in the
// world units of each band's window.
#include "fields/field_tables.h"

enum { noField = -1, rowItemCapacity = 11 };

// A fixed text, or the value of a field (text is null then).
struct RowItem {
  const char* text = nullptr;
  int field = noField;
};

// A row starts with a move to (x, y) and writes its items one after the other.
struct TextRow {
  double x, y;
  RowItem items[rowItemCapacity];  // unused items have neither text nor field
};

enum { tvaRowCount = 11, tvfRowCount = 12, pitchRowCount = 9, waveRowCount = 8 };
extern const TextRow tvaRows[tvaRowCount];
extern const TextRow tvfRows[tvfRowCount];
extern const TextRow pitchRows[pitchRowCount];
extern const TextRow waveRows[waveRowCount];
