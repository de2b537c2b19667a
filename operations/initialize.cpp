/*
 * Resets the shared voiceSession.workingVoice, whole or one partial, to fixed neutral values. The
 * menu's index doubles as newVoice's scope, so the order of the items and that numbering must stay
 * in step.
 */
#include "operations/initialize.h"

#include "operations/boxed_menu.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

const MenuItem initializeItems[] = {"Everything", "Partial 1", "Partial 2", "Partial 3", "Partial 4"};

// The trailing space fills the ten-character name; the array's extra place holds the terminator,
// which newVoice does not copy.
const char newVoiceName[nameLength + 1] = "New Voice ";

// The non-zero bytes of a neutral partial: centred pitch and biases,
// keyfollow "1"; every level, time and the wave settings are 0.
struct PartialDefault {
  uint8_t offset, value;
};
const PartialDefault partialDefaults[] = {
    {wgPitchOffset, 36}, {wgFinePitchOffset, 50}, {wgPitchKeyfollowOffset, 11}, {wgPulseWidthVelocityOffset, 7},
    {pitchEnvLevel0Offset, 50}, {pitchEnvLevel1Offset, 50}, {pitchEnvLevel2Offset, 50},
    {pitchEnvSustainLevelOffset, 50}, {pitchEnvEndLevelOffset, 50},
    {tvfKeyfollowOffset, 11}, {tvfBiasLevelOffset, 7},
    {tvaVelocityOffset, 50}, {tvaBiasLevel1Offset, 12}, {tvaBiasLevel2Offset, 12}};

void resetPartial(int partial) {
  // The zeros go in first because the table lists just the non-zero bytes; in the other order they
  // would wipe its values.
  for (int offset = 0; offset < partialBlockSize; ++offset) partialByte(voiceSession.workingVoice, partial, offset) = 0;
  for (const PartialDefault& d : partialDefaults) partialByte(voiceSession.workingVoice, partial, d.offset) = d.value;
}

}  // namespace

int askInitializeWhat() { return runBoxedMenu("Initialize What?", 30, initializeItems, 5, 0); }

// A scope of -1, the menu's answer to Esc, matches neither branch and changes nothing.
void newVoice(int scope) {
  if (scope == 0) {
    copyBytes(&commonByte(voiceSession.workingVoice, nameOffset), reinterpret_cast<const uint8_t*>(newVoiceName), nameLength);
    commonByte(voiceSession.workingVoice, structure12Offset) = 0;
    commonByte(voiceSession.workingVoice, structure34Offset) = 0;
    // 15 sets the four low bits, one switch for each partial.
    commonByte(voiceSession.workingVoice, partialSwitchOffset) = 15;
    commonByte(voiceSession.workingVoice, envelopeModeOffset) = 0;
    for (int partial = 0; partial < partialCount; ++partial) resetPartial(partial);
  } else if (scope >= 1 && scope <= partialCount) {
    resetPartial(scope - 1);
  }
}
