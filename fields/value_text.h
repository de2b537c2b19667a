#pragma once
// The one text and the one parse of a value, for every kind of every record
// (the tone's common and partial parameters, the patch, timbre, rhythm setup
// and system records): both read the kind's row (voice/value_kinds.h), and
// the pages, typed entry, the printout, the cards, the librarian's screens
// and every list of differences show and take values through them.
#include <cstdint>

#include "voice/record_maps.h"
#include "voice/value_kinds.h"

// How a number is written: as its page shows it (aligned in the kind's
// columns, or with its sign where the kind shows one), without the columns'
// blanks, or with its sign whatever the kind.
enum ValueTextStyle : uint8_t { pageStyle, unalignedStyle, signedStyle };

// The text of the value of the kind whose bytes start at `at` (valueTextSize
// bytes, terminator included), for any bytes at all; `record` is the record
// the value belongs to, where the kind's text reads another of its bytes (a
// partial's wave takes its bank from the partial's waveform).
void codedValueText(char* buffer, const uint8_t* at, ValueKind kind, ValueTextStyle style = pageStyle,
                    const uint8_t* record = nullptr);
// The text of a parameter of the record (its bit's, for a switch that is one bit).
void parameterText(char* buffer, const uint8_t* record, const RecordParameter& parameter, ValueTextStyle style = pageStyle);
// What a typed text gives as a stored value of the kind, or -1 when it holds
// none within the kind's range. A number is typed as it shows, with its
// bias; words as the kind's row says; "Off" where the kind has an Off value.
// A name is not parsed (the text is the name).
int parseCodedText(const char* text, ValueKind kind);

// A tone as a timbre or patch names it, group 0 ... 3 (a, b, i, r) and
// number 0 ... 63: "a11", "i23", "r07" (valueTextSize bytes).
void toneReferenceText(char* buffer, int group, int number);
