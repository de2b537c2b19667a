#pragma once
// Constant tables that place every editable field of the tone's pages,
// indexed by field number (screen order): which parameter of the tone each
// one edits (voice/tone_parameters.h, which gives its prompt label, byte and
// kind) and which field each arrow selects next.
#include <cstdint>

#include "voice/tone_parameters.h"

typedef int PartialField;     // a partial field's name below: 0..57
typedef int CommonField;      // 0..7

// One row per partial field, in screen order: its name, the byte of the
// partial block its parameter has, and the fields that Up, Down, Left and
// Right select. The rows are written once; the names and the lookup tables
// are spread from them.
#define PARTIAL_FIELDS(ROW) \
  ROW(tvaLevel1Field, tvaEnvLevel1Offset, benderField, tvaTime1Field, tvaSustainLevelField, tvaLevel2Field) \
  ROW(tvaLevel2Field, tvaEnvLevel2Offset, wgPitchField, tvaTime2Field, tvaLevel1Field, tvaLevel3Field) \
  ROW(tvaLevel3Field, tvaEnvLevel3Offset, finePitchField, tvaTime3Field, tvaLevel2Field, tvaSustainLevelField) \
  ROW(tvaSustainLevelField, tvaEnvSustainLevelOffset, waveformField, tvaTime4Field, tvaLevel3Field, tvaLevel1Field) \
  ROW(tvaTime1Field, tvaEnvTime1Offset, tvaLevel1Field, tvaLevelField, tvaTime5Field, tvaTime2Field) \
  ROW(tvaTime2Field, tvaEnvTime2Offset, tvaLevel2Field, tvaVelocityField, tvaTime1Field, tvaTime3Field) \
  ROW(tvaTime3Field, tvaEnvTime3Offset, tvaLevel3Field, tvaTimeKeyfollowField, tvaTime2Field, tvaTime4Field) \
  ROW(tvaTime4Field, tvaEnvTime4Offset, tvaSustainLevelField, tvaTimeVelocityKeyfollowField, tvaTime3Field, tvaTime5Field) \
  ROW(tvaTime5Field, tvaEnvTime5Offset, tvaSustainLevelField, tvaTimeVelocityKeyfollowField, tvaTime4Field, tvaTime1Field) \
  ROW(tvaLevelField, tvaLevelOffset, tvaTime1Field, tvaBiasPoint1Field, tvaTimeVelocityKeyfollowField, tvaVelocityField) \
  ROW(tvaVelocityField, tvaVelocityOffset, tvaTime2Field, tvaBiasLevel1Field, tvaLevelField, tvaTimeKeyfollowField) \
  ROW(tvaTimeKeyfollowField, tvaEnvTimeKeyfollowOffset, tvaTime3Field, tvaBiasPoint2Field, tvaVelocityField, tvaTimeVelocityKeyfollowField) \
  ROW(tvaTimeVelocityKeyfollowField, tvaEnvTimeVelocityKeyfollowOffset, tvaTime4Field, tvaBiasLevel2Field, tvaTimeKeyfollowField, tvaLevelField) \
  ROW(tvaBiasPoint1Field, tvaBiasPoint1Offset, tvaLevelField, tvfLevel1Field, tvaBiasLevel2Field, tvaBiasLevel1Field) \
  ROW(tvaBiasLevel1Field, tvaBiasLevel1Offset, tvaVelocityField, tvfLevel2Field, tvaBiasPoint1Field, tvaBiasPoint2Field) \
  ROW(tvaBiasPoint2Field, tvaBiasPoint2Offset, tvaTimeKeyfollowField, tvfLevel3Field, tvaBiasLevel1Field, tvaBiasLevel2Field) \
  ROW(tvaBiasLevel2Field, tvaBiasLevel2Offset, tvaTimeVelocityKeyfollowField, tvfSustainLevelField, tvaBiasPoint2Field, tvaBiasPoint1Field) \
  ROW(tvfLevel1Field, tvfEnvLevel1Offset, tvaBiasPoint1Field, tvfTime1Field, tvfSustainLevelField, tvfLevel2Field) \
  ROW(tvfLevel2Field, tvfEnvLevel2Offset, tvaBiasLevel1Field, tvfTime2Field, tvfLevel1Field, tvfLevel3Field) \
  ROW(tvfLevel3Field, tvfEnvLevel3Offset, tvaBiasPoint2Field, tvfTime3Field, tvfLevel2Field, tvfSustainLevelField) \
  ROW(tvfSustainLevelField, tvfEnvSustainLevelOffset, tvaBiasLevel2Field, tvfTime4Field, tvfLevel3Field, tvfLevel1Field) \
  ROW(tvfTime1Field, tvfEnvTime1Offset, tvfLevel1Field, tvfDepthField, tvfTime5Field, tvfTime2Field) \
  ROW(tvfTime2Field, tvfEnvTime2Offset, tvfLevel2Field, tvfCutoffField, tvfTime1Field, tvfTime3Field) \
  ROW(tvfTime3Field, tvfEnvTime3Offset, tvfLevel3Field, tvfResonanceField, tvfTime2Field, tvfTime4Field) \
  ROW(tvfTime4Field, tvfEnvTime4Offset, tvfSustainLevelField, tvfVelocityField, tvfTime3Field, tvfTime5Field) \
  ROW(tvfTime5Field, tvfEnvTime5Offset, tvfSustainLevelField, tvfKeyfollowField, tvfTime4Field, tvfTime1Field) \
  ROW(tvfDepthField, tvfEnvDepthOffset, tvfTime1Field, tvfBiasPointField, tvfKeyfollowField, tvfCutoffField) \
  ROW(tvfCutoffField, tvfCutoffOffset, tvfTime2Field, tvfBiasLevelField, tvfDepthField, tvfResonanceField) \
  ROW(tvfResonanceField, tvfResonanceOffset, tvfTime3Field, tvfDepthKeyfollowField, tvfCutoffField, tvfVelocityField) \
  ROW(tvfVelocityField, tvfEnvVelocityOffset, tvfTime4Field, tvfTimeKeyfollowField, tvfResonanceField, tvfKeyfollowField) \
  ROW(tvfKeyfollowField, tvfKeyfollowOffset, tvfTime5Field, tvfTimeKeyfollowField, tvfVelocityField, tvfDepthField) \
  ROW(tvfBiasPointField, tvfBiasPointOffset, tvfDepthField, pitchLevel0Field, tvfTimeKeyfollowField, tvfBiasLevelField) \
  ROW(tvfBiasLevelField, tvfBiasLevelOffset, tvfCutoffField, pitchLevel1Field, tvfBiasPointField, tvfDepthKeyfollowField) \
  ROW(tvfDepthKeyfollowField, tvfEnvDepthKeyfollowOffset, tvfResonanceField, pitchLevel2Field, tvfBiasLevelField, tvfTimeKeyfollowField) \
  ROW(tvfTimeKeyfollowField, tvfEnvTimeKeyfollowOffset, tvfVelocityField, pitchSustainLevelField, tvfDepthKeyfollowField, tvfBiasPointField) \
  ROW(pitchLevel0Field, pitchEnvLevel0Offset, tvfBiasPointField, pitchTime1Field, pitchEndLevelField, pitchLevel1Field) \
  ROW(pitchLevel1Field, pitchEnvLevel1Offset, tvfBiasLevelField, pitchTime1Field, pitchLevel0Field, pitchLevel2Field) \
  ROW(pitchLevel2Field, pitchEnvLevel2Offset, tvfDepthKeyfollowField, pitchTime2Field, pitchLevel1Field, pitchSustainLevelField) \
  ROW(pitchSustainLevelField, pitchEnvSustainLevelOffset, tvfTimeKeyfollowField, pitchTime3Field, pitchLevel2Field, pitchEndLevelField) \
  ROW(pitchEndLevelField, pitchEnvEndLevelOffset, tvfTimeKeyfollowField, pitchTime4Field, pitchSustainLevelField, pitchLevel0Field) \
  ROW(pitchTime1Field, pitchEnvTime1Offset, pitchLevel1Field, pitchDepthField, pitchTime4Field, pitchTime2Field) \
  ROW(pitchTime2Field, pitchEnvTime2Offset, pitchLevel2Field, pitchVelocityField, pitchTime1Field, pitchTime3Field) \
  ROW(pitchTime3Field, pitchEnvTime3Offset, pitchSustainLevelField, pitchTimeKeyfollowField, pitchTime2Field, pitchTime4Field) \
  ROW(pitchTime4Field, pitchEnvTime4Offset, pitchEndLevelField, pitchTimeKeyfollowField, pitchTime3Field, pitchTime1Field) \
  ROW(pitchDepthField, pitchEnvDepthOffset, pitchTime1Field, lfoRateField, pitchTimeKeyfollowField, pitchVelocityField) \
  ROW(pitchVelocityField, pitchEnvVelocityOffset, pitchTime2Field, lfoDepthField, pitchDepthField, pitchTimeKeyfollowField) \
  ROW(pitchTimeKeyfollowField, pitchEnvTimeKeyfollowOffset, pitchTime3Field, lfoModSensField, pitchVelocityField, pitchDepthField) \
  ROW(lfoRateField, pitchLfoRateOffset, pitchDepthField, pcmWaveField, lfoModSensField, lfoDepthField) \
  ROW(lfoDepthField, pitchLfoDepthOffset, pitchVelocityField, pulseWidthField, lfoRateField, lfoModSensField) \
  ROW(lfoModSensField, pitchLfoModSensOffset, pitchTimeKeyfollowField, pulseWidthVelocityField, lfoDepthField, lfoRateField) \
  ROW(pcmWaveField, wgPcmWaveOffset, lfoRateField, benderField, pulseWidthVelocityField, pulseWidthField) \
  ROW(pulseWidthField, wgPulseWidthOffset, lfoDepthField, waveformField, pcmWaveField, pulseWidthVelocityField) \
  ROW(pulseWidthVelocityField, wgPulseWidthVelocityOffset, lfoModSensField, pitchKeyfollowField, pulseWidthField, pcmWaveField) \
  ROW(benderField, wgBenderOffset, pcmWaveField, tvaLevel1Field, pitchKeyfollowField, wgPitchField) \
  ROW(wgPitchField, wgPitchOffset, pcmWaveField, tvaLevel2Field, benderField, finePitchField) \
  ROW(finePitchField, wgFinePitchOffset, pcmWaveField, tvaLevel3Field, wgPitchField, waveformField) \
  ROW(waveformField, wgWaveformOffset, pulseWidthField, tvaSustainLevelField, finePitchField, pitchKeyfollowField) \
  ROW(pitchKeyfollowField, wgPitchKeyfollowOffset, pulseWidthVelocityField, tvaSustainLevelField, waveformField, benderField)

#define PARTIAL_FIELD_NAME(name, offset, up, down, left, right) name,
enum : int { PARTIAL_FIELDS(PARTIAL_FIELD_NAME) partialFieldCount };

enum { commonFieldCount = toneCommonParameterCount, fieldLabelSize = 30 };

// Common fields: the name, the two structures, the four partial switches
// (one bit each of the switch byte, partial 1 first), the envelope mode, the
// common parameters in their rows' order.
enum { nameField = 0, structure12Field = 1, structure34Field = 2, firstSwitchField = 3, lastSwitchField = 6,
       envelopeModeField = 7 };

// The parameter a field edits: its prompt label, byte and kind.
const RecordParameter& partialFieldParameter(PartialField field);
const RecordParameter& commonFieldParameter(CommonField field);

extern const uint16_t fieldOffset[partialFieldCount];  // its parameter's byte in the partial block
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

extern const uint8_t commonFieldUp[commonFieldCount];
extern const uint8_t commonFieldDown[commonFieldCount];
