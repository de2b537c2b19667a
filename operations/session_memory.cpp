/*
 * Keeps the session's copy of the instrument's memory as bytes with a parallel map of which are
 * known, both indexed by the dump's offsets, plus two flags per area. Reads fill the copy,
 * write-backs refresh it and forgetting clears the map.
 */
#include "operations/session_memory.h"

#include <cstring>

void noteAreaRead(int place, const uint8_t* bytes) {
  int offset = dumpAreaOffset(place), size = dumpAreaSize(place);
  std::memcpy(operations.sessionMemory.bytes + offset, bytes, static_cast<std::size_t>(size));
  std::memset(operations.sessionMemory.known + offset, 1, static_cast<std::size_t>(size));
  operations.sessionAreaRead[place] = true;
  operations.sessionAreaUnanswered[place] = false;
}

void noteDumpRead(const MemoryDump& dump) {
  for (int place = 0; place < dumpAreaCount; ++place) {
    if (knownAreaBytes(dump, place) == dumpAreaSize(place)) {
      noteAreaRead(place, dumpAreaBytes(dump, place));
      continue;
    }
    // Known bytes are merged one by one, and the area's read flag stays as it was.
    for (int i = dumpAreaOffset(place); i < dumpAreaOffset(place) + dumpAreaSize(place); ++i)
      if (dump.known[i]) operations.sessionMemory.bytes[i] = dump.bytes[i], operations.sessionMemory.known[i] = true;
  }
}

void noteAreaUnanswered(int place) { operations.sessionAreaUnanswered[place] = true; }

void noteBytesHeld(int address, const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    int place = dumpPlaceOf(address + i);
    int index = dumpIndexOf(address + i);
    // Bytes outside the dump's areas, or not yet known, are passed over, so a write never makes an
    // unread area look partly read.
    if (place >= 0 && operations.sessionMemory.known[index]) operations.sessionMemory.bytes[index] = bytes[i];
  }
}

void forgetArea(int place) {
  int offset = dumpAreaOffset(place), size = dumpAreaSize(place);
  // The old bytes stay in place; clearing the map is what makes them count as unknown.
  std::memset(operations.sessionMemory.known + offset, 0, static_cast<std::size_t>(size));
  operations.sessionAreaRead[place] = false;
}

