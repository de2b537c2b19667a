#pragma once
// The instrument's tone memory: 64 slots of 256 bytes from 08 00 00, one
// every 02 00 in the 7-bit digits of Roland addresses, each holding a tone laid
// out as the temporary area's 246 bytes and 10 more. The instrument shows slot
// n as "i" with its bank n / 8 + 1 and number n % 8 + 1: i11 ... i18, i21 ... i88.
// The sizes and addresses are the model's area rows (voice/instrument_model.h).
#include <cstdint>

#include "voice/instrument_model.h"
#include "voice/memory_areas.h"
#include "voice/roland_messages.h"

// The bounds of what holds a tone memory or the temporary tones, for any model.
enum {
  toneSlotCount = mostRecordCount(toneMemoryArea),
  toneSlotSize = mostRecordStride(toneMemoryArea),  // the slot's bytes in the instrument
  slotsPerBank = 8,
  slotLabelSize = 4         // "i23" and its terminator
};
constexpr int toneTemporaryParts = mostRecordCount(toneTemporaryArea);  // part N at 04 00 00 + (N - 1) x 246

inline int toneTemporaryAddress() { return modelArea(toneTemporaryArea).start; }  // 04 00 00: the temporary tone of part 1
inline int slotAddress(int slot) { return recordAddress(modelArea(toneMemoryArea), slot); }

// "i11" for slot 0 ... "i88" for slot 63.
inline void slotLabel(int slot, char* label) { recordLabel(modelArea(toneMemoryArea), slot, label); }
