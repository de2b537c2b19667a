#pragma once
// The library on disk: an SQLite file of entries (one a sound, by its
// fingerprint), the files they were found in with each file's size and
// modification time, each entry's sources (file, position, the name it had
// there) and the user tones a source plays, linked to the tone that stood in
// that slot in the same file. The schema is versioned (PRAGMA user_version);
// an older file is copied beside itself before it is brought up to date, a
// newer one is refused and left as it is, and a damaged one is never written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum { librarySchemaVersion = 3 };
enum { libraryBusyTimeoutMs = 2000 };  // how long another program's lock is waited for

// What the records and references of the domain are, in plain data.
struct StoredToneLink {
  std::string player;        // "lower", "upper", "C#4", ""
  std::string slot;          // "i23"
  std::string tonePosition;  // where that tone stands in the same file: "Tone i23"
};
struct StoredRecord {
  std::string fingerprint, model, kind, name, position;
  std::vector<uint8_t> bytes;
  std::vector<StoredToneLink> links;
};

// What a search asks for: text found in a name, the kind, the model, a
// source's file or position ("" for every entry), and the filters.
struct LibraryQuery {
  std::string text, kind, model;
  bool favouritesOnly = false;
  int limit = -1;  // rows at most, -1 for all
  int offset = 0;
};
struct LibrarySource {
  std::string path, position, name;
};
struct LibraryToneLink {
  std::string path, position, player, slot;
  bool known;             // whether the tone of that slot was in the same file
  std::string toneName;
  int64_t toneId;         // its entry, when known
  std::vector<uint8_t> toneBytes;
};
struct LibraryEntry {
  int64_t id;
  std::string name, kind, model, tags;
  bool favourite;
  std::vector<uint8_t> bytes;
  std::vector<LibrarySource> sources;  // with details only
  std::vector<LibraryToneLink> links;
};

enum LibraryOpening {
  libraryOpened,
  libraryNewer,      // made by a newer version: refused, unchanged
  libraryDamaged,    // not a database, or its check fails: never written
  libraryReadOnly,   // the file or its folder cannot be written
  libraryLocked,     // another program holds it past the busy timeout
  libraryUnusable,   // not an ordinary file, its folder cannot be made ...
};

class SqliteDatabase;

class LibraryStore {
 public:
  // Opens the library at path, making it (and its folder) when nothing is
  // there; anything but libraryOpened gives null and a sentence in *problem.
  // forReading: only searched, so a read-only file of this version serves,
  // and nothing is made when nothing is there.
  static std::unique_ptr<LibraryStore> open(const std::string& path, LibraryOpening* opening, std::string* problem,
                                            bool forReading = false);
  ~LibraryStore();

  // Whether the file was imported at this size and modification time.
  bool fileUnchanged(const std::string& path, int64_t size, int64_t modified);

  // One file's records in one transaction: its earlier sources and links are
  // replaced by these. *added is the number of records that made new entries.
  // False, with nothing changed, on a failure said in *problem.
  bool storeFile(const std::string& path, int64_t size, int64_t modified, const std::vector<StoredRecord>& records,
                 int* added, std::string* problem);

  // The entries a query finds, by name; their sources and tone links too
  // when withDetails. Empty on a failure said in *problem.
  std::vector<LibraryEntry> search(const LibraryQuery& query, bool withDetails, std::string* problem);

  // An entry's sources, by file and position.
  std::vector<LibrarySource> sources(int64_t id, std::string* problem);

  // Marks an entry favourite or not; false with the reason in *problem.
  bool setFavourite(int64_t id, bool favourite, std::string* problem);

  // Counts, for reports and tests.
  int64_t entryCount();
  int64_t sourceCount();

  const std::string& path() const { return path_; }
  // The copy of the old file kept beside it when opening brought it up to
  // date, or "".
  const std::string& keptCopy() const { return keptCopy_; }

 private:
  LibraryStore(std::unique_ptr<SqliteDatabase> db, std::string path);
  std::unique_ptr<SqliteDatabase> db_;
  std::string path_;
  std::string keptCopy_;
};

// $XDG_DATA_HOME/tessaline/library.sqlite, or ~/.local/share/tessaline/ when
// it is not set; "" with no home either.
std::string defaultLibraryPath();
