#include "voice/voice_image.h"

VoiceImage workingVoice;
VoiceImage snapshotVoice;
int currentPartial = 0;

void copyBytes(uint8_t* destination, const uint8_t* source, int count) {
  for (int i = 0; i < count; ++i) destination[i] = source[i];
}

void rolandChecksum(uint8_t* bytes, int first, int end) {
  unsigned sum = 0;
  for (int i = first; i < end; ++i) sum += bytes[i];
  bytes[end] = (128 - sum % 128) % 128;
}
