#include "voice/memory_areas.h"

#include "voice/instrument_model.h"

namespace {

const char* const noteNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

char* putText(char* at, const char* text) {
  while (*text) *at++ = *text++;
  return at;
}

}  // namespace

const MemoryArea* areaAt(int address, int* record, int* offset) {
  const InstrumentModel& model = currentModel();
  for (int id = 0; id < model.areaCount; ++id) {
    const MemoryArea& area = model.areas[id];
    if (address < area.start || address >= areaEnd(area)) continue;
    if (record) *record = (address - area.start) / area.recordStride;
    if (offset) *offset = (address - area.start) % area.recordStride;
    return &area;
  }
  return nullptr;
}

void recordLabel(const MemoryArea& area, int record, char* label) {
  char* at = label;
  switch (area.labels) {
    case unlabelled:
      break;
    case partLabels:
      at = putText(at, "Part ");
      *at++ = record < 8 ? static_cast<char>('1' + record) : 'R';
      break;
    case keyLabels: {
      int note = firstKeyNote + record;
      at = putText(at, noteNames[note % 12]);
      *at++ = static_cast<char>('0' + note / 12 - 1);
      break;
    }
    case bankLabels:
      *at++ = area.bankLetters[record / 64];
      *at++ = static_cast<char>('1' + record / 8 % 8);
      *at++ = static_cast<char>('1' + record % 8);
      break;
  }
  *at = '\0';
}

int dataSetBytesFrom(int address, int end) {
  int toBoundary = dataSetMostBytes - address % dataSetMostBytes;
  return end - address < toBoundary ? end - address : toBoundary;
}
