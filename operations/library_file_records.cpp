/*
 * Turns a file or a memory dump into library records. readFileRecords picks out a voice file by
 * its name ending; other files are read into a dump, which dumpRecords walks kind by kind, and the
 * same bytes are read again as a tone bank when the dump yields no tones. All these routes build
 * their records with makeRecord.
 */
#include "operations/library_file_records.h"

#include <memory>

#include "operations/bank_files.h"
#include "operations/memory_dump.h"
#include "operations/sysex_file.h"
#include "platform/dos_files.h"
#include "voice/record_name.h"
#include "voice/voice_image.h"

namespace {

// The place in dumpAreas of an area.
int dumpPlace(MemoryAreaId area) {
  for (int place = 0; place < dumpAreaCount; ++place)
    if (dumpAreas[place].area == area) return place;
  // On -1 dumpRecords skips the kind, as the dump has no such area.
  return -1;
}

std::string recordName(LibraryKind kind, const uint8_t* bytes) {
  const LibraryKindRow& row = libraryKinds[kind];
  if (row.nameLength > 0) return shownName(bytes + row.nameOffset, row.nameLength);
  return "";
}

LibraryRecord makeRecord(LibraryKind kind, const uint8_t* bytes, int count, std::string position) {
  LibraryRecord record{currentModel().shownName, kind, recordName(kind, bytes), std::vector<uint8_t>(bytes, bytes + count),
                       std::move(position)};
  if (kind == libraryTimbre) {
    // A timbre has no name of its own: it goes by the tone it plays.
    const InstrumentModel& model = currentModel();
    char label[recordLabelSize] = "?";
    // The first byte picks the tone group, the second the tone in it, masked to 0..63, so that 69
    // gives 5. The test keeps the index inside toneGroups; a group the model lacks leaves the
    // label at "?".
    if (bytes[0] < model.toneGroupCount) slotName(model.toneGroups[bytes[0]], bytes[1] & 63, label);
    record.name = label;
  }
  return record;
}

// Here first is an index into the dump, as dumpIndexOf gives it, not an instrument address. One
// unknown byte is enough for false.
bool wholeRun(const MemoryDump& dump, int first, int count) {
  for (int i = 0; i < count; ++i)
    if (!dump.known[first + i]) return false;
  return true;
}

// A voice file: the 256-byte image, its tone between the header and the checksum.
FileRecordsRead readVoiceFileTone(const char* name, std::vector<LibraryRecord>* records, std::string* problem) {
  std::vector<uint8_t> bytes;
  if (!dosReadFile(name, voiceImageSize, &bytes, problem)) return fileRecordsUnreadable;
  if (bytes.size() != voiceImageSize) {
    *problem = "not a voice file";
    return fileRecordsNone;
  }
  // The position stays empty because a voice file names no slot; planLibraryExport then finds the
  // tone a free one.
  records->push_back(makeRecord(libraryTone, bytes.data() + commonBlockOffset, toneDataSize, ""));
  return fileRecordsRead;
}

}  // namespace

void dumpRecords(const MemoryDump& dump, std::vector<LibraryRecord>* records) {
  for (int kind = 0; kind < libraryKindCount; ++kind) {
    const LibraryKindRow& row = libraryKinds[kind];
    int place = dumpPlace(row.area);
    if (place < 0) continue;
    const MemoryArea& area = dumpMemoryArea(place);
    int first = dumpIndexOf(area.start);
    // The rhythm setup and the system are one record each, the keys together.
    if (kind == libraryRhythmSetup || kind == librarySystem) {
      int size = dumpAreaSize(place);
      // All or nothing: a rhythm setup that lacks one byte of one key gives no record.
      if (wholeRun(dump, first, size))
        records->push_back(makeRecord(static_cast<LibraryKind>(kind), dump.bytes + first, size, dumpAreas[place].one));
      continue;
    }
    for (int record = 0; record < area.recordCount; ++record) {
      int at = dumpIndexOf(recordAddress(area, record));
      // The test covers recordSize and not the stride, so unknown spare bytes behind a tone do not
      // rule it out.
      if (!wholeRun(dump, at, area.recordSize)) continue;
      char label[recordLabelSize];
      recordLabel(area, record, label);
      records->push_back(makeRecord(static_cast<LibraryKind>(kind), dump.bytes + at, area.recordSize,
                                    std::string(dumpAreas[place].prefix) + " " + label));
    }
  }
}

FileRecordsRead readFileRecords(const char* name, std::vector<LibraryRecord>* records, std::string* problem) {
  records->clear();
  // The name ending alone decides; such a file is not tried as MIDI data when its size is wrong.
  if (dosNameEndsWith(name, ".p01")) return readVoiceFileTone(name, records, problem);
  std::vector<uint8_t> bytes;
  switch (readSysExFile(name, bankFileLimit, &bytes, problem)) {
    case sysExFileUnreadable:
      return fileRecordsUnreadable;
    case sysExFileTooBig:
      *problem = "over 4 MB";
      return fileRecordsTooBig;
    case sysExFileRead:
      break;
  }
  auto dump = std::make_unique<MemoryDump>();  // 80 KB: not on the stack
  DumpReadCounts dumpCounts;
  readDumpBytes(bytes.data(), bytes.size(), dump.get(), &dumpCounts);
  dumpRecords(*dump, records);
  bool tonesFromMemory = false;
  for (const LibraryRecord& record : *records) tonesFromMemory |= record.kind == libraryTone;
  // The bank reader is the fallback. Tones found in the tone memory have real slots, so they are
  // not also listed under running numbers. Patches and other records already collected stay.
  if (!tonesFromMemory) {
    // Tones sent to the temporary area, one after another: by their order in the file.
    auto bank = std::make_unique<ToneBank>();
    BankReadCounts bankCounts;
    readBankBytes(bytes.data(), bytes.size(), bank.get(), &bankCounts);
    // The count n runs over filled slots and is not the slot number: with slots 0 and 2 filled the
    // positions are "tone 1" and "tone 2".
    for (int slot = 0, n = 0; slot < toneSlotCount; ++slot)
      if (bank->filled[slot])
        records->push_back(makeRecord(libraryTone, bank->slot[slot], toneDataSize, "tone " + std::to_string(++n)));
  }
  if (records->empty()) {
    *problem = std::string("no ") + currentModel().shownName + " data in it";
    return fileRecordsNone;
  }
  return fileRecordsRead;
}
