#pragma once
// The one vocabulary of how a parameter's bytes hold its value, for every
// record: the tone's partial and common fields, and the patch, timbre,
// rhythm setup and system records. The partial fields' kinds come first, in
// the numbers their field table gives them (0..13); each kind has one row of
// its range and the room its text takes. The texts and parsing are in
// fields/ (value_format.h, value_parsing.h, area_fields.h).
#include <cstdint>

enum ValueKind : uint8_t {
  // A partial's fields.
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
  // The tone's common fields.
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
  valueKindCount
};

struct ValueKindRow {
  // The top stored value; the bottom one is 0. A tone reference's is its
  // group and number as one (group x 64 + number); a name's, a character's code.
  uint8_t maximum;
  // Added to a stored number to give the number shown; typed entry takes it
  // off again. Zero for the kinds shown as words, keys or table entries.
  int8_t displayBias;
  // The highlight bar's width and the entry line's: the longest text shown.
  uint8_t barCharacters;
  // How a number shows: the names of its values (on the area pages a value
  // past them shows as its number; a tone's switches and modes name every
  // byte); the one value that means Off (-1: none);
  // the key a note name starts from (-1: not a key), 0 = C1; and whether a
  // number shows its sign ("+6").
  const char* const* words = nullptr;
  uint8_t wordCount = 0;
  bool wordsOnly = false;  // typed by name only: a number would read as another value's index
  int16_t offValue = -1;
  int8_t firstKey = -1;
  bool showsSign = false;
};
extern const ValueKindRow valueKinds[valueKindCount];
