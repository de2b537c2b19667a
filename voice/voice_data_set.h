#pragma once
// The voice image as a complete data set (DT1) to a tone temporary area:
// what a voice file holds, so that any system-exclusive tool can send it to
// the instrument. Edits do not keep the checksum byte, and an image may come
// with any header at all (a file of other bytes, the all-zero start).
#include "voice/voice_image.h"

// The header of a data set to the tone temporary area of the part being
// edited, from the unit's device ID (voice/instrument_unit.h).
void editedToneHeader(uint8_t* header);

// F0 41, any device ID, model 16h, DT1, and the start address of one of the
// tone temporary areas (part 1 at 04 00 00, part N 246 bytes further on).
bool isToneDataSetHeader(const uint8_t* header);

// Bytes 0..7 become editedToneHeader's unless they are a tone temporary
// area's header already; byte 254 becomes the checksum of bytes 5..253 and
// byte 255 F7. The parameter bytes stay as they are.
void completeDataSet(VoiceImage image);
