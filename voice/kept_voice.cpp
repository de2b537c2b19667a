/*
 * Keeps a reference voice with its origin and compares other voices against it. Image, origin and
 * file name change together, so a file name never outlasts the voice it came with.
 */
#include "voice/kept_voice.h"

VoiceImage keptVoice;
std::string keptVoiceOrigin = noKeptVoice;
std::string keptVoiceFile;

void keepVoice(const VoiceImage image, const std::string& origin) {
  copyBytes(keptVoice, image, voiceImageSize);
  keptVoiceOrigin = origin;
  keptVoiceFile.clear();
}

void keepVoiceFile(const VoiceImage image, const std::string& fileName) {
  copyBytes(keptVoice, image, voiceImageSize);
  // For a file, its name serves as the origin too.
  keptVoiceOrigin = keptVoiceFile = fileName;
}

void forgetKeptVoice() {
  for (uint8_t& byte : keptVoice) byte = 0;
  keptVoiceOrigin = noKeptVoice;
  keptVoiceFile.clear();
}

bool hasUnsavedChanges(const VoiceImage image) {
  for (int i = commonBlockOffset; i < commonBlockOffset + toneDataSize; ++i)
    if (image[i] != keptVoice[i]) return true;
  return false;
}
