#pragma once
// The names behind the on-screen forms of values, note names and wave
// names, and the tone's values as its pages show them; every text is made by
// the one text routine (value_text.h) from the kind's row. These are the
// only copies of the names; pages, typed entry and the printout all read
// them from here.
#include "fields/field_tables.h"
#include "fields/value_text.h"

enum {
  valueTextSize = 32,  // room for the longest value text and its terminator
  noteNameCount = 12,
  waveNameCount = 158,  // bank 1, then the first 30 waves of bank 2
  waveNameSize = 23
};

// A bias point byte: the lower half a point below which the bias acts, the
// upper half one above which it acts, as the kind's row has it.
inline int biasPointAbove() { return (valueKinds[biasPointKind].maximum + 1) / 2; }

extern const char noteNames[noteNameCount][3];
extern const char (&waveNames)[waveNameCount][waveNameSize];

// Every routine writes at most valueTextSize bytes, terminator included, and
// accepts any byte value.
void formatKey(char* buffer, int key);              // 0 = C1
void formatBiasPoint(char* buffer, int value);      // 0..63 "<A1".."<C7", 64..127 ">A1"..">C7"
void formatKeyfollow(char* buffer, int index);      // an index without an entry shows as "?" and the number
void formatWaveName(char* buffer, int waveform, int wave);
const char* switchWord(int value);                  // "Off" for 0, "On" otherwise
const char* waveformName(int value);                // "Squ1", "Saw1", "Squ2" (and any other byte), "Saw2"
// A partial field's value as the partial page shows it, of voiceSession.workingVoice or
// of a voice image.
void partialValueText(char* buffer, int partial, PartialField field, ValueTextStyle style = pageStyle);
void partialValueText(char* buffer, const uint8_t* image, int partial, PartialField field, ValueTextStyle style = pageStyle);
// A common field as the common page shows it: the name's ten characters (up
// to a zero byte), the structure number, "On"/"Off", "Normal"/"No Sustain".
void commonValueText(char* buffer, const uint8_t* image, CommonField field);
