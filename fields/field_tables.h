#pragma once
// Constant tables that describe every editable field, indexed by field
// number (screen order), and the screen positions the pages record.
#include <cstdint>

typedef int PartialField;     // 0..57
typedef int CommonField;      // 0..7
typedef int FieldKind;        // 0..13
typedef int CommonFieldKind;  // 0..3

enum { partialFieldCount = 58, commonFieldCount = 8, fieldKindCount = 14, fieldLabelSize = 30 };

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
