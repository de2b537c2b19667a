#include "operations/random_voice.h"

#include <cstdint>

#include "platform/timing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

const char randomVoiceName[nameLength + 1] = "Rand Voice";
const uint8_t switchChoices[] = {1, 3, 7, 15};  // partial 1 always on, no gaps above it

int weight() { return nextRandom() % 1000; }
int uniform(int n) { return nextRandom() % n; }

// In these structures the second partial of a pair follows the first.
bool isTiedStructure(int stored) {
  return stored == 1 || stored == 3 || stored == 4 || stored == 9 || stored == 10 || stored == 11 || stored == 12;
}

// The low 16 bits of rand x 12 read as a signed number, its remainder by
// divisor taken toward zero (so it keeps the sign).
int scaledRemainder(int divisor) { return static_cast<int16_t>(nextRandom() * 12) % divisor; }

int drawPitch() {
  int d = weight();
  if (d <= 700) return 36;
  if (d <= 800) return 24;
  if (d <= 900) return 48;
  return 19 + scaledRemainder(5);
}

int drawTiedPitch() {
  int d = weight();
  int pitch = d <= 500 ? 43 : d <= 750 ? 36 : 41;
  // Each branch draws once more; that remainder by 4 is always 0.
  return pitch + scaledRemainder(4);
}

int drawFinePitch() {
  int d = weight();
  if (d <= 700) return 50;
  if (d <= 950) return 40 + uniform(21);
  return uniform(101);
}

int drawWaveform() {
  int d = weight();
  return d <= 475 ? 0 : d <= 950 ? 1 : d <= 975 ? 2 : 3;
}

int drawTime() { return weight() <= 900 ? uniform(51) : uniform(101); }

// Levels 1..3 each take their own weight; the sustain level that follows
// reuses the weight of level 3.
void drawLevels(int partial, int firstLevelOffset, int sustainLevelOffset) {
  int d = 0;
  for (int offset = firstLevelOffset; offset <= sustainLevelOffset; ++offset) {
    if (offset < sustainLevelOffset) d = weight();
    partialByte(voiceSession.workingVoice, partial, offset) = static_cast<uint8_t>(d <= 900 ? 50 + uniform(51) : uniform(101));
  }
}

void drawTimes(int partial, int firstTimeOffset, int count) {
  for (int offset = firstTimeOffset; offset < firstTimeOffset + count; ++offset)
    partialByte(voiceSession.workingVoice, partial, offset) = static_cast<uint8_t>(drawTime());
}

}  // namespace

void randomizePartial(int partial) {
  auto set = [partial](int offset, int value) { partialByte(voiceSession.workingVoice, partial, offset) = static_cast<uint8_t>(value); };
  bool follower = (partial == 1 && isTiedStructure(commonByte(voiceSession.workingVoice, structure12Offset))) ||
                  (partial == 3 && isTiedStructure(commonByte(voiceSession.workingVoice, structure34Offset)));
  set(wgPitchOffset, drawPitch());
  if (follower) set(wgPitchOffset, drawTiedPitch());
  set(wgFinePitchOffset, drawFinePitch());
  set(wgPitchKeyfollowOffset, 11);
  set(wgBenderOffset, 1);
  set(wgWaveformOffset, drawWaveform());
  set(wgPcmWaveOffset, uniform(128));
  set(wgPulseWidthOffset, uniform(101));
  set(wgPulseWidthVelocityOffset, weight() <= 800 ? 7 : uniform(15));
  int d = weight();
  set(tvaLevelOffset, d <= 700 ? 100 : d <= 900 ? 50 + uniform(51) : uniform(101));
  set(tvaVelocityOffset, weight() <= 950 ? 60 + uniform(21) : uniform(101));
  drawTimes(partial, tvaEnvTime1Offset, tvaEnvTimeCount);
  drawLevels(partial, tvaEnvLevel1Offset, tvaEnvSustainLevelOffset);
  if (follower) {
    copyBytes(&partialByte(voiceSession.workingVoice, partial, tvaEnvelopeFirst),
              &partialByte(voiceSession.workingVoice, partial - 1, tvaEnvelopeFirst), tvaEnvelopeLength);
  }
  set(tvfEnvDepthOffset, uniform(101));
  set(tvfEnvVelocityOffset, uniform(101));
  set(tvfCutoffOffset, uniform(101));
  set(tvfResonanceOffset, uniform(31));
  drawTimes(partial, tvfEnvTime1Offset, tvfEnvTimeCount);
  drawLevels(partial, tvfEnvLevel1Offset, tvfEnvSustainLevelOffset);
}

void randomVoice() {
  // The clock's low 16 bits as a signed number, remainder by 10000 with its sign.
  int16_t seconds = static_cast<int16_t>(clockSeconds());
  seedRandom(static_cast<uint16_t>(seconds % 10000));
  copyBytes(&commonByte(voiceSession.workingVoice, nameOffset), reinterpret_cast<const uint8_t*>(randomVoiceName), nameLength);
  commonByte(voiceSession.workingVoice, structure12Offset) = static_cast<uint8_t>(uniform(13));
  commonByte(voiceSession.workingVoice, structure34Offset) = static_cast<uint8_t>(uniform(13));
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = switchChoices[uniform(4)];
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 0;
  for (int partial = 0; partial < partialCount; ++partial) randomizePartial(partial);
}
