#pragma once
// Changing a value: stepping with "+", "=" and "_", and typed entry on the
// prompt line, parsed by the field's kind and checked against its range.
#include "fields/field_tables.h"

enum { typedTextSize = 11 };  // ten characters and the terminator

void stepValueUp(PartialField field, int* value);
void stepValueDown(PartialField field, int* value);
// Reads up to ten characters, echoing at the graphics position. Returns -1
// when the entry was cancelled, otherwise the key that ended it (Enter).
int readTypedLine(char* text);
int applyPartialText(const char* text, PartialField field, int* value);  // 1 accepted, 0 rejected
int applyCommonText(const char* text, CommonField field, int* value);    // 1 accepted, 0 rejected
int parseNumber(const char* text);     // the number, or notANumber
int parseKey(const char* text);        // 0..96, or -1
int parseBiasPoint(const char* text);  // 0..127, or -1

enum { notANumber = -200 };
