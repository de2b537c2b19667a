/*
 * Lays library entries out as one memory dump and reports what became of the tones they play.
 * planLibraryExport works in passes that share toneSlotOf and slotTaken: tone entries are placed
 * first, then the tones that links carry along, and the other kinds last, because the references
 * in their bytes can be rewritten once the tone slots are settled. A refusal can come midway, so
 * after false the dump may be partly filled.
 */
#include "operations/library_export.h"

#include <cstring>
#include <map>

#include "voice/instrument_model.h"
#include "voice/record_maps.h"

namespace {

// Writes the bytes at the dump index of the address and marks exactly those as known. The caller
// must pass a run that stays inside the dump.
void putRecord(MemoryDump* dump, int address, const std::vector<uint8_t>& bytes) {
  int at = dumpIndexOf(address);
  std::memcpy(dump->bytes + at, bytes.data(), bytes.size());
  std::memset(dump->known + at, 1, bytes.size());
}

// The byte of a record that holds the number of the user tone player plays.
int toneNumberOffset(const LibraryRecord& record, const std::string& player) {
  switch (record.kind) {
    case libraryTimbre:
      // The number is the byte after the tone offset; the byte before it stays as the record had
      // it.
      return timbreToneOffset + 1;
    case libraryPatch:
      // Any player but "upper" is taken as the lower one.
      return (player == "upper" ? patchUpperToneOffset : patchLowerToneOffset) + 1;
    case libraryRhythmSetup: {
      const MemoryArea& keys = modelArea(rhythmSetupMemoryArea);
      for (int key = 0; key < keys.recordCount; ++key) {
        char label[recordLabelSize];
        recordLabel(keys, key, label);
        // The setup is one run of key records, so index times size finds the key: with 4-byte
        // records key 3 starts at 12.
        if (player == label) return key * keys.recordSize + rhythmToneOffset;
      }
      return -1;
    }
    default:
      return -1;
  }
}

int firstFreeSlot(const bool* taken) {
  for (int slot = 0; slot < slotsPerGroup; ++slot)
    if (!taken[slot]) return slot;
  return -1;
}

// The slot of a tone found as "Tone i23" in a whole memory, or -1.
int tonePositionSlot(const std::string& position) {
  const std::string prefix = "Tone ";
  // The comparison heeds case, so "tone 3", as readFileRecords numbers tones without a memory
  // slot, gives -1 here, and so does an empty position.
  if (position.compare(0, prefix.size(), prefix) != 0) return -1;
  return slotNumberOf(SlotGroup{'i', bankAndNumber}, position.c_str() + prefix.size());
}

std::string playerText(const LibraryRecord& record, const std::string& player) {
  std::string who = record.name.empty() ? libraryKinds[record.kind].word : record.name;
  if (player.empty()) return who;
  return who + (record.kind == libraryRhythmSetup ? " key " + player : " (" + player + ")");
}

}  // namespace

bool planLibraryExport(const std::vector<ExportedEntry>& entries, MemoryDump* dump, std::vector<std::string>* said,
                       std::string* refusal) {
  clearDump(dump);
  said->clear();
  const MemoryArea& tones = modelArea(toneMemoryArea);
  int nextRecord[libraryKindCount] = {};  // the next slot of each kind but the tone
  std::map<int64_t, int> toneSlotOf;  // a tone entry's slot in the dump
  bool slotTaken[slotsPerGroup] = {};
  // Tones first into the slot they had where they were found, when it is
  // free, then the rest into the first free slots.
  std::vector<const ExportedEntry*> unplaced;
  // Marks the slot, remembers it under the tone's id and writes the bytes, so that the three stay
  // in step. The slot must be free and in range.
  auto place = [&](const ExportedTone& tone, int slot) {
    slotTaken[slot] = true;
    toneSlotOf[tone.id] = slot;
    putRecord(dump, recordAddress(tones, slot), tone.bytes);
  };
  for (const ExportedEntry& entry : entries) {
    if (entry.record.kind != libraryTone || toneSlotOf.count(entry.id)) continue;
    int slot = tonePositionSlot(entry.record.position);
    // A tone whose slot is gone waits until the other entries have been seen, so it cannot take a
    // slot one of them was found in. With A and B from slot 5 and C from slot 0, A gets 5, C gets
    // 0 and B then gets 1.
    if (slot >= 0 && !slotTaken[slot]) place({entry.id, entry.record.name, entry.record.bytes}, slot);
    else unplaced.push_back(&entry);
  }
  for (const ExportedEntry* entry : unplaced) {
    int slot = firstFreeSlot(slotTaken);
    if (slot < 0) {
      *refusal = "more tones than the tone memory's " + std::to_string(tones.recordCount) + " slots";
      return false;
    }
    place({entry->id, entry->record.name, entry->record.bytes}, slot);
  }
  // The tones the others play: their own slot when free, else the first free one.
  for (const ExportedEntry& entry : entries) {
    for (const ExportedLink& link : entry.links) {
      // A tone already placed, as an entry or for an earlier player, is shared and not carried
      // twice.
      if (!link.known || toneSlotOf.count(link.tone.id)) continue;
      int slot = slotTaken[link.slot] ? firstFreeSlot(slotTaken) : link.slot;
      if (slot < 0) {
        *refusal = "the tones the entries play do not fit into the tone memory's " +
                   std::to_string(tones.recordCount) + " slots";
        return false;
      }
      place(link.tone, slot);
    }
  }
  for (const ExportedEntry& entry : entries) {
    LibraryKind kind = entry.record.kind;
    if (kind == libraryTone) continue;
    const MemoryArea& area = modelArea(libraryKinds[kind].area);
    // These two kinds fill their area with a single record, so a second is refused whatever
    // recordCount says.
    bool wholeArea = kind == libraryRhythmSetup || kind == librarySystem;
    int limit = wholeArea ? 1 : area.recordCount;
    if (nextRecord[kind] >= limit) {
      *refusal = wholeArea ? std::string("more than one ") + libraryKinds[kind].word
                           : std::string("more ") + libraryKinds[kind].plural + " than the memory's " +
                                 std::to_string(limit) + " slots";
      return false;
    }
    // A copy: the reference is rewritten in the dump while the entry keeps its own.
    std::vector<uint8_t> bytes = entry.record.bytes;
    for (const ExportedLink& link : entry.links) {
      std::string plays = playerText(entry.record, link.player) + " plays " + userToneLabel(link.slot);
      if (!link.known) {
        said->push_back(plays + " (unknown): left as it is");
        continue;
      }
      // The pass above placed the tone of every known link, so the id is found; for a missing one
      // operator[] would insert slot 0.
      int slot = toneSlotOf[link.tone.id], offset = toneNumberOffset(entry.record, link.player);
      if (offset >= 0 && offset < static_cast<int>(bytes.size())) bytes[offset] = static_cast<uint8_t>(slot);
      said->push_back(plays + " '" + link.tone.name + "': carried to " + userToneLabel(slot) +
                      (slot == link.slot ? "" : ", the reference rewritten"));
    }
    int record = nextRecord[kind]++;
    putRecord(dump, wholeArea ? area.start : recordAddress(area, record), bytes);
  }
  return true;
}
