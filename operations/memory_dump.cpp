#include "operations/memory_dump.h"

#include <cstring>

#include "voice/roland_messages.h"

namespace {

enum { longestFileMessage = rolandHeaderLength + dumpSize + rolandTrailerLength };

void takeMessage(const uint8_t* m, int length, MemoryDump* dump, DumpReadCounts* counts) {
  RolandMessage message;
  RolandRefusal refusal = parseRolandMessage(m, length, &message);
  if (refusal == refusedChecksum) {
    ++counts->skipped[dumpSkippedChecksum];
    return;
  }
  if (refusal != rolandAccepted || message.command != dt1Command) {
    ++counts->skipped[dumpSkippedOtherMessage];
    return;
  }
  bool landed = false;
  for (int i = 0; i < message.dataLength; ++i) {
    int index = dumpIndexOf(message.address + i);
    if (index < 0) continue;
    dump->bytes[index] = message.data[i];
    dump->known[index] = true;
    landed = true;
  }
  if (landed) ++counts->dataSets;
  else ++counts->skipped[dumpSkippedOtherArea];
}

}  // namespace

int knownAreaBytes(const MemoryDump& dump, int place) {
  int count = 0;
  for (int i = 0; i < dumpAreaSize(place); ++i) count += dump.known[dumpAreaOffset(place) + i];
  return count;
}

int dumpPlaceOf(int address) {
  for (int place = 0; place < dumpAreaCount; ++place) {
    const MemoryArea& area = memoryAreas[dumpAreas[place].area];
    if (address >= area.start && address < areaEnd(area)) return place;
  }
  return -1;
}

int dumpIndexOf(int address) {
  int place = dumpPlaceOf(address);
  return place < 0 ? -1 : dumpAreaOffset(place) + address - memoryAreas[dumpAreas[place].area].start;
}

void clearDump(MemoryDump* dump) { std::memset(dump, 0, sizeof *dump); }

std::vector<DumpPacket> dumpPackets(const MemoryDump& dump) {
  std::vector<DumpPacket> packets;
  for (int place = 0; place < dumpAreaCount; ++place) {
    int start = memoryAreas[dumpAreas[place].area].start, size = dumpAreaSize(place);
    const bool* known = dump.known + dumpAreaOffset(place);
    for (int i = 0; i < size;) {
      if (!known[i]) {
        ++i;
        continue;
      }
      int runEnd = i;
      while (runEnd < size && known[runEnd]) ++runEnd;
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
  // The message being gathered; one longer than a whole dump carries nothing more for us.
  static uint8_t message[longestFileMessage];
  int held = 0;
  bool inMessage = false, tooLong = false;
  for (std::size_t i = 0; i < length; ++i) {
    uint8_t byte = bytes[i];
    if (byte >= firstRealTime) continue;  // may stand anywhere, even inside a message
    if (byte == sysExStart) {
      if (inMessage) ++counts->skipped[dumpSkippedOtherMessage];  // cut off by the next one
      inMessage = true;
      tooLong = false;
      held = 0;
    } else if (!inMessage) {
      continue;  // junk, other messages between data sets
    } else if (byte >= 0x80 && byte != sysExEnd) {
      ++counts->skipped[dumpSkippedOtherMessage];  // a status byte cuts the message off
      inMessage = false;
      continue;
    }
    if (held < longestFileMessage) message[held++] = byte;
    else tooLong = true;
    if (byte == sysExEnd) {
      inMessage = false;
      if (tooLong) ++counts->skipped[dumpSkippedOtherMessage];
      else takeMessage(message, held, dump, counts);
    }
  }
  if (inMessage) ++counts->skipped[dumpSkippedOtherMessage];  // the file ends inside one
  int known = 0;
  for (bool k : dump->known) known += k;
  return known;
}

void writeDumpBytes(const MemoryDump& dump, uint8_t deviceId, std::vector<uint8_t>* out) {
  out->clear();
  uint8_t dataSet[rolandDataSetLongest];
  for (const DumpPacket& packet : dumpPackets(dump)) {
    int length = buildRolandDataSet(dataSet, deviceId, packet.address, dump.bytes + dumpIndexOf(packet.address), packet.count);
    out->insert(out->end(), dataSet, dataSet + length);
  }
}
