/*
 * Copies bytes forward; a count of zero or less copies nothing.
 */
#include "voice/voice_image.h"

void copyBytes(uint8_t* destination, const uint8_t* source, int count) {
  for (int i = 0; i < count; ++i) destination[i] = source[i];
}
