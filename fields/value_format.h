#pragma once
// The on-screen forms of values: numbers without their storage bias, key
// names, bias points, keyfollow fractions, switch and waveform words, and
// PCM wave numbers with the wave's name.
#include "fields/field_tables.h"

enum { valueTextSize = 32 };  // room for the longest value text and its terminator

extern const char noteNames[12][3];
extern const char keyfollowNames[17][5];
extern const char waveNames[158][23];

void formatKey(char* buffer, int key);
void formatBiasPoint(char* buffer, int value);
void formatKeyfollow(char* buffer, int index);
void formatWaveName(char* buffer, int waveform, int wave);
void partialValueText(char* buffer, PartialField field);  // of currentPartial
