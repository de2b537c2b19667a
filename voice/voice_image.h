#pragma once
// The timbre being edited, held as the complete 256-byte DT1 message that
// carries it: header, 14 common bytes, four partials of 58 bytes, checksum
// and end byte. Every screen, edit and operation works on these bytes.
#include <cstdint>

#include "voice/voice_map.h"

typedef uint8_t VoiceImage[256];

enum {
  voiceImageSize = 256,
  commonBlockOffset = 8,   // image offset of the common block
  partialBlockOffset = 22, // image offset of partial 0
  partialCount = 4,
  checksumOffset = 254
};

// The working voice, the snapshot and the partial being edited are the
// session's (voice/voice_session.h).

inline int partialImageOffset(int partial, int offset) { return partialBlockOffset + partialBlockSize * partial + offset; }
inline uint8_t& partialByte(VoiceImage image, int partial, int offset) { return image[partialImageOffset(partial, offset)]; }
inline uint8_t& commonByte(VoiceImage image, int offset) { return image[commonBlockOffset + offset]; }

// Parameter address towards the instrument: position counted from the first common byte.
inline int partialParameterAddress(int partial, int offset) { return commonBlockSize + partialBlockSize * partial + offset; }

void copyBytes(uint8_t* destination, const uint8_t* source, int count);
