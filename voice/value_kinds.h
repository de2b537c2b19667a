#pragma once
// The one vocabulary of how a parameter's bytes hold its value, for every
// record: the tone's common and partial parameters, and the patch, timbre,
// rhythm setup and system records. Each kind has one row that says its
// range, how its value shows (its form, the bias a number is shown with, its
// words, the value that means Off, the key its note names start from,
// whether a number shows its sign and the columns it is aligned in) and how
// it is typed; the one text routine and the one parse routine read the row
// (fields/value_text.h), and so do stepping and typed entry.
#include <cstdint>

enum ValueKind : uint8_t {
  // A partial's parameters.
  plainKind,            // 0..100 as stored
  keyfollowStepKind,    // 0..4 as stored
  biasPointKind,        // <A1..<C7, >A1..>C7
  biasLevelKind,        // -12..0
  resonanceKind,        // 0..30 as stored
  filterKeyfollowKind,  // 15 entries of the keyfollow names
  signed7Kind,          // -7..+7
  signed50Kind,         // -50..+50
  pitchDepthKind,       // 0..10 as stored
  pcmWaveKind,          // wave number 1..128 and the wave's name
  switchKind,           // "Off", "On"
  keyKind,              // C1..C9
  waveformKind,         // "Squ1", "Saw1", "Squ2", "Saw2"
  pitchKeyfollowKind,   // 17 entries of the keyfollow names
  // The tone's common parameters.
  nameKind,             // ten characters
  structureKind,        // 0..12 shown 1..13
  partialSwitchKind,    // one bit of the switch byte: "Off", "On"
  envelopeModeKind,     // "Normal", "No Sustain"
  // The patch, timbre, rhythm setup and system records.
  keyModeKind,          // Whole, Dual, Split
  splitPointKind,       // 0..61, the key the split lies at, 0 = C2
  centredKind,          // 0..100 shown -50..+50
  levelKind,            // 0..100
  reverbModeKind,       // Room 1 ... Off
  reverbTimeKind,       // 0..7 shown 1..8
  reverbLevelKind,      // 0..7
  patchNameKind,        // 16 characters
  toneKind,             // two bytes: group (a, b, i, r) and number 0..63
  keyShiftKind,         // 0..48 shown -24..+24
  benderRangeKind,      // 0..24
  assignModeKind,       // 0..3 POLY 1 ... POLY 4
  onOffKind,            // Off, On
  rhythmToneKind,       // 0..63 i11..i88, 64..126 r01..r63, 127 Off
  panKind,              // 0..14, 7 the centre; a number: no D-10 document says which end is which
  channelKind,          // 0..15 shown 1..16, 16 Off
  reserveKind,          // 0..32 partials kept for the part
  masterTuneKind,       // 0..127, 64 the centre; a number: the D-10's scale in Hz is not known
  // What other models of the family hold where the D-10 holds something else, or nothing.
  fourReverbModesKind,  // the MT-32's Room, Hall, Plate, Tap Delay
  outputAssignKind,     // the D-110's 0..7: 1 Mix, 2..7 Multi 1..6; 0 a number (no source says what it is)
  noteNumberKind,       // 0..127, a MIDI note as its number
  patchEffectModeKind,  // the D-5's Off, Chord Play, Harmony, Chase, Arpeggio
  harmonyBalanceKind,   // 0..12 shown -12..0
  chaseShiftKind,       // 0..24 shown -12..+12
  arpeggioModeKind,     // Up, Down, Up&Down, Random
  valueKindCount
};

// How a kind's value shows.
enum ValueForm : uint8_t {
  numberForm,      // the stored number plus the bias
  wordsForm,       // one of the kind's words
  keyForm,         // a note name, the stored value counted in semitones from the first key
  biasPointForm,   // two halves of keys from the first key: "<" below which, ">" above which the bias acts
  nameForm,        // characters, one a byte
  toneForm,        // a tone reference in two bytes, group and number: "a11", "i23", "r07"
  rhythmToneForm,  // an i tone, then the rhythm tones, in one byte: "i11", "r01"
  pcmWaveForm,     // the wave's number, then its name in the bank the partial's waveform plays
};

// How a kind's words are typed.
enum WordEntry : uint8_t {
  wordOrIndexTyped,  // a word, or its index as a number
  indexTyped,        // its index only, as the tone's pages take it
  wordTyped,         // a word only: a number would read as another value's index
};

struct ValueKindRow {
  // The top stored value; the bottom one is 0. A tone reference's is its
  // group and number as one (group x 64 + number); a name's, a character's code.
  uint8_t maximum;
  // Added to a stored number to give the number shown; typed entry takes it
  // off again.
  int8_t displayBias = 0;
  // The highlight bar's width and the entry line's: the longest text shown.
  uint8_t barCharacters = 3;
  ValueForm form = numberForm;
  // The names of the values, from 0 on (they may name bytes past the
  // maximum), how they are typed, and the word every byte past them shows
  // (-1: "?" and the number).
  const char* const* words = nullptr;
  uint8_t wordCount = 0;
  WordEntry wordEntry = wordOrIndexTyped;
  int8_t otherWord = -1;
  // The one value that means Off and shows and is typed as "Off" (-1: none).
  int16_t offValue = -1;
  // The key a note name starts from (-1: not a key), 0 = C1.
  int8_t firstKey = -1;
  // Whether a number shows its sign ("+6", and typed entry takes the "+"),
  // and the columns it is right-aligned in on its page (0: none).
  bool showsSign = false;
  uint8_t columns = 0;
  // A byte past the maximum shows as its stored number, not in the form.
  bool numberPastRange = false;
  // The bytes a value takes: a tone reference two, a name its characters.
  uint8_t bytes = 1;
};
extern const ValueKindRow valueKinds[valueKindCount];

// The names keyfollows are shown by, by index.
enum { keyfollowNameCount = 17 };
extern const char* const keyfollowNames[keyfollowNameCount];

// A tone reference's groups, a, b, i and r, and the tones in each.
enum { toneGroupCount = 4, tonesPerGroup = 64, memoryToneGroup = 2, rhythmToneGroup = 3 };

// The stored value at `at` (group x 64 + number for a tone reference, its
// bits masked to the group's and the number's; the first byte for a name),
// and storing one.
int codedValue(const uint8_t* at, ValueKind kind);
void setCodedValue(uint8_t* at, ValueKind kind, int value);
