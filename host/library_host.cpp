/*
 * Serves the library screen from one library store kept in a static state. Installing sets the
 * path and hands the screen a table of functions; the store is opened only when the screen calls
 * for it, and the other functions work on that open store. Until then they return nothing or false
 * and leave the caller's problem text alone.
 */
#include "host/library_host.h"

#include <memory>

#include "operations/library_screen.h"
#include "platform/library_store.h"

namespace {

struct LibraryHostState {
  std::string path;
  std::unique_ptr<LibraryStore> store;
} state;

// A library that is not there yet is not made by looking at it: it is opened
// for reading first, then for writing so a favourite can be kept (a
// read-only one still serves the screen).
bool openLibrary(std::string* problem) {
  if (state.path.empty()) {
    *problem = "No library: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  LibraryOpening opening;
  std::unique_ptr<LibraryStore> reading = LibraryStore::open(state.path, &opening, problem, true);
  if (!reading) return false;
  std::string writeProblem;
  // Failing to open for writing is not reported: the reading store takes over, and writeProblem is
  // dropped.
  state.store = LibraryStore::open(state.path, &opening, &writeProblem, false);
  if (!state.store) state.store = std::move(reading);
  return true;
}

// Without a slash find_last_of gives npos, and npos + 1 is 0, so the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::vector<LibraryRow> pageRows(const LibraryRowQuery& query, std::string* problem) {
  std::vector<LibraryRow> rows;
  if (!state.store) return rows;
  LibraryQuery asked{query.text, query.kind, query.model, query.favouritesOnly, query.limit, query.offset};
  for (const LibraryEntry& entry : state.store->search(asked, true, problem)) {
    std::string from;
    if (!entry.sources.empty()) {
      // Names the first source and counts the others: an entry with three sources shows the first
      // one's file name and position, then "+2".
      from = fileName(entry.sources.front().path) + " " + entry.sources.front().position;
      if (entry.sources.size() > 1) from += " +" + std::to_string(entry.sources.size() - 1);
    }
    rows.push_back({entry.id, entry.name, entry.kind, entry.model, from, entry.tags, entry.favourite, entry.bytes});
  }
  return rows;
}

bool markFavourite(int64_t id, bool favourite, std::string* problem) {
  return state.store && state.store->setFavourite(id, favourite, problem);
}

std::vector<std::string> entrySources(int64_t id) {
  std::vector<std::string> lines;
  if (!state.store) return lines;
  std::string problem;
  for (const LibrarySource& source : state.store->sources(id, &problem))
    lines.push_back("'" + source.name + "'  " + source.position + "  " + source.path);
  // The caller gets no separate problem text, so a failed read becomes the last line shown.
  if (!problem.empty()) lines.push_back("The library cannot be read: " + problem);
  return lines;
}

const LibraryHost libraryHost = {openLibrary, pageRows, markFavourite, entrySources};

}  // namespace

void installLibraryHost(const std::string& libraryPath) {
  // Replacing the state also closes a store left open from an earlier path.
  state = LibraryHostState{libraryPath, nullptr};
  libraryScreenState.host = &libraryHost;
}
