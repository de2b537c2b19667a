/*
 * Moves edited areas between the session's working bytes and the instrument, and keeps the copy
 * that unsaved changes are measured against. A fetch refreshes both copies; sending leaves the
 * kept one alone, so a sent edit still counts as unsaved.
 */
#include "voice/edited_areas.h"

#include <cstring>

#include "voice/instrument_model.h"
#include "voice/memory_exchange.h"
#include "voice/roland_link.h"
#include "voice/voice_session.h"

LinkResult sendAreaBytes(EditedArea area, int offset, int count) {
  int address = editedAreaStart(area) + offset;
  for (int sent = 0; sent < count;) {
    int length = dataSetBytesFrom(address + sent, address + count);
    LinkResult result = sendRolandDataSet(address + sent, voiceSession.areaWorking[area] + offset + sent, length);
    // Data sets sent before a failure are not taken back; a count of zero sends nothing and gives
    // linkDone.
    if (result != linkDone) return result;
    sent += length;
  }
  return linkDone;
}

LinkResult fetchArea(EditedArea area) {
  uint8_t bytes[editedAreaLargest];
  bool arrived[editedAreaLargest] = {};
  int size = editedAreaSize(area);
  // Read into a local buffer first, so a failed read cannot leave the working bytes half replaced.
  LinkResult result = readMemoryRange(editedAreaStart(area), size, bytes, arrived, nullptr);
  if (result != linkDone) return result;
  std::memcpy(voiceSession.areaWorking[area], bytes, size);
  voiceSession.areaFetched[area] = true;
  // Must follow the copy above, since it keeps whatever the working bytes hold.
  keepArea(area, theInstrument());
  return linkDone;
}

void keepArea(EditedArea area, const std::string& origin) {
  std::memcpy(voiceSession.areaKept[area], voiceSession.areaWorking[area], editedAreaLargest);
  voiceSession.areaKeptOrigin[area] = origin;
}

bool areaHasUnsavedChanges(EditedArea area) {
  // Compares only the area's own size, 38 bytes for the patch, though keepArea copies the full
  // 340.
  return std::memcmp(voiceSession.areaKept[area], voiceSession.areaWorking[area], editedAreaSize(area)) != 0;
}
