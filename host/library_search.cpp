/*
 * Runs the library's search and export commands and turns their outcome into exit statuses. Both
 * go through searchLibrary, which checks the kind, opens the store, fills the entries and sets the
 * status, so they share the same refusals and the same count on standard error. A search then
 * prints the entries with their sources and tone links. An export turns them into ExportedEntry
 * records, plans one MemoryDump from them, encodes it and replaces the file, so a refused plan
 * leaves the file untouched.
 */
#include <cstdio>
#include <memory>

#include "host/library_commands.h"
#include "operations/library_export.h"
#include "platform/dos_files.h"
#include "platform/library_store.h"
#include "voice/library_records.h"

namespace {

// A search that finds nothing and an export that fails after its search both give 1; 2 is kept for
// an unknown kind or a library that cannot be opened.
constexpr int foundStatus = 0, nothingFoundStatus = 1, badSearchStatus = 2;
constexpr uint8_t exportDeviceId = 0x10;  // unit 17, the instrument's own default

std::string baseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string sourceText(const LibrarySource& source) {
  return source.position.empty() ? source.path : source.position + " in " + source.path;
}

// "Fantasia plays i23 'Warm Pad' from D5__ORIG.MID", "Fantasia plays i23 (unknown)".
std::string linkText(const LibraryEntry& entry, const LibraryToneLink& link) {
  // An entry without a name goes by its kind: a nameless rhythm setup with player 36 gives "rhythm
  // setup key 36 plays i23 (unknown)".
  std::string player = entry.name.empty() ? entry.kind : entry.name;
  if (!link.player.empty() && entry.kind == "rhythm setup") player += " key " + link.player;
  else if (!link.player.empty()) player += " (" + link.player + ")";
  if (!link.known) return player + " plays " + link.slot + " (unknown)";
  return player + " plays " + link.slot + " '" + link.toneName + "' from " + baseName(link.path);
}

// The entries a search finds, with their details; false once why not has
// been said (*status the exit status).
bool searchLibrary(const std::string& libraryPath, const LibrarySearchOptions& options, std::vector<LibraryEntry>* entries,
                   int* status) {
  *status = badSearchStatus;
  // An empty kind passes unchecked; only a word that was given must be one of libraryKinds.
  if (!options.kind.empty() && libraryKindNamed(options.kind) < 0) {
    std::string kinds;
    for (const LibraryKindRow& row : libraryKinds) kinds += std::string(kinds.empty() ? "" : ", ") + row.word;
    std::fprintf(stderr, "tessaline: --kind takes %s, not '%s'\n", kinds.c_str(), options.kind.c_str());
    return false;
  }
  std::unique_ptr<LibraryStore> store = openLibraryOrSay(libraryPath, true);
  if (!store) return false;
  std::string problem;
  LibraryQuery query{options.text, options.kind, options.model, options.favouritesOnly};
  *entries = store->search(query, true, &problem);
  *status = nothingFoundStatus;
  // The status has already dropped from 2 to 1 here, so a search that breaks down gives the same
  // status as one that finds nothing.
  if (!problem.empty()) {
    std::fprintf(stderr, "tessaline: the library cannot be searched: %s\n", problem.c_str());
    return false;
  }
  // Said for 0 entries too, and on standard error, which keeps standard output for the result
  // lines. The false returned for 0 then stops the caller with status 1.
  std::fprintf(stderr, "tessaline: %zu %s found\n", entries->size(), entries->size() == 1 ? "entry" : "entries");
  return !entries->empty();
}

// An entry as the export takes it: its record and the tone links of its first source.
ExportedEntry exportedEntry(const LibraryEntry& entry) {
  // The cast needs a kind that libraryKindNamed knows, as an unknown one gives a negative number;
  // runLibraryExport leaves those entries out before it calls this.
  ExportedEntry exported{entry.id, {entry.model, static_cast<LibraryKind>(libraryKindNamed(entry.kind)), entry.name,
                                    entry.bytes, entry.sources.empty() ? "" : entry.sources.front().position}, {}};
  const SlotGroup userTones = {'i', bankAndNumber};
  for (const LibraryToneLink& link : entry.links) {
    // The path and position of the first link pick the set to keep, so links from another file or
    // position are not mixed in. front() is reached only when there is at least one link.
    if (link.path != entry.links.front().path || link.position != entry.links.front().position) continue;
    exported.links.push_back({link.player, slotNumberOf(userTones, link.slot.c_str()), link.known,
                              {link.toneId, link.toneName, link.toneBytes}});
  }
  return exported;
}

}  // namespace

int runLibrarySearch(const std::string& libraryPath, const LibrarySearchOptions& options) {
  std::vector<LibraryEntry> entries;
  // Needs no first value: searchLibrary sets it before its first return.
  int status;
  if (!searchLibrary(libraryPath, options, &entries, &status)) return status;
  for (const LibraryEntry& entry : entries) {
    std::printf("%s%s  %s  %s\n", entry.favourite ? "* " : "", entry.name.empty() ? "(no name)" : entry.name.c_str(),
                entry.kind.c_str(), entry.model.c_str());
    for (const LibrarySource& source : entry.sources) {
      bool otherName = source.name != entry.name;
      // The joined text is a temporary that lives until printf has returned, so its c_str() can be
      // passed straight in.
      std::printf("  from %s%s\n", sourceText(source).c_str(), otherName ? (" as '" + source.name + "'").c_str() : "");
    }
    for (const LibraryToneLink& link : entry.links) std::printf("  %s\n", linkText(entry, link).c_str());
  }
  return foundStatus;
}

int runLibraryExport(const std::string& libraryPath, const LibrarySearchOptions& options, const std::string& file) {
  std::vector<LibraryEntry> entries;
  int status;
  if (!searchLibrary(libraryPath, options, &entries, &status)) return status;
  std::vector<ExportedEntry> exported;
  // Entries of an unknown kind are dropped without a word, so the count printed at the end can be
  // lower than the one searchLibrary gave.
  for (const LibraryEntry& entry : entries)
    if (libraryKindNamed(entry.kind) >= 0) exported.push_back(exportedEntry(entry));
  auto dump = std::make_unique<MemoryDump>();
  // Held back until the file is written, so a failed write prints none of these lines.
  std::vector<std::string> said;
  std::string refusal;
  if (!planLibraryExport(exported, dump.get(), &said, &refusal)) {
    std::fprintf(stderr, "tessaline: not exported: %s\n", refusal.c_str());
    return nothingFoundStatus;
  }
  std::vector<uint8_t> bytes;
  writeDumpBytes(*dump, exportDeviceId, &bytes);
  std::string reason;
  if (!dosReplaceOrdinaryFile(file.c_str(), bytes.data(), bytes.size(), &reason)) {
    std::fprintf(stderr, "tessaline: %s not written: %s\n", file.c_str(), reason.c_str());
    return nothingFoundStatus;
  }
  for (const std::string& line : said) std::printf("%s\n", line.c_str());
  std::printf("Exported %zu %s to %s\n", exported.size(), exported.size() == 1 ? "entry" : "entries", file.c_str());
  return foundStatus;
}
