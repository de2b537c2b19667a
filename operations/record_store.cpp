/*
 * Storing writes the records, then brings the session's picture of the instrument's memory in line
 * with the result. A second function turns that same result into the sentence a screen shows.
 */
#include "operations/record_store.h"

#include "operations/session_memory.h"
#include "voice/instrument_model.h"
#include "voice/memory_exchange.h"
#include "voice/tone_memory_exchange.h"

LinkResult storeRecords(MemoryAreaId area, int first, int count, const uint8_t* bytes, uint8_t* held) {
  const MemoryArea& memory = modelArea(area);
  int address = recordAddress(memory, first), size = count * memory.recordSize;
  // A tone is read back as its whole slot, which the instrument answers as one data set.
  LinkResult result = area == toneMemoryArea ? writeToneSlot(first, bytes, memory.recordSize, held)
                                             : storeMemoryBytes(address, bytes, size, held);
  if (area == toneMemoryArea) size = memory.recordStride;
  // Both results mean held was filled, so it is noted even when it differs from bytes. After any
  // other result, one-way sending included, the area is forgotten, unless no backup area matches
  // it (place -1).
  if (result == linkDone || result == linkNotStored) noteBytesHeld(address, held, size);
  else if (int place = dumpPlaceOfArea(area); place >= 0) forgetArea(place);
  return result;
}

std::string storeOutcomeText(LinkResult result, const std::string& where) {
  if (result == linkDone) return "Stored in " + where;
  if (result == linkNotStored) return "Not stored: " + theInstrument() + " kept something else (memory protect?)";
  if (result == linkOneWay) return sentNotVerifiedText();
  return std::string("Not stored: ") + linkProblem(result);
}
