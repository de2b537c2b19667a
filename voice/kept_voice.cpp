/*
 * Copies a voice image into the session as the state that later edits are compared with.
 */
#include "voice/kept_voice.h"
#include "voice/voice_session.h"

void keepVoice(const VoiceImage image, const std::string& origin) {
  copyBytes(voiceSession.keptVoice, image, voiceImageSize);
  voiceSession.keptVoiceOrigin = origin;
  // A voice that came from no file must not keep an earlier one's file name.
  voiceSession.keptVoiceFile.clear();
}

void keepVoiceFile(const VoiceImage image, const std::string& fileName) {
  copyBytes(voiceSession.keptVoice, image, voiceImageSize);
  voiceSession.keptVoiceOrigin = voiceSession.keptVoiceFile = fileName;
}

bool hasUnsavedChanges(const VoiceImage image) {
  // Covers the toneDataSize bytes from the common block on.
  for (int i = commonBlockOffset; i < commonBlockOffset + toneDataSize; ++i)
    if (image[i] != voiceSession.keptVoice[i]) return true;
  return false;
}
