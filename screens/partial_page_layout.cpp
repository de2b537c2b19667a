/*
 * Holds the partial page's text as tables that drawRows walks in order: it moves to a row's point,
 * then writes each item where the previous one ended. For a field it first records that spot in
 * fieldPosition, so a longer label also moves the value's redraws, its bar and its hit box. The
 * three envelope tables share the heights 90 to -32 because each window maps 105 down to -60 onto
 * its own quarter of the page.
 */
#include "screens/partial_page_layout.h"

// The level and time rows put their values in columns four characters wide
// under the heading's numbers: a three-character value and a blank.
#define T(text) {text, noField}
// The null text is what sends drawRows to the field branch, since it tests the text first.
#define F(field) {nullptr, field}

// The first level follows a seven-character label and fills columns 7 to 9, counted from 0; the
// heading's 1 stands at column 9. The closing 0 is fixed text under the 5, with no field behind
// it.
const TextRow tvaRows[tvaRowCount] = {
    {-400, 90, {T("TVA      1   2   3   4   5")}},
    {-400, 60, {T("Level: "), F(tvaLevel1Field), T(" "), F(tvaLevel2Field), T(" "), F(tvaLevel3Field), T(" "), F(tvaSustainLevelField), T("   0")}},
    {-400, 30, {T("Time : "), F(tvaTime1Field), T(" "), F(tvaTime2Field), T(" "), F(tvaTime3Field), T(" "), F(tvaTime4Field), T(" "), F(tvaTime5Field)}},
    {-400, -5, {T("Level       :"), F(tvaLevelField)}},
    {-170, -5, {T("Vel Sens(-50:50):"), F(tvaVelocityField)}},
    {100, -5, {T("Time KeyF(0:4):"), F(tvaTimeKeyfollowField)}},
    {340, -5, {T("T Vel KeyF(0:4):"), F(tvaTimeVelocityKeyfollowField)}},
    {-400, -32, {T("Bias Point 1:"), F(tvaBiasPoint1Field)}},
    {-170, -32, {T("Bias Lev (-12:0):"), F(tvaBiasLevel1Field)}},
    {100, -32, {T("Bias Point 2:"), F(tvaBiasPoint2Field)}},
    {340, -32, {T("Bias Lev(-12:0):"), F(tvaBiasLevel2Field)}},
};

// The time row fills all 11 places of rowItemCapacity, so one more item there needs a larger
// capacity.
const TextRow tvfRows[tvfRowCount] = {
    {-400, 90, {T("TVF      1   2   3   4   5")}},
    {-400, 60, {T("Level :"), F(tvfLevel1Field), T(" "), F(tvfLevel2Field), T(" "), F(tvfLevel3Field), T(" "), F(tvfSustainLevelField), T(" "), T("  0")}},
    {-400, 30, {T("Time : "), F(tvfTime1Field), T(" "), F(tvfTime2Field), T(" "), F(tvfTime3Field), T(" "), F(tvfTime4Field), T(" "), F(tvfTime5Field), T(" ")}},
    {-400, -5, {T("Depth     :"), F(tvfDepthField)}},
    {-200, -5, {T("CutOff Freq:"), F(tvfCutoffField)}},
    {0, -5, {T("Resonance (0:30):"), F(tvfResonanceField)}},
    {283, -5, {T("Vel Sens:"), F(tvfVelocityField)}},
    {453, -5, {T("KeyF:"), F(tvfKeyfollowField)}},
    {-400, -32, {T("Bias Point:"), F(tvfBiasPointField)}},
    {-200, -32, {T("Bias Lev(-7:7):"), F(tvfBiasLevelField)}},
    {40, -32, {T("Dep KeyF(0:4):"), F(tvfDepthKeyfollowField)}},
    {325, -32, {T("Time KeyF(0:4):"), F(tvfTimeKeyfollowField)}},
};

// The start level precedes column 1, so the time label is padded to twelve characters to bring the
// first time under the 1 at column 14.
const TextRow pitchRows[pitchRowCount] = {
    {-400, 90, {T("Pitch Start   1   2   3   4")}},
    {-400, 60, {T("Level:  "), F(pitchLevel0Field), T(" "), F(pitchLevel1Field), T(" "), F(pitchLevel2Field), T(" "), F(pitchSustainLevelField), T(" "), F(pitchEndLevelField), T(" ")}},
    {-400, 30, {T("Time :      "), F(pitchTime1Field), T(" "), F(pitchTime2Field), T(" "), F(pitchTime3Field), T(" "), F(pitchTime4Field), T(" ")}},
    {-400, -5, {T("Depth (0:10) :"), F(pitchDepthField)}},
    {-100, -5, {T("Velo Sens:"), F(pitchVelocityField)}},
    {100, -5, {T("Time KeyF (0:4):"), F(pitchTimeKeyfollowField)}},
    {-400, -32, {T("LFO Rate     :"), F(lfoRateField)}},
    {-100, -32, {T("LFO Depth:"), F(lfoDepthField)}},
    {100, -32, {T("LFO Mod Sens   :"), F(lfoModSensField)}},
};

// Each value ends its row, so the unaligned first text of pulse width, its velocity sensitivity
// and fine pitch shifts nothing after it.
const TextRow waveRows[waveRowCount] = {
    {5, 93, {T("Wave #:"), F(pcmWaveField)}},
    {335, 93, {T("P Width :"), F(pulseWidthField)}},
    {455, 93, {T("PW Vel Sens:"), F(pulseWidthVelocityField)}},
    {5, 73, {T("Bend:"), F(benderField)}},
    {105, 73, {T("Pitch:"), F(wgPitchField)}},
    {230, 73, {T("P Fine:"), F(finePitchField)}},
    {335, 73, {T("Waveform:"), F(waveformField)}},
    {455, 73, {T("P Keyfollow:"), F(pitchKeyfollowField)}},
};
