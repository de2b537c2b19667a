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

// The 246 parameter bytes as a data set may carry them, 7 bits each: a name
// byte above 7Fh (a letter of a code page, from a file made elsewhere)
// becomes "?", which the instrument shows; any other byte above 7Fh (a short
// file leaves FF) keeps its low 7 bits, as the instrument would take it.
void sevenBitParameters(uint8_t* parameters);

// Bytes 0..7 become editedToneHeader's unless they are a tone temporary
// area's header already; the parameter bytes are made 7-bit
// (sevenBitParameters); byte 254 becomes the checksum of bytes 5..253 and
// byte 255 F7.
void completeDataSet(VoiceImage image);
