#include "tests/support/instrument_dump.h"

#include <cstring>

#include "tests/support/roland_data_set.h"

namespace {

// The areas of a backup, in its order, with their start and size: written out
// here rather than taken from the program's table of them.
struct Area {
  int start, size;
};
constexpr Area backupAreas[] = {
    {0x10 << 14, 50}, {0x05 << 14, 128 * 8}, {0x07 << 14, 128 * 38}, {0x08 << 14, 64 * 256},
    {0x09 << 14, 85 * 4}, {0x0A << 14, 16384}, {0x0B << 14, 2432}, {0x0C << 14, 502},
};

}  // namespace

void dumpOfInstrument(const SimulatedInstrument& d10, MemoryDump* dump) {
  clearDump(dump);
  for (const Area& area : backupAreas)
    for (int i = 0; i < area.size; ++i)
      if (const uint8_t* byte = d10.memory(area.start + i)) {
        int index = dumpIndexOf(area.start + i);
        dump->bytes[index] = *byte;
        dump->known[index] = true;
      }
}

Bytes backupBytesOf(const SimulatedInstrument& d10, uint8_t device) {
  Bytes file;
  for (const Area& area : backupAreas) {
    if (!d10.memory(area.start)) continue;
    for (int at = 0; at < area.size; at += 256) {
      int count = area.size - at < 256 ? area.size - at : 256;
      Bytes data(d10.memory(area.start + at), d10.memory(area.start + at) + count);
      Bytes set = rolandDataSet(device, area.start + at, data);
      file.insert(file.end(), set.begin(), set.end());
    }
  }
  return file;
}
