#include "operations/memory_dump_file.h"

#include <vector>

#include "operations/file_data_sets.h"
#include "operations/sysex_file.h"
#include "platform/dos_files.h"

namespace {

const char* const skipWords[dumpSkipCount][2] = {
    {"with a bad checksum", "with a bad checksum"},
    {"for another area", "for other areas"},
    {"other message", "other messages"},
};

// Records of an area whose bytes are all known.
int wholeRecords(const MemoryDump& dump, int place) {
  const MemoryArea& area = memoryAreas[dumpAreas[place].area];
  int whole = 0;
  for (int record = 0; record < area.recordCount; ++record) {
    bool all = true;
    for (int i = 0; i < area.recordSize && all; ++i) all = dump.known[dumpIndexOf(recordAddress(area, record) + i)];
    whole += all;
  }
  return whole;
}

}  // namespace

bool loadDumpFile(const char* name, MemoryDump* dump, DumpReadCounts* counts, std::string* problem) {
  clearDump(dump);
  std::vector<uint8_t> bytes;
  switch (readSysExFile(name, dumpFileLimit, &bytes, problem)) {
    case sysExFileRead: break;
    case sysExFileTooBig: *problem = "over 4 MB, not a dump file"; return false;
    case sysExFileUnreadable: return false;
  }
  if (readDumpBytes(bytes.data(), bytes.size(), dump, counts) == 0) {
    std::string skipped = dumpSkippedText(*counts);
    *problem = "no D-10 memory in it" + (skipped.empty() ? "" : ", " + skipped);
    return false;
  }
  return true;
}

bool saveDumpFile(const char* name, const MemoryDump& dump, uint8_t deviceId, std::string* reason) {
  std::vector<uint8_t> file;
  writeDumpBytes(dump, deviceId, &file);
  return dosReplaceOrdinaryFile(name, file.data(), file.size(), reason);
}

std::string dumpSkippedText(const DumpReadCounts& counts) { return skippedCountsText(counts.skipped, skipWords, dumpSkipCount); }

std::string areaHoldingText(const MemoryDump& dump, int place) {
  const DumpArea& shown = dumpAreas[place];
  const MemoryArea& area = memoryAreas[shown.area];
  int known = knownAreaBytes(dump, place);
  if (known == 0) return "";
  if (area.recordCount == 1) {
    if (known == dumpAreaSize(place)) return shown.one;
    return groupedNumber(known) + " of " + groupedNumber(dumpAreaSize(place)) + " bytes of " + shown.one;
  }
  int whole = wholeRecords(dump, place);
  if (!shown.several) {  // the rhythm setup: keys
    if (whole == area.recordCount) return shown.one;
    return std::to_string(whole) + " of " + std::to_string(area.recordCount) + " keys of " + shown.one;
  }
  return std::to_string(whole) + " " + (whole == 1 ? shown.one : shown.several);
}

std::string groupedNumber(int number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}
