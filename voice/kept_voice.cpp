#include "voice/kept_voice.h"

VoiceImage keptVoice;

void keepVoice(const VoiceImage image) { copyBytes(keptVoice, image, voiceImageSize); }

bool hasUnsavedChanges(const VoiceImage image) {
  for (int i = commonBlockOffset; i < commonBlockOffset + voiceDataSize; ++i)
    if (image[i] != keptVoice[i]) return true;
  return false;
}
