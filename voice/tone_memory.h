#pragma once
// The instrument's tone memory: 64 slots of 256 bytes from 08 00 00, one
// every 02 00 in the 7-bit digits of Roland addresses, each holding a tone laid
// out as the temporary area's 246 bytes and 10 more. The instrument shows slot
// n as "i" with its bank n / 8 + 1 and number n % 8 + 1: i11 ... i18, i21 ... i88.
#include <cstdint>

#include "voice/roland_messages.h"

enum {
  toneSlotCount = 64,
  toneSlotSize = 256,       // the slot's bytes in the instrument
  toneDataSize = 246,       // the tone in them, laid out as the temporary area
  slotsPerBank = 8,
  slotLabelSize = 4         // "i23" and its terminator
};

// Addresses as one number in 7-bit digits (a1 << 14 | a2 << 7 | a3).
constexpr int toneMemoryAddress = 0x08 << 14;
constexpr int toneMemoryEnd = toneMemoryAddress + toneSlotCount * toneSlotSize;  // 09 00 00
constexpr int toneTemporaryParts = 8;  // part N at 04 00 00 + (N - 1) x 246

constexpr int slotAddress(int slot) { return toneMemoryAddress + slot * toneSlotSize; }

// "i11" for slot 0 ... "i88" for slot 63.
inline void slotLabel(int slot, char* label) {
  label[0] = 'i';
  label[1] = static_cast<char>('1' + slot / slotsPerBank % slotsPerBank);
  label[2] = static_cast<char>('1' + slot % slotsPerBank);
  label[3] = '\0';
}
