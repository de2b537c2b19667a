/*
 * Turns a run of data sets into an image of the instrument's memory and back. Reading clears the
 * dump, then the walk through the file hands landByte one byte at a time, to be stored by address
 * and marked known. Holdings and packets are worked out from those marks. dumpIndexOf links
 * addresses to positions by the current model's layout, so a dump means something only under the
 * model it was read for.
 */
#include "operations/memory_dump.h"

#include <cstring>

#include "operations/file_data_sets.h"
#include "voice/instrument_model.h"
#include "voice/roland_messages.h"

namespace {

enum { longestFileMessage = rolandHeaderLength + dumpSize + rolandTrailerLength };

// How a dump counts what the walk through a file passed over (-1: not at all).
constexpr int dumpSkipOf[passedOverCount] = {
    -1,                       // stray bytes
    dumpSkippedOtherMessage,  // too long
    dumpSkippedChecksum,
    dumpSkippedOtherMessage,
    dumpSkippedOtherArea,
};

// Returns false, with the dump untouched, for an address in no dump area. An address sent twice
// keeps the later byte.
bool landByte(int address, uint8_t byte, void* reader) {
  int index = dumpIndexOf(address);
  if (index < 0) return false;
  MemoryDump* dump = static_cast<MemoryDump*>(reader);
  dump->bytes[index] = byte;
  dump->known[index] = true;
  return true;
}

}  // namespace

int knownAreaBytes(const MemoryDump& dump, int place) {
  int count = 0;
  for (int i = 0; i < dumpAreaSize(place); ++i) count += dump.known[dumpAreaOffset(place) + i];
  return count;
}

int dumpPlaceOf(int address) {
  for (int place = 0; place < dumpAreaCount; ++place) {
    const MemoryArea& area = dumpMemoryArea(place);
    if (address >= area.start && address < areaEnd(area)) return place;
  }
  return -1;
}

// Areas lie end to end in the dump whatever gaps their addresses have: 5 bytes past an area's
// start is index dumpAreaOffset + 5.
int dumpIndexOf(int address) {
  int place = dumpPlaceOf(address);
  return place < 0 ? -1 : dumpAreaOffset(place) + address - dumpMemoryArea(place).start;
}

bool RecordList::empty() const {
  for (const std::vector<int>& list : records)
    if (!list.empty()) return false;
  return true;
}

bool RecordList::holds(int place, int record) const {
  for (int r : records[place])
    if (r == record) return true;
  return false;
}

DumpHolding dumpHolding(const MemoryDump& dump) {
  DumpHolding holding = {};
  for (int place = 0; place < dumpAreaCount; ++place) {
    holding.bytes[place] = knownAreaBytes(dump, place);
    const MemoryArea& area = dumpMemoryArea(place);
    for (int record = 0; holding.bytes[place] > 0 && record < area.recordCount; ++record) {
      // Counted over recordSize from the record's own address, so bytes between records make none
      // whole or partial.
      int first = dumpIndexOf(recordAddress(area, record)), known = 0;
      for (int i = 0; i < area.recordSize; ++i) known += dump.known[first + i];
      if (known == area.recordSize) ++holding.whole[place];
      else if (known > 0) holding.inPart.records[place].push_back(record);
    }
  }
  return holding;
}

// Zeroes unknown bytes too, because MemoryDump's == compares them along with the marks.
void clearDump(MemoryDump* dump) { std::memset(dump, 0, sizeof *dump); }

std::vector<DumpPacket> dumpPackets(const MemoryDump& dump) {
  std::vector<DumpPacket> packets;
  for (int place = 0; place < dumpAreaCount; ++place) {
    int start = dumpMemoryArea(place).start, size = dumpAreaSize(place);
    const bool* known = dump.known + dumpAreaOffset(place);
    for (int i = 0; i < size;) {
      if (!known[i]) {
        ++i;
        continue;
      }
      int runEnd = i;
      while (runEnd < size && known[runEnd]) ++runEnd;
      // A known run may need several packets; i then moves on by count and the rest of the run is
      // found again. The count must be at least 1, or the loop would not end.
      int count = dataSetBytesFrom(start + i, start + runEnd);
      packets.push_back({place, start + i, count});
      i += count;
    }
  }
  return packets;
}

int readDumpBytes(const uint8_t* bytes, std::size_t length, MemoryDump* dump, DumpReadCounts* counts) {
  clearDump(dump);
  std::memset(counts, 0, sizeof *counts);
  int passed[passedOverCount];
  counts->dataSets = walkFileDataSets(bytes, length, longestFileMessage, landByte, dump, passed);
  // Several kinds can add to one count: messages too long and other messages both land in
  // dumpSkippedOtherMessage.
  for (int kind = 0; kind < passedOverCount; ++kind)
    if (dumpSkipOf[kind] >= 0) counts->skipped[dumpSkipOf[kind]] += passed[kind];
  int known = 0;
  for (bool k : dump->known) known += k;
  return known;
}

void writeDumpBytes(const MemoryDump& dump, uint8_t deviceId, std::vector<uint8_t>* out) {
  out->clear();
  uint8_t dataSet[rolandDataSetLongest];
  for (const DumpPacket& packet : dumpPackets(dump)) {
    // A packet stays within one area, so its bytes are contiguous in the dump and can be passed by
    // pointer.
    int length = buildRolandDataSet(dataSet, deviceId, packet.address, dump.bytes + dumpIndexOf(packet.address), packet.count);
    out->insert(out->end(), dataSet, dataSet + length);
  }
}
