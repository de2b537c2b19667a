#pragma once
// Storing records in the instrument's memory, the one way every command does
// it (Alt-M on the patch, rhythm setup and parts pages, W on the tone, patch
// and timbre memory screens): the bytes as data sets into the records' slots,
// then the slots read back and set against them. What was read back is what
// the session knows the instrument holds; a slot that could not be read back
// may hold anything, so its area is to be read again.
#include <cstdint>
#include <string>

#include "voice/edited_areas.h"
#include "voice/link_result.h"
#include "voice/memory_areas.h"
#include "voice/tone_memory.h"

// The most bytes held can be given: an edited area's worth (the D-10's rhythm
// setup, 85 records of 4), which a tone's whole slot stays within.
enum { storedBytesMost = editedAreaLargest };
static_assert(int(toneSlotSize) <= int(storedBytesMost), "a tone's slot is read back whole");

// count records of area from first (a tone one at a time), bytes the records'
// recordSize bytes one after another. held gets the slots as read back (a
// tone's whole slot of recordStride bytes) when they could be read:
// linkDone when they hold the bytes, linkNotStored when they hold something
// else (memory protect), otherwise what kept the store from going through.
LinkResult storeRecords(MemoryAreaId area, int first, int count, const uint8_t* bytes, uint8_t* held);

// What came of a store, as every screen says it: "Stored in A12",
// "Not stored: the D-10 kept something else (memory protect?)",
// "Not stored: no reply from the D-10"; to an instrument that does not answer
// requests, sent and not read back: "Sent, not verified: the instrument does
// not answer requests".
std::string storeOutcomeText(LinkResult result, const std::string& where);
