#pragma once
// The tone's parameters as rows, as the other records have theirs
// (record_maps.h): the common block's, the name, the two structures, the
// four partial switches (one bit each of the switch byte) and the envelope
// mode, and a partial block's 58, one a byte in the order of the bytes. A
// row's name is what lists of differences call it, which is also its prompt.
#include "voice/record_maps.h"
#include "voice/voice_map.h"

enum { toneCommonParameterCount = 8 };
extern const RecordParameter toneCommonParameters[toneCommonParameterCount];
extern const RecordParameter tonePartialParameters[partialBlockSize];

// The partial's parameter whose byte is at offset (0 ... 57) of the partial block.
const RecordParameter& tonePartialParameterAt(int offset);
