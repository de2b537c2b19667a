#include "operations/session_memory.h"

#include <cstring>

MemoryDump sessionMemory;
bool sessionAreaRead[dumpAreaCount];
bool sessionAreaUnanswered[dumpAreaCount];

void noteAreaRead(int place, const uint8_t* bytes) {
  int offset = dumpAreaOffset(place), size = dumpAreaSize(place);
  std::memcpy(sessionMemory.bytes + offset, bytes, static_cast<std::size_t>(size));
  std::memset(sessionMemory.known + offset, 1, static_cast<std::size_t>(size));
  sessionAreaRead[place] = true;
  sessionAreaUnanswered[place] = false;
}

void noteDumpRead(const MemoryDump& dump) {
  for (int place = 0; place < dumpAreaCount; ++place) {
    if (knownAreaBytes(dump, place) == dumpAreaSize(place)) {
      noteAreaRead(place, dumpAreaBytes(dump, place));
      continue;
    }
    for (int i = dumpAreaOffset(place); i < dumpAreaOffset(place) + dumpAreaSize(place); ++i)
      if (dump.known[i]) sessionMemory.bytes[i] = dump.bytes[i], sessionMemory.known[i] = true;
  }
}

void noteAreaUnanswered(int place) { sessionAreaUnanswered[place] = true; }

void noteBytesHeld(int address, const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    int place = dumpPlaceOf(address + i);
    int index = dumpIndexOf(address + i);
    if (place >= 0 && sessionMemory.known[index]) sessionMemory.bytes[index] = bytes[i];
  }
}

void forgetArea(int place) {
  int offset = dumpAreaOffset(place), size = dumpAreaSize(place);
  std::memset(sessionMemory.known + offset, 0, static_cast<std::size_t>(size));
  sessionAreaRead[place] = false;
}

void forgetSessionMemory() {
  clearDump(&sessionMemory);
  for (int place = 0; place < dumpAreaCount; ++place) sessionAreaRead[place] = sessionAreaUnanswered[place] = false;
}
