/*
 * Imports files into the library and provides the path choice and the opening of the store, with
 * its messages, for library commands. An import finds the files under the given paths, skips those
 * the store knows as unchanged, reads the records of the rest and stores them a file at a time.
 * Files passed over are gathered by reason along the way and listed after the summary, so one bad
 * file does not stop the others.
 */
#include "host/library_commands.h"

#include <cstdio>
#include <map>

#include "operations/library_file_records.h"
#include "platform/file_tree.h"
#include "platform/library_store.h"

namespace {

constexpr int doneStatus = 0, failedStatus = 1, noLibraryStatus = 2;
constexpr std::size_t progressEvery = 100;  // files between two progress lines within a folder
constexpr std::size_t namesShown = 3;       // files a summary line names before "..."

// Pairs a record with its fingerprint and adds a link for each user tone it refers to, giving the
// tone's label and position.
StoredRecord storedRecord(const LibraryRecord& record) {
  StoredRecord stored{libraryFingerprint(record), record.model, libraryKinds[record.kind].word, record.name,
                      record.position, record.bytes, {}};
  for (const ToneReference& reference : userToneReferences(record))
    stored.links.push_back({reference.player, userToneLabel(reference.slot), userTonePosition(reference.slot)});
  return stored;
}

// Files passed over, by why, each with its own words.
struct PassedOver {
  std::vector<std::string> files;
};

// The map keeps the reasons in alphabetical order. Five unreadable files a to e print as "5 not
// readable: a, b, c, ...".
void sayPassedOver(const std::map<std::string, PassedOver>& passed) {
  for (const auto& [why, over] : passed) {
    std::string line = std::to_string(over.files.size()) + " " + why;
    if (!over.files.empty()) {
      line += ": ";
      for (std::size_t i = 0; i < over.files.size() && i < namesShown; ++i) line += (i ? ", " : "") + over.files[i];
      if (over.files.size() > namesShown) line += ", ...";
    }
    std::printf("%s\n", line.c_str());
  }
}

std::string plural(std::size_t count, const char* one, const char* several) {
  return std::to_string(count) + " " + (count == 1 ? one : several);
}

}  // namespace

// The default may be empty too, when the environment gives no place for it; openLibraryOrSay turns
// that into a message.
std::string chosenLibraryPath(const std::string& named) { return named.empty() ? defaultLibraryPath() : named; }

std::unique_ptr<LibraryStore> openLibraryOrSay(const std::string& path, bool forReading) {
  if (path.empty()) {
    std::fprintf(stderr, "tessaline: no place for the library (neither XDG_DATA_HOME nor HOME is set): name one with --library FILE\n");
    return nullptr;
  }
  LibraryOpening opening;
  std::string problem;
  std::unique_ptr<LibraryStore> store = LibraryStore::open(path, &opening, &problem, forReading);
  if (!store) std::fprintf(stderr, "tessaline: %s\n", problem.c_str());
  else if (!store->keptCopy().empty())
    std::fprintf(stderr, "tessaline: the library was brought up to date; the old one is kept as %s\n",
                 store->keptCopy().c_str());
  return store;
}

// Only a file the store fails to take makes the status 1. Files that are unreadable, too big or
// without known data are listed, but the status stays 0.
int runLibraryImport(const std::string& libraryPath, const std::vector<std::string>& paths) {
  std::unique_ptr<LibraryStore> store = openLibraryOrSay(libraryPath, false);
  if (!store) return noLibraryStatus;
  std::string problem;
  FileTree tree;
  findTreeFiles(paths, &tree);
  std::map<std::string, PassedOver> passed;
  // Files the tree search passed over share the map with those the loop below rejects, so the
  // closing list covers both.
  for (const TreePassedOver& over : tree.passedOver) 
    passed[over.reason].files.push_back(over.detail.empty() ? over.path : over.path + " (" + over.detail + ")");
  std::size_t unchanged = 0, filesRead = 0, newEntries = 0, duplicates = 0;
  bool failed = false;
  std::string lastFolder;
  std::vector<LibraryRecord> records;
  for (std::size_t i = 0; i < tree.files.size(); ++i) {
    const TreeFile& file = tree.files[i];
    std::string folder = folderOf(file.path);
    // A line is printed on entering a folder and at every hundredth file, so a large folder still
    // shows progress; i counts the files finished before this one.
    if (folder != lastFolder || i % progressEvery == 0) {
      std::fprintf(stderr, "tessaline: importing: %zu of %zu files done, in %s\n", i, tree.files.size(), folder.c_str());
      lastFolder = folder;
    }
    // Asked before the file is read, so repeating an import does not parse unchanged files again.
    if (store->fileUnchanged(file.path, file.size, file.modified)) {
      ++unchanged;
      continue;
    }
    // Each continue here goes on to the next file, not just out of the switch; only
    // fileRecordsRead reaches the storing below.
    switch (readFileRecords(file.path.c_str(), &records, &problem)) {
      case fileRecordsUnreadable:
        passed["not readable"].files.push_back(file.path + " (" + problem + ")");
        continue;
      case fileRecordsTooBig:
        passed["too big (over 4 MB)"].files.push_back(file.path);
        continue;
      case fileRecordsNone:
        passed["hold no data of a known model"].files.push_back(file.path);
        continue;
      case fileRecordsRead:
        break;
    }
    std::vector<StoredRecord> stored;
    for (const LibraryRecord& record : records) stored.push_back(storedRecord(record));
    int added = 0;
    if (!store->storeFile(file.path, file.size, file.modified, stored, &added, &problem)) {
      passed["not stored in the library"].files.push_back(file.path + " (" + problem + ")");
      failed = true;
      continue;
    }
    // Counted only once the file is stored, so a failed one adds nothing to the summary.
    ++filesRead;
    newEntries += static_cast<std::size_t>(added);
    // Records that made no new entry count as duplicates: 10 records with 7 added give 3.
    duplicates += stored.size() - static_cast<std::size_t>(added);
  }
  // The loop reports before each file and so never reaches the full count; this line closes the
  // progress, also when there were no files.
  std::fprintf(stderr, "tessaline: importing: %zu of %zu files done\n", tree.files.size(), tree.files.size());
  std::printf("Imported %s into %s: %s, %s\n", plural(filesRead, "file", "files").c_str(), store->path().c_str(),
              plural(newEntries, "new entry", "new entries").c_str(),
              plural(duplicates, "duplicate", "duplicates").c_str());
  if (unchanged > 0) std::printf("%s unchanged since the last import\n", plural(unchanged, "file", "files").c_str());
  sayPassedOver(passed);
  return failed ? failedStatus : doneStatus;
}
