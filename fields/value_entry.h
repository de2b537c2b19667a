#pragma once
// Changing a value: stepping with "+", "=" and "_", and typed entry on the
// prompt line, parsed by the field's kind and checked against its range.
#include "fields/field_tables.h"

enum { typedTextSize = 11, typedLineLength = 10 };  // ten characters and the terminator

// The field's byte of partial (0..3) one up, wrapping to 0, or one down,
// wrapping to the kind's maximum; *value is the new byte.
void stepValueUp(int partial, PartialField field, int* value);
void stepValueDown(int partial, PartialField field, int* value);
// Reads up to lineLength (ten, or a longer name's) printable ASCII
// characters, echoing at the graphics position; any other key beeps and is not stored. Returns -1 when the entry
// was cancelled (Esc, Backspace past its start, or a refused first key),
// otherwise the key that ended it (Enter); then text holds lineLength
// characters, blank-padded, and a terminator.
int readTypedLine(char* text, int lineLength = typedLineLength);
// The same entry for a name longer than the line has room for (a file's):
// up to most printable ASCII characters, shown in columns character cells
// from the graphics position, its end when it is longer, after a "\x11" (an
// arrow to the left) that says more stands before. The keys are those of
// readTypedLine; text holds what was typed, unpadded, and a terminator.
enum : char { moreBeforeMark = '\x11' };
int readTypedName(char* text, int most, int columns);
// Parse text by the field's kind and store it as partial's byte of
// voiceSession.workingVoice if it lies in the field's range: 1 accepted
// (value = the stored byte), 0 rejected and nothing changed.
int applyPartialText(const char* text, int partial, PartialField field, int* value);
// The name takes all ten characters of text (the reader always gives ten) and sets no value.
int applyCommonText(const char* text, CommonField field, int* value);
