#pragma once
// The instrument's tone memory over the link: slots read with requests
// (RQ1), a slot written with a data set (DT1) and read back to see that the
// instrument kept it.
#include <cstdint>

#include "voice/link_result.h"
#include "voice/tone_memory.h"

// Reads all 64 slots into slots and marks them in filled; a slot that does
// not arrive is left as it was. Before each tone's reply progress(n) is
// called with its number (1 ... 64); when it returns false, or Esc is typed
// while a reply is awaited (MpuStopWatch), the read ends there (linkStopped)
// and the rest of the row asked for is passed over before the next message
// goes out. A slot is taken only when it has come whole.
LinkResult readToneMemory(uint8_t (*slots)[toneSlotSize], bool* filled, bool (*progress)(int tone));

// Sends count bytes (a tone's toneDataSize, or a whole slot) to the slot as
// one data set, 7-bit bytes: linkDone, or what kept it from going out.
LinkResult sendToneSlot(int slot, const uint8_t* data, int count);

// sendToneSlot, then the slot is read back into heldNow (toneSlotSize bytes)
// and its first count bytes compared with what was sent. heldNow is
// untouched when no reply came; linkNotStored when the slot holds something else.
LinkResult writeToneSlot(int slot, const uint8_t* data, int count, uint8_t* heldNow);

// Reads size bytes (at most a grid row's, 1024) from address into data, as
// the data sets that answer a request bring them; data is untouched unless
// all of them came.
LinkResult readMemory(int address, int size, uint8_t* data);
