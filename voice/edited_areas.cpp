#include "voice/edited_areas.h"

#include <cstring>

#include "voice/instrument_model.h"
#include "voice/memory_exchange.h"

uint8_t areaWorking[editedAreaCount][editedAreaLargest];
uint8_t areaKept[editedAreaCount][editedAreaLargest];
bool areaFetched[editedAreaCount];
std::string areaKeptOrigin[editedAreaCount];

LinkResult sendAreaBytes(EditedArea area, int offset, int count) {
  int address = editedAreaStart(area) + offset;
  for (int sent = 0; sent < count;) {
    int length = dataSetBytesFrom(address + sent, address + count);
    LinkResult result = sendMemoryData(address + sent, areaWorking[area] + offset + sent, length);
    if (result != linkDone) return result;
    sent += length;
  }
  return linkDone;
}

LinkResult fetchArea(EditedArea area) {
  uint8_t bytes[editedAreaLargest];
  bool arrived[editedAreaLargest] = {};
  int size = editedAreaSize(area);
  LinkResult result = readMemoryRange(editedAreaStart(area), size, bytes, arrived, nullptr);
  if (result != linkDone) return result;
  std::memcpy(areaWorking[area], bytes, size);
  areaFetched[area] = true;
  keepArea(area, theInstrument());
  return linkDone;
}

void keepArea(EditedArea area, const std::string& origin) {
  std::memcpy(areaKept[area], areaWorking[area], editedAreaLargest);
  areaKeptOrigin[area] = origin;
}

bool areaHasUnsavedChanges(EditedArea area) {
  return std::memcmp(areaKept[area], areaWorking[area], editedAreaSize(area)) != 0;
}

void resetEditedAreas() {
  std::memset(areaWorking, 0, sizeof areaWorking);
  std::memset(areaKept, 0, sizeof areaKept);
  for (bool& fetched : areaFetched) fetched = false;
  for (std::string& origin : areaKeptOrigin) origin = noKeptArea;
}
