#pragma once
// The on-screen forms of values: numbers without their storage bias, key
// names, bias points, keyfollow fractions, switch and waveform words, and
// PCM wave numbers with the wave's name. These are the only copies of the
// names; pages, typed entry and the printout all read them from here.
#include "fields/field_tables.h"

enum {
  valueTextSize = 32,  // room for the longest value text and its terminator
  noteNameCount = 12,
  keyfollowNameCount = 17,
  waveNameCount = 158,  // bank 1, then the first 30 waves of bank 2
  waveNameSize = 23
};

// A bias point byte: 0..63 a point below which the bias acts, 64..127 one
// above which it acts; what remains is a key counted from A1.
enum { biasPointAbove = 64, biasPointFirstKey = 9 };  // A1 is 9 semitones above C1

extern const char noteNames[noteNameCount][3];
extern const char keyfollowNames[keyfollowNameCount][5];
extern const char (&waveNames)[waveNameCount][waveNameSize];

// Every routine writes at most valueTextSize bytes, terminator included, and
// accepts any byte value.
void formatKey(char* buffer, int key);              // 0 = C1
void formatBiasPoint(char* buffer, int value);      // 0..63 "<A1".."<C7", 64..127 ">A1"..">C7"
void formatKeyfollow(char* buffer, int index);      // an index without an entry shows as "?" and the number
void formatWaveName(char* buffer, int waveform, int wave);
const char* switchWord(int value);                  // "Off" for 0, "On" otherwise
const char* waveformName(int value);                // "Squ1", "Saw1", "Squ2" (and any other byte), "Saw2"
void partialValueText(char* buffer, int partial, PartialField field);  // of voiceSession.workingVoice
void partialValueText(char* buffer, const uint8_t* image, int partial, PartialField field);
// A common field as the common page shows it: the name's ten characters (up
// to a zero byte), the structure number, "On"/"Off", "Normal"/"No Sustain".
void commonValueText(char* buffer, const uint8_t* image, CommonField field);
