#pragma once
// The instrument's memory as a backup holds it: the system, timbres,
// patches, tones, rhythm setup and the rhythm composer's areas, each byte
// with whether it is known. Read from any run of Roland data sets (our
// backups, a panel bulk dump, a factory dump of the D-5, D-10 or D-20, a bank
// of patches only) and written the way the instrument's own dumps are laid
// out, so any tool can replay it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "voice/instrument_model.h"
#include "voice/memory_areas.h"

// The areas of a dump, in the order a backup writes them, with their names in
// lists and reports: "Patch A12", "3 patches", "the rhythm setup".
struct DumpArea {
  MemoryAreaId area;
  const char* prefix;    // before a record's label, or alone for an unlabelled area
  const char* one;       // "patch", or for a whole area "the system"
  const char* several;   // "patches"; nullptr for a whole area
};
inline constexpr DumpArea dumpAreas[] = {
    {systemArea, "System", "the system", nullptr},
    {timbreMemoryArea, "Timbre", "timbre", "timbres"},
    {patchMemoryArea, "Patch", "patch", "patches"},
    {toneMemoryArea, "Tone", "tone", "tones"},
    {rhythmSetupMemoryArea, "Rhythm", "the rhythm setup", nullptr},
    {rhythmPatternArea, "Rhythm patterns", "the rhythm patterns", nullptr},
    {rhythmTrackArea, "Rhythm track", "the rhythm track", nullptr},
    {rhythmHeaderArea, "Rhythm header", "the rhythm patterns' header", nullptr},
};
enum { dumpAreaCount = sizeof dumpAreas / sizeof dumpAreas[0] };
// A place's names in the current model's words: an MT-32's timbre memory
// holds "timbres" where a D-10's tone memory holds "tones".
inline DumpArea dumpAreaWords(int place) {
  DumpArea area = dumpAreas[place];
  RecordWords InstrumentModel::*words = area.area == toneMemoryArea     ? &InstrumentModel::toneWords
                                        : area.area == timbreMemoryArea ? &InstrumentModel::timbreWords
                                                                        : nullptr;
  if (words) area.prefix = (currentModel().*words).title, area.one = (currentModel().*words).one, area.several = (currentModel().*words).several;
  return area;
}

// The memory area a place of a dump holds, of the model the editor runs on.
inline const MemoryArea& dumpMemoryArea(int place) { return modelArea(dumpAreas[place].area); }
// A model's dump: its areas' bytes one after another, in dumpAreas' order.
constexpr int dumpAreaSize(const InstrumentModel& model, int place) { return areaSize(model.areas[dumpAreas[place].area]); }
constexpr int dumpAreaOffset(const InstrumentModel& model, int place) {
  return place == 0 ? 0 : dumpAreaOffset(model, place - 1) + dumpAreaSize(model, place - 1);
}
// The same of the model the editor runs on.
inline int dumpAreaSize(int place) { return dumpAreaSize(currentModel(), place); }
inline int dumpAreaOffset(int place) { return dumpAreaOffset(currentModel(), place); }
// What a dump holds of any model: the D-10's 41,980 bytes.
constexpr int dumpSize = mostOfAnyModel([](const InstrumentModel& model) { return dumpAreaOffset(model, dumpAreaCount); });

struct MemoryDump {
  uint8_t bytes[dumpSize];
  bool known[dumpSize];
  bool operator==(const MemoryDump&) const = default;
};

// The area's first byte in a dump (bytes, known), by its place in dumpAreas.
inline const uint8_t* dumpAreaBytes(const MemoryDump& dump, int place) { return dump.bytes + dumpAreaOffset(place); }
// How many of the area's bytes the dump knows.
int knownAreaBytes(const MemoryDump& dump, int place);
// The place in dumpAreas of the area an address lies in, and the byte's index
// in a dump; -1 outside them (temporary areas, a D-5's own area).
int dumpPlaceOf(int address);
int dumpIndexOf(int address);

void clearDump(MemoryDump* dump);

// Records of each area, by number: those a restore or a comparison finds,
// those a file holds in part.
struct RecordList {
  std::vector<int> records[dumpAreaCount];
  bool empty() const;
  bool holds(int place, int record) const;
};

// How much of each area a dump holds: its bytes, its records held whole
// (every byte of the record, a tone slot's spare bytes aside) and those of
// which it holds some bytes only.
struct DumpHolding {
  int bytes[dumpAreaCount];
  int whole[dumpAreaCount];
  RecordList inPart;
};
DumpHolding dumpHolding(const MemoryDump& dump);

// A data set's worth of a dump: known bytes one after another, at most 256,
// never across a 256-byte boundary of the address space.
struct DumpPacket {
  int place;    // in dumpAreas
  int address;
  int count;
};
// The dump's packets in the order a backup writes them.
std::vector<DumpPacket> dumpPackets(const MemoryDump& dump);

// Why parts of a file were passed over.
enum DumpSkip {
  dumpSkippedChecksum,      // a data set whose checksum is wrong
  dumpSkippedOtherArea,     // a data set to the temporary areas, or to none the D-10 has
  dumpSkippedOtherMessage,  // other makers', other models', requests, cut-off messages
  dumpSkipCount
};
struct DumpReadCounts {
  int dataSets;  // taken
  int skipped[dumpSkipCount];
};

// Reads every data set of model 16h (any device ID) with a correct checksum
// into the dump, clearing it first; everything else is passed over and
// counted. Returns the number of bytes known.
int readDumpBytes(const uint8_t* bytes, std::size_t length, MemoryDump* dump, DumpReadCounts* counts);

// The dump as a file: its packets as data sets from deviceId.
void writeDumpBytes(const MemoryDump& dump, uint8_t deviceId, std::vector<uint8_t>* out);
