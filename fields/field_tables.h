#pragma once
// Constant tables that describe every editable field, indexed by field
// number (screen order), and the screen positions the pages record.
#include <cstdint>

typedef int PartialField;     // 0..57
typedef int CommonField;      // 0..7
typedef int FieldKind;        // 0..13
typedef int CommonFieldKind;  // 0..3

enum { partialFieldCount = 58, commonFieldCount = 8, fieldKindCount = 14, fieldLabelSize = 30 };

// Partial field kinds: how a value is stepped, typed and shown.
enum {
  plainKind = 0,           // 0..100 as stored
  keyfollowStepKind = 1,   // 0..4 as stored
  biasPointKind = 2,       // <A1..<C7, >A1..>C7
  biasLevelKind = 3,       // -12..0
  resonanceKind = 4,       // 0..30 as stored
  filterKeyfollowKind = 5, // 15 entries of the keyfollow names
  signed7Kind = 6,         // -7..+7
  signed50Kind = 7,        // -50..+50
  pitchDepthKind = 8,      // 0..10 as stored
  pcmWaveKind = 9,         // wave number 1..128 and the wave's name
  switchKind = 10,         // "Off", "On"
  keyKind = 11,            // C1..C9
  waveformKind = 12,       // "Squ1", "Saw1", "Squ2", "Saw2"
  pitchKeyfollowKind = 13  // 17 entries of the keyfollow names
};

// Common fields: the name, the two structures, the four partial switches
// (one bit each of the switch byte, partial 1 first), the envelope mode.
enum { nameField = 0, structure12Field = 1, structure34Field = 2, firstSwitchField = 3, lastSwitchField = 6,
       envelopeModeField = 7 };
// The bit of the switch byte that a partial switch field shows.
inline int partialSwitchBit(CommonField field) { return 1 << (field - firstSwitchField); }

// Common field kinds.
enum { nameKind = 0, structureKind = 1, partialSwitchKind = 2, envelopeModeKind = 3 };

extern const char fieldLabel[partialFieldCount][fieldLabelSize];
extern const uint8_t fieldKind[partialFieldCount];
extern const uint16_t fieldOffset[partialFieldCount];
extern const uint8_t fieldUp[partialFieldCount];
extern const uint8_t fieldDown[partialFieldCount];
extern const uint8_t fieldLeft[partialFieldCount];
extern const uint8_t fieldRight[partialFieldCount];
extern const uint8_t kindMaximum[fieldKindCount];
// Added to a stored value to give the number shown; typed entry takes it off
// again. Zero for the kinds shown as words, keys or table entries.
extern const int8_t kindDisplayBias[fieldKindCount];

// Lookups through fieldOffset: whether a field's byte lies in a run of the
// partial block, and the field that edits a byte.
bool fieldInByteRun(PartialField field, int first, int length);
PartialField fieldOfOffset(int offset);  // 0..57

// A partial's sections in the order of the partial page, by name and run of
// bytes; the printout's headings and the differences list read them.
struct PartialSection {
  const char* name;
  int first, length;
};
enum { partialSectionCount = 4 };
extern const PartialSection partialSections[partialSectionCount];
const char* partialSectionName(PartialField field);  // "TVA", "TVF", "Pitch" or "WG"

extern const char commonFieldLabel[commonFieldCount][fieldLabelSize];
extern const uint8_t commonFieldKind[commonFieldCount];
extern const uint16_t commonFieldOffset[commonFieldCount];
extern const uint8_t commonFieldUp[commonFieldCount];
extern const uint8_t commonFieldDown[commonFieldCount];

// Screen positions recorded while the pages are drawn (pixels, full-screen viewport).
struct ScreenPoint {
  int16_t x, y;
};
extern ScreenPoint fieldPosition[partialFieldCount];
extern ScreenPoint promptPosition;
extern int16_t commonValueX;
extern int16_t commonFieldY[commonFieldCount];
