/*
 * Moves dumps between disk and memory and words what they hold. Loading reads the file, converts
 * its bytes for the current model, then lands them in the dump; saving builds the whole file in
 * memory before replacing the one on disk. The texts are put together from the counts that reading
 * and dumpHolding produce.
 */
#include "operations/memory_dump_file.h"

#include <vector>

#include "operations/file_data_sets.h"
#include "operations/model_files.h"
#include "operations/sysex_file.h"
#include "platform/dos_files.h"
#include "voice/instrument_model.h"

namespace {

// Indexed by DumpSkip, so the rows must keep that enum's order; each has the wording for one, then
// for several.
const char* const skipWords[dumpSkipCount][2] = {
    {"with a bad checksum", "with a bad checksum"},
    {"for another area", "for other areas"},
    {"other message", "other messages"},
};

}  // namespace

bool loadDumpFile(const char* name, MemoryDump* dump, DumpReadCounts* counts, std::string* problem,
                  std::vector<std::string>* converted) {
  // Cleared before the file is opened, so the early returns leave an empty dump; counts is not
  // filled on those paths.
  clearDump(dump);
  std::vector<uint8_t> bytes;
  switch (readSysExFile(name, dumpFileLimit, &bytes, problem)) {
    case sysExFileRead: break;
    case sysExFileTooBig: *problem = "over 4 MB, not a dump file"; return false;
    case sysExFileUnreadable: return false;
  }
  // Must come before readDumpBytes, which places bytes by the current model's addresses.
  std::vector<std::string> report = carryToModel(&bytes, modelName());
  if (converted) *converted = report;
  if (readDumpBytes(bytes.data(), bytes.size(), dump, counts) == 0) {
    std::string skipped = dumpSkippedText(*counts);
    *problem = "no " + std::string(modelName()) + " memory in it" + (skipped.empty() ? "" : ", " + skipped);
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
  const DumpArea shown = dumpAreaWords(place);
  const MemoryArea& area = modelArea(shown.area);
  DumpHolding holding = dumpHolding(dump);
  int known = holding.bytes[place], whole = holding.whole[place];
  int inPart = static_cast<int>(holding.inPart.records[place].size());
  if (known == 0) return "";
  // A single-record area is measured in bytes, since a count of whole records could only say 0 or
  // 1.
  if (area.recordCount == 1) {
    if (known == dumpAreaSize(place)) return shown.one;
    return groupedNumber(known) + " of " + groupedNumber(dumpAreaSize(place)) + " bytes of " + shown.one;
  }
  std::string partText = inPart == 0 ? "" : ", " + std::to_string(inPart) + " in part";
  if (!shown.several) {  // the rhythm setup: keys
    if (whole == area.recordCount) return shown.one;
    return std::to_string(whole) + " of " + std::to_string(area.recordCount) + " keys of " + shown.one + partText;
  }
  // With 3 whole and 1 partial patch the text is "3 patches, 1 in part"; with none whole it is "1
  // patch in part".
  if (whole == 0) return std::to_string(inPart) + " " + (inPart == 1 ? shown.one : shown.several) + " in part";
  return std::to_string(whole) + " " + (whole == 1 ? shown.one : shown.several) + partText;
}

std::string groupedNumber(int number) {
  std::string digits = std::to_string(number), grouped;
  std::size_t first = digits[0] == '-' ? 1 : 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three left: 1234 gets one at i = 1.
    // Starting after first keeps -123456 from becoming "-,123,456".
    if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}
