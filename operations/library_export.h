#pragma once
// Entries of the library as one dump: tones into the slot they were found
// in when it is free, else the first free one; patches and timbres into their
// memory's slots from the first; the rhythm setup and the system into their
// areas; and the user tones a patch, timbre or rhythm key plays carried
// along: each into its own slot when that is free, else into the first free
// one, the player's reference rewritten to it.
#include <cstdint>
#include <string>
#include <vector>

#include "operations/memory_dump.h"
#include "voice/library_records.h"

struct ExportedTone {
  int64_t id;  // the tone's entry
  std::string name;
  std::vector<uint8_t> bytes;
};
struct ExportedLink {
  std::string player;  // as userToneReferences() names it
  int slot;            // the slot the record plays, 0..63
  bool known;          // whether the tone of that slot is known
  ExportedTone tone;
};
struct ExportedEntry {
  int64_t id;
  LibraryRecord record;  // its position that of its first source
  std::vector<ExportedLink> links;  // of one source
};

// Fills dump (cleared first) and says in *said what was carried, rewritten
// or left unknown ("Fantasia plays i23 'Warm Pad': carried to i12"). False
// with *refusal when the entries do not fit ("65 tones: the tone memory has
// 64 slots").
bool planLibraryExport(const std::vector<ExportedEntry>& entries, MemoryDump* dump, std::vector<std::string>* said,
                       std::string* refusal);
