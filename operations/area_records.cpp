/*
 * Moves a page's working areas between the session, the instrument's memory and the bytes of a
 * .syx file. memorizePageRecord hands one record or a whole memory to storeRecords, areaPageFile
 * cuts the areas into data set messages, and takeAreaPageFile puts such messages together again.
 * Loading gathers the bytes in local buffers first, so the session changes only after every area
 * has proved complete.
 */
#include "operations/area_records.h"

#include <cctype>
#include <cstring>

#include "operations/record_store.h"
#include "voice/instrument_model.h"
#include "voice/memory_exchange.h"
#include "voice/roland_messages.h"
#include "voice/voice_session.h"

namespace {

int areaRange(EditedArea area, int* start) {
  *start = editedAreaStart(area);
  return editedAreaSize(area);
}

}  // namespace

int parseMemorySlot(const MemoryArea& memory, const char* text) { return recordNamed(memory, text); }

LinkResult memorizePageRecord(EditPage page, int part, int slot) {
  const PageRow& row = pageRows[page];
  const MemoryArea& memory = modelArea(row.storeArea);
  const uint8_t* record = voiceSession.areaWorking[row.areas[0]];
  // The working area holds the parts' records one stride apart, so part counts from 0 here.
  if (row.store == storePartInSlot) record += part * editedMemoryArea(row.areas[0]).recordStride;
  uint8_t held[storedBytesMost];
  if (row.store == storeWholeMemory) return storeRecords(row.storeArea, 0, memory.recordCount, record, held);
  return storeRecords(row.storeArea, slot, 1, record, held);
}

std::vector<uint8_t> areaPageFile(EditPage page) {
  std::vector<uint8_t> file;
  const EditedArea* areas = pageRows[page].areas;
  int count = pageRows[page].areaCount;
  for (int i = 0; i < count; ++i) {
    int start = 0, size = areaRange(areas[i], &start);
    for (int address = start; address < start + size;) {
      int bytes = dataSetBytesFrom(address, start + size);
      uint8_t message[rolandDataSetLongest];
      int length = buildRolandDataSet(message, d10DeviceId, address, voiceSession.areaWorking[areas[i]] + (address - start), bytes);
      file.insert(file.end(), message, message + length);
      address += bytes;
    }
  }
  return file;
}

bool takeAreaPageFile(EditPage page, const std::vector<uint8_t>& file, std::string* reason) {
  const EditedArea* areas = pageRows[page].areas;
  int count = pageRows[page].areaCount;
  uint8_t taken[2][editedAreaLargest];
  bool filled[2][editedAreaLargest] = {};
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = at;
    while (end < file.size() && file[end] != 0xF7) ++end;
    RolandMessage message;
    // A run that does not begin with F0, or has no closing F7, is passed over without being
    // parsed.
    if (end < file.size() && file[at] == 0xF0 &&
        parseRolandMessage(&file[at], int(end - at + 1), &message) == rolandAccepted && message.command == dt1Command) {
      for (int i = 0; i < count; ++i) {
        int start = 0, size = areaRange(areas[i], &start);
        for (int b = 0; b < message.dataLength; ++b) {
          // A message may begin before the area or run past its end, and the bytes outside are
          // dropped singly: with start 100 and size 20, ten bytes at address 95 fill offsets 0 to
          // 4. A later message overwrites an earlier one.
          int offset = message.address + b - start;
          if (offset < 0 || offset >= size) continue;
          taken[i][offset] = message.data[b];
          filled[i][offset] = true;
        }
      }
    }
    at = end + 1;
  }
  for (int i = 0; i < count; ++i)
    for (int b = 0; b < editedAreaSize(areas[i]); ++b)
      if (!filled[i][b]) {
        *reason = std::string("The file does not hold the whole ") + editedMemoryArea(areas[i]).name + " area";
        return false;
      }
  for (int i = 0; i < count; ++i) std::memcpy(voiceSession.areaWorking[areas[i]], taken[i], editedAreaSize(areas[i]));
  return true;
}
