#pragma once
// What this session has read of the instrument's memory, one record the
// librarian's screens share: the bytes as the instrument last sent them (read,
// or written and read back), and for each area whether it has been read whole
// or went unanswered. A screen that finds its area read shows it without
// asking the instrument again; "The Whole D-10" shows which areas are.
#include <cstdint>

#include "operations/memory_dump.h"
#include "operations/operations_session.h"

// The record is operations.sessionMemory, with operations.sessionAreaRead and
// operations.sessionAreaUnanswered.

// The area at place (in dumpAreas) has been read whole: its bytes from the
// area's first on.
void noteAreaRead(int place, const uint8_t* bytes);
// What a read brought: every area a dump knows whole as read, and the bytes
// it knows of the others (an area read in part is not read).
void noteDumpRead(const MemoryDump& dump);
void noteAreaUnanswered(int place);
// Bytes the instrument has just sent back from address on (a record read back
// after a write): kept where the session knows them.
void noteBytesHeld(int address, const uint8_t* bytes, int count);
// The area is to be read again: the instrument may hold something else now.
void forgetArea(int place);

// The place in dumpAreas of a memory area, -1 for one a backup does not hold.
constexpr int dumpPlaceOfArea(MemoryAreaId area) {
  for (int place = 0; place < dumpAreaCount; ++place)
    if (dumpAreas[place].area == area) return place;
  return -1;
}
