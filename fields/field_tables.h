#pragma once
// Constant tables that describe every editable field, indexed by field
// number (screen order).
#include <cstdint>

#include "voice/value_kinds.h"

typedef int PartialField;     // a partial field's name below: 0..57
typedef int CommonField;      // 0..7
typedef int FieldKind;        // 0..13: the partial fields' ValueKinds (voice/value_kinds.h)
typedef int CommonFieldKind;  // nameKind ... envelopeModeKind

// One row per partial field, in screen order: its name, prompt label, kind,
// offset in the partial block, and the fields that Up, Down, Left and Right
// select. The rows are written once; the names and the lookup tables are
// spread from them.
#define PARTIAL_FIELDS(ROW) \
  ROW(tvaLevel1Field, "Level1:", plainKind, tvaEnvLevel1Offset, benderField, tvaTime1Field, tvaSustainLevelField, tvaLevel2Field) \
  ROW(tvaLevel2Field, "Level2:", plainKind, tvaEnvLevel2Offset, wgPitchField, tvaTime2Field, tvaLevel1Field, tvaLevel3Field) \
  ROW(tvaLevel3Field, "Level3:", plainKind, tvaEnvLevel3Offset, finePitchField, tvaTime3Field, tvaLevel2Field, tvaSustainLevelField) \
  ROW(tvaSustainLevelField, "Sustain Level:", plainKind, tvaEnvSustainLevelOffset, waveformField, tvaTime4Field, tvaLevel3Field, tvaLevel1Field) \
  ROW(tvaTime1Field, "Time1:", plainKind, tvaEnvTime1Offset, tvaLevel1Field, tvaLevelField, tvaTime5Field, tvaTime2Field) \
  ROW(tvaTime2Field, "Time2:", plainKind, tvaEnvTime2Offset, tvaLevel2Field, tvaVelocityField, tvaTime1Field, tvaTime3Field) \
  ROW(tvaTime3Field, "Time3:", plainKind, tvaEnvTime3Offset, tvaLevel3Field, tvaTimeKeyfollowField, tvaTime2Field, tvaTime4Field) \
  ROW(tvaTime4Field, "Time4:", plainKind, tvaEnvTime4Offset, tvaSustainLevelField, tvaTimeVelocityKeyfollowField, tvaTime3Field, tvaTime5Field) \
  ROW(tvaTime5Field, "Time5:", plainKind, tvaEnvTime5Offset, tvaSustainLevelField, tvaTimeVelocityKeyfollowField, tvaTime4Field, tvaTime1Field) \
  ROW(tvaLevelField, "Level:", plainKind, tvaLevelOffset, tvaTime1Field, tvaBiasPoint1Field, tvaTimeVelocityKeyfollowField, tvaVelocityField) \
  ROW(tvaVelocityField, "Velocity Sens(-50:50):", signed50Kind, tvaVelocityOffset, tvaTime2Field, tvaBiasLevel1Field, tvaLevelField, tvaTimeKeyfollowField) \
  ROW(tvaTimeKeyfollowField, "Time KeyFollow(0:4):", keyfollowStepKind, tvaEnvTimeKeyfollowOffset, tvaTime3Field, tvaBiasPoint2Field, tvaVelocityField, tvaTimeVelocityKeyfollowField) \
  ROW(tvaTimeVelocityKeyfollowField, "Time Vel Key Follow(0:4):", keyfollowStepKind, tvaEnvTimeVelocityKeyfollowOffset, tvaTime4Field, tvaBiasLevel2Field, tvaTimeKeyfollowField, tvaLevelField) \
  ROW(tvaBiasPoint1Field, "Bias Point1:", biasPointKind, tvaBiasPoint1Offset, tvaLevelField, tvfLevel1Field, tvaBiasLevel2Field, tvaBiasLevel1Field) \
  ROW(tvaBiasLevel1Field, "Bias Level1(-12:0):", biasLevelKind, tvaBiasLevel1Offset, tvaVelocityField, tvfLevel2Field, tvaBiasPoint1Field, tvaBiasPoint2Field) \
  ROW(tvaBiasPoint2Field, "Bias Point2:", biasPointKind, tvaBiasPoint2Offset, tvaTimeKeyfollowField, tvfLevel3Field, tvaBiasLevel1Field, tvaBiasLevel2Field) \
  ROW(tvaBiasLevel2Field, "Bias Level2(-12:0):", biasLevelKind, tvaBiasLevel2Offset, tvaTimeVelocityKeyfollowField, tvfSustainLevelField, tvaBiasPoint2Field, tvaBiasPoint1Field) \
  ROW(tvfLevel1Field, "Level1:", plainKind, tvfEnvLevel1Offset, tvaBiasPoint1Field, tvfTime1Field, tvfSustainLevelField, tvfLevel2Field) \
  ROW(tvfLevel2Field, "Level2:", plainKind, tvfEnvLevel2Offset, tvaBiasLevel1Field, tvfTime2Field, tvfLevel1Field, tvfLevel3Field) \
  ROW(tvfLevel3Field, "Level3:", plainKind, tvfEnvLevel3Offset, tvaBiasPoint2Field, tvfTime3Field, tvfLevel2Field, tvfSustainLevelField) \
  ROW(tvfSustainLevelField, "Sustain Level:", plainKind, tvfEnvSustainLevelOffset, tvaBiasLevel2Field, tvfTime4Field, tvfLevel3Field, tvfLevel1Field) \
  ROW(tvfTime1Field, "Time1:", plainKind, tvfEnvTime1Offset, tvfLevel1Field, tvfDepthField, tvfTime5Field, tvfTime2Field) \
  ROW(tvfTime2Field, "Time2:", plainKind, tvfEnvTime2Offset, tvfLevel2Field, tvfCutoffField, tvfTime1Field, tvfTime3Field) \
  ROW(tvfTime3Field, "Time3:", plainKind, tvfEnvTime3Offset, tvfLevel3Field, tvfResonanceField, tvfTime2Field, tvfTime4Field) \
  ROW(tvfTime4Field, "Time4:", plainKind, tvfEnvTime4Offset, tvfSustainLevelField, tvfVelocityField, tvfTime3Field, tvfTime5Field) \
  ROW(tvfTime5Field, "Time5:", plainKind, tvfEnvTime5Offset, tvfSustainLevelField, tvfKeyfollowField, tvfTime4Field, tvfTime1Field) \
  ROW(tvfDepthField, "Depth:", plainKind, tvfEnvDepthOffset, tvfTime1Field, tvfBiasPointField, tvfKeyfollowField, tvfCutoffField) \
  ROW(tvfCutoffField, "Cutoff Freq:", plainKind, tvfCutoffOffset, tvfTime2Field, tvfBiasLevelField, tvfDepthField, tvfResonanceField) \
  ROW(tvfResonanceField, "Resonance(0:30):", resonanceKind, tvfResonanceOffset, tvfTime3Field, tvfDepthKeyfollowField, tvfCutoffField, tvfVelocityField) \
  ROW(tvfVelocityField, "Vel Sens:", plainKind, tvfEnvVelocityOffset, tvfTime4Field, tvfTimeKeyfollowField, tvfResonanceField, tvfKeyfollowField) \
  ROW(tvfKeyfollowField, "KeyF (0:14):", filterKeyfollowKind, tvfKeyfollowOffset, tvfTime5Field, tvfTimeKeyfollowField, tvfVelocityField, tvfDepthField) \
  ROW(tvfBiasPointField, "Bias Point:", biasPointKind, tvfBiasPointOffset, tvfDepthField, pitchLevel0Field, tvfTimeKeyfollowField, tvfBiasLevelField) \
  ROW(tvfBiasLevelField, "Bias Level (-7:7):", signed7Kind, tvfBiasLevelOffset, tvfCutoffField, pitchLevel1Field, tvfBiasPointField, tvfDepthKeyfollowField) \
  ROW(tvfDepthKeyfollowField, " Depth KeyFollow(0:4):", keyfollowStepKind, tvfEnvDepthKeyfollowOffset, tvfResonanceField, pitchLevel2Field, tvfBiasLevelField, tvfTimeKeyfollowField) \
  ROW(tvfTimeKeyfollowField, "Time KeyFollow (0:4):", keyfollowStepKind, tvfEnvTimeKeyfollowOffset, tvfVelocityField, pitchSustainLevelField, tvfDepthKeyfollowField, tvfBiasPointField) \
  ROW(pitchLevel0Field, "Level0(-50:50):", signed50Kind, pitchEnvLevel0Offset, tvfBiasPointField, pitchTime1Field, pitchEndLevelField, pitchLevel1Field) \
  ROW(pitchLevel1Field, "Level1(-50:50):", signed50Kind, pitchEnvLevel1Offset, tvfBiasLevelField, pitchTime1Field, pitchLevel0Field, pitchLevel2Field) \
  ROW(pitchLevel2Field, "Level2(-50:50):", signed50Kind, pitchEnvLevel2Offset, tvfDepthKeyfollowField, pitchTime2Field, pitchLevel1Field, pitchSustainLevelField) \
  ROW(pitchSustainLevelField, "Level3(-50:50):", signed50Kind, pitchEnvSustainLevelOffset, tvfTimeKeyfollowField, pitchTime3Field, pitchLevel2Field, pitchEndLevelField) \
  ROW(pitchEndLevelField, "Level4(-50:50):", signed50Kind, pitchEnvEndLevelOffset, tvfTimeKeyfollowField, pitchTime4Field, pitchSustainLevelField, pitchLevel0Field) \
  ROW(pitchTime1Field, "Time1:", plainKind, pitchEnvTime1Offset, pitchLevel1Field, pitchDepthField, pitchTime4Field, pitchTime2Field) \
  ROW(pitchTime2Field, "Time2:", plainKind, pitchEnvTime2Offset, pitchLevel2Field, pitchVelocityField, pitchTime1Field, pitchTime3Field) \
  ROW(pitchTime3Field, "Time3:", plainKind, pitchEnvTime3Offset, pitchSustainLevelField, pitchTimeKeyfollowField, pitchTime2Field, pitchTime4Field) \
  ROW(pitchTime4Field, "Time4:", plainKind, pitchEnvTime4Offset, pitchEndLevelField, pitchTimeKeyfollowField, pitchTime3Field, pitchTime1Field) \
  ROW(pitchDepthField, "Depth(0:10):", pitchDepthKind, pitchEnvDepthOffset, pitchTime1Field, lfoRateField, pitchTimeKeyfollowField, pitchVelocityField) \
  ROW(pitchVelocityField, "Velocity Sen:", plainKind, pitchEnvVelocityOffset, pitchTime2Field, lfoDepthField, pitchDepthField, pitchTimeKeyfollowField) \
  ROW(pitchTimeKeyfollowField, "Time KeyFollow(0:4):", keyfollowStepKind, pitchEnvTimeKeyfollowOffset, pitchTime3Field, lfoModSensField, pitchVelocityField, pitchDepthField) \
  ROW(lfoRateField, "LFO Rate:", plainKind, pitchLfoRateOffset, pitchDepthField, pcmWaveField, lfoModSensField, lfoDepthField) \
  ROW(lfoDepthField, "LFO Depth:", plainKind, pitchLfoDepthOffset, pitchVelocityField, pulseWidthField, lfoRateField, lfoModSensField) \
  ROW(lfoModSensField, "LFO Mod Sens:", plainKind, pitchLfoModSensOffset, pitchTimeKeyfollowField, pulseWidthVelocityField, lfoDepthField, lfoRateField) \
  ROW(pcmWaveField, "PCM Wave #(1:128):", pcmWaveKind, wgPcmWaveOffset, lfoRateField, benderField, pulseWidthVelocityField, pulseWidthField) \
  ROW(pulseWidthField, "Pulse Width:", plainKind, wgPulseWidthOffset, lfoDepthField, waveformField, pcmWaveField, pulseWidthVelocityField) \
  ROW(pulseWidthVelocityField, "PW Vel Sens(-7:7):", signed7Kind, wgPulseWidthVelocityOffset, lfoModSensField, pitchKeyfollowField, pulseWidthField, pcmWaveField) \
  ROW(benderField, "Bend(0:1):", switchKind, wgBenderOffset, pcmWaveField, tvaLevel1Field, pitchKeyfollowField, wgPitchField) \
  ROW(wgPitchField, "Pitch(C1:C9):", keyKind, wgPitchOffset, pcmWaveField, tvaLevel2Field, benderField, finePitchField) \
  ROW(finePitchField, "Fine Pitch(-50:50):", signed50Kind, wgFinePitchOffset, pcmWaveField, tvaLevel3Field, wgPitchField, waveformField) \
  ROW(waveformField, "WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", waveformKind, wgWaveformOffset, pulseWidthField, tvaSustainLevelField, finePitchField, pitchKeyfollowField) \
  ROW(pitchKeyfollowField, "Pitch Keyfollow(0-16):", pitchKeyfollowKind, wgPitchKeyfollowOffset, pulseWidthVelocityField, tvaSustainLevelField, waveformField, benderField)

#define PARTIAL_FIELD_NAME(name, label, kind, offset, up, down, left, right) name,
enum : int { PARTIAL_FIELDS(PARTIAL_FIELD_NAME) partialFieldCount };

enum { commonFieldCount = 8, fieldKindCount = 14, fieldLabelSize = 30 };
static_assert(pitchKeyfollowKind + 1 == fieldKindCount, "the partial fields' kinds come first");

// Common fields: the name, the two structures, the four partial switches
// (one bit each of the switch byte, partial 1 first), the envelope mode.
enum { nameField = 0, structure12Field = 1, structure34Field = 2, firstSwitchField = 3, lastSwitchField = 6,
       envelopeModeField = 7 };
// The bit of the switch byte that a partial switch field shows.
inline int partialSwitchBit(CommonField field) { return 1 << (field - firstSwitchField); }

extern const char fieldLabel[partialFieldCount][fieldLabelSize];
extern const uint8_t fieldKind[partialFieldCount];
extern const uint16_t fieldOffset[partialFieldCount];
extern const uint8_t fieldUp[partialFieldCount];
extern const uint8_t fieldDown[partialFieldCount];
extern const uint8_t fieldLeft[partialFieldCount];
extern const uint8_t fieldRight[partialFieldCount];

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
