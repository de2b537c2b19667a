/*
 * Holds two constant tables that describe a tone's parameters, one row each: prompt, place in the
 * block, size, value kind and, for switches packed into a shared byte, the bit. Rows are built at
 * compile time by one small helper, so no start-up code has to run before they are read. The
 * common table is a plain list, while the partial table is also an index, with a row's position
 * equal to its byte offset. A compile-time check holds that equality, and the lookup at the end
 * relies on it instead of searching.
 */
#include "voice/tone_parameters.h"

namespace {

// The tone's parameters are named in lists of differences as their prompts name them.
constexpr RecordParameter named(const char* prompt, int offset, ValueKind kind, int size = 1, int bit = -1) {
  // The prompt fills the first two fields, so the name in a list of differences cannot drift from
  // the prompt. A bit of -1 marks a row that owns its whole byte or bytes; the partial switches
  // pass 0 to 3 instead.
  return {prompt, prompt, offset, size, kind, 0, bit};
}

}  // namespace

// The four partial switches share one offset and differ only in their bit, and the name spans
// nameLength bytes, so a row's position here is not its byte offset. The order check further down
// does not cover this table.
constexpr RecordParameter toneCommonParameters[toneCommonParameterCount] = {
    named("Timbre Name(10 chars):", nameOffset, nameKind, nameLength),
    named("Structure of 1 & 2 (1:13):", structure12Offset, structureKind),
    named("Structure of 3 & 4 (1:13):", structure34Offset, structureKind),
    named("Partial 1 (0=Off 1=On):", partialSwitchOffset, partialSwitchKind, 1, 0),
    named("Partial 2 (0=Off 1=On):", partialSwitchOffset, partialSwitchKind, 1, 1),
    named("Partial 3 (0=Off 1=On):", partialSwitchOffset, partialSwitchKind, 1, 2),
    named("Partial 4 (0=Off 1=On):", partialSwitchOffset, partialSwitchKind, 1, 3),
    named("Env Mode (0=Sus 1=No Sus):", envelopeModeOffset, envelopeModeKind),
};

// Prompts repeat between sections: "Time1:" stands in the pitch, TVF and TVA envelopes alike. A
// row is therefore told apart by its offset, not by its text.
constexpr RecordParameter tonePartialParameters[partialBlockSize] = {
    // Wave generator.
    named("Pitch(C1:C9):", wgPitchOffset, keyKind),
    named("Fine Pitch(-50:50):", wgFinePitchOffset, signed50Kind),
    named("Pitch Keyfollow(0-16):", wgPitchKeyfollowOffset, pitchKeyfollowKind),
    named("Bend(0:1):", wgBenderOffset, switchKind),
    named("WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", wgWaveformOffset, waveformKind),
    named("PCM Wave #(1:128):", wgPcmWaveOffset, pcmWaveKind),
    named("Pulse Width:", wgPulseWidthOffset, plainKind),
    named("PW Vel Sens(-7:7):", wgPulseWidthVelocityOffset, signed7Kind),
    // Pitch envelope and LFO.
    named("Depth(0:10):", pitchEnvDepthOffset, pitchDepthKind),
    named("Velocity Sen:", pitchEnvVelocityOffset, plainKind),
    named("Time KeyFollow(0:4):", pitchEnvTimeKeyfollowOffset, keyfollowStepKind),
    named("Time1:", pitchEnvTime1Offset, plainKind),
    named("Time2:", pitchEnvTime2Offset, plainKind),
    named("Time3:", pitchEnvTime3Offset, plainKind),
    named("Time4:", pitchEnvTime4Offset, plainKind),
    named("Level0(-50:50):", pitchEnvLevel0Offset, signed50Kind),
    named("Level1(-50:50):", pitchEnvLevel1Offset, signed50Kind),
    named("Level2(-50:50):", pitchEnvLevel2Offset, signed50Kind),
    named("Level3(-50:50):", pitchEnvSustainLevelOffset, signed50Kind),
    named("Level4(-50:50):", pitchEnvEndLevelOffset, signed50Kind),
    named("LFO Rate:", pitchLfoRateOffset, plainKind),
    named("LFO Depth:", pitchLfoDepthOffset, plainKind),
    named("LFO Mod Sens:", pitchLfoModSensOffset, plainKind),
    // TVF and its envelope.
    named("Cutoff Freq:", tvfCutoffOffset, plainKind),
    named("Resonance(0:30):", tvfResonanceOffset, resonanceKind),
    named("KeyF (0:14):", tvfKeyfollowOffset, filterKeyfollowKind),
    named("Bias Point:", tvfBiasPointOffset, biasPointKind),
    named("Bias Level (-7:7):", tvfBiasLevelOffset, signed7Kind),
    named("Depth:", tvfEnvDepthOffset, plainKind),
    named("Vel Sens:", tvfEnvVelocityOffset, plainKind),
    named(" Depth KeyFollow(0:4):", tvfEnvDepthKeyfollowOffset, keyfollowStepKind),
    named("Time KeyFollow (0:4):", tvfEnvTimeKeyfollowOffset, keyfollowStepKind),
    named("Time1:", tvfEnvTime1Offset, plainKind),
    named("Time2:", tvfEnvTime2Offset, plainKind),
    named("Time3:", tvfEnvTime3Offset, plainKind),
    named("Time4:", tvfEnvTime4Offset, plainKind),
    named("Time5:", tvfEnvTime5Offset, plainKind),
    named("Level1:", tvfEnvLevel1Offset, plainKind),
    named("Level2:", tvfEnvLevel2Offset, plainKind),
    named("Level3:", tvfEnvLevel3Offset, plainKind),
    named("Sustain Level:", tvfEnvSustainLevelOffset, plainKind),
    // TVA and its envelope.
    named("Level:", tvaLevelOffset, plainKind),
    named("Velocity Sens(-50:50):", tvaVelocityOffset, signed50Kind),
    named("Bias Point1:", tvaBiasPoint1Offset, biasPointKind),
    named("Bias Level1(-12:0):", tvaBiasLevel1Offset, biasLevelKind),
    named("Bias Point2:", tvaBiasPoint2Offset, biasPointKind),
    named("Bias Level2(-12:0):", tvaBiasLevel2Offset, biasLevelKind),
    named("Time KeyFollow(0:4):", tvaEnvTimeKeyfollowOffset, keyfollowStepKind),
    named("Time Vel Key Follow(0:4):", tvaEnvTimeVelocityKeyfollowOffset, keyfollowStepKind),
    named("Time1:", tvaEnvTime1Offset, plainKind),
    named("Time2:", tvaEnvTime2Offset, plainKind),
    named("Time3:", tvaEnvTime3Offset, plainKind),
    named("Time4:", tvaEnvTime4Offset, plainKind),
    named("Time5:", tvaEnvTime5Offset, plainKind),
    named("Level1:", tvaEnvLevel1Offset, plainKind),
    named("Level2:", tvaEnvLevel2Offset, plainKind),
    named("Level3:", tvaEnvLevel3Offset, plainKind),
    named("Sustain Level:", tvaEnvSustainLevelOffset, plainKind),
};

namespace {

// A row a byte, in the bytes' order, so that a byte's row is found by its offset.
constexpr bool inByteOrder() {
  // Swapped, repeated or left out rows all break the match. With the WForm and PCM Wave rows
  // exchanged, index 4 would hold offset 5 and the result would be false.
  for (int offset = 0; offset < partialBlockSize; ++offset)
    if (tonePartialParameters[offset].offset != offset) return false;
  return true;
}
// This can be evaluated while compiling only because the table and the function are both
// constexpr. A new or moved row must go at the index equal to its offset, or the build stops here.
static_assert(inByteOrder(), "the partial's rows stand in the order of their bytes");

}  // namespace

// The reference points into the static table, so it stays valid for the whole run and the caller
// has nothing to free.
const RecordParameter& tonePartialParameterAt(int offset) {
  // An offset outside the block gives row 0, the Pitch row, rather than reading past the table: -1
  // and partialBlockSize both land there. The caller gets no sign of this, since offset 0 returns
  // the same row.
  return tonePartialParameters[offset >= 0 && offset < partialBlockSize ? offset : 0];
}
