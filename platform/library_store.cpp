/*
 * Keeps the record library in one SQLite file: opening it, bringing its schema up to date,
 * importing files into it and searching it. LibraryStore::open checks the path, permissions,
 * version and condition before it hands out a store, so the other methods work on a database of
 * the current schema through the one connection in db_. An import goes through storeFile, which
 * replaces what the library knew of that file in one transaction and remakes the search texts that
 * search() later looks through. fileUnchanged compares against the size and time that storeFile
 * wrote. SQLite failures travel as SqliteError inside this code, and most public methods turn them
 * into a return value and a problem text.
 */
#include "platform/library_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/sqlite_handle.h"

namespace {

// Each step takes a library of the version before it to the next; a new
// library takes them all.
const char* const migrations[librarySchemaVersion] = {
    // 1: entries, the files read and where each entry was found.
    "CREATE TABLE entries(id INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, model TEXT NOT NULL,"
    " kind TEXT NOT NULL, name TEXT NOT NULL, bytes BLOB NOT NULL, favourite INTEGER NOT NULL DEFAULT 0,"
    " tags TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX entries_name ON entries(name COLLATE NOCASE);"
    "CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, size INTEGER NOT NULL,"
    " modified INTEGER NOT NULL);"
    "CREATE TABLE sources(entry INTEGER NOT NULL REFERENCES entries(id), file INTEGER NOT NULL REFERENCES files(id),"
    " position TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY(file, position));"
    "CREATE INDEX sources_entry ON sources(entry);",
    // 2: the user tones a source plays, and the tone of that slot in the same file.
    "CREATE TABLE tone_links(entry INTEGER NOT NULL REFERENCES entries(id), file INTEGER NOT NULL REFERENCES files(id),"
    " position TEXT NOT NULL, player TEXT NOT NULL, slot TEXT NOT NULL, tone_position TEXT NOT NULL,"
    " tone INTEGER REFERENCES entries(id));"
    "CREATE INDEX tone_links_file ON tone_links(file, position);"
    "CREATE INDEX tone_links_entry ON tone_links(entry);",
    // 3: what a search looks through, one text an entry (its kind, model, names,
    // positions and files), and its index of three-letter runs, kept up to date
    // by triggers, so a filter finds a rare name without reading every entry.
    "ALTER TABLE entries ADD COLUMN search TEXT NOT NULL DEFAULT '';"
    "UPDATE entries SET search = kind || ' ' || model || ' ' || name || coalesce((SELECT ' ' || group_concat("
    "s.name || ' ' || s.position || ' ' || f.path, ' ') FROM sources s JOIN files f ON f.id = s.file"
    " WHERE s.entry = entries.id), '');"
    "CREATE VIRTUAL TABLE entry_search USING fts5(search, content = 'entries', content_rowid = 'id',"
    " tokenize = 'trigram');"
    "INSERT INTO entry_search(entry_search) VALUES('rebuild');"
    "CREATE TRIGGER entries_searched AFTER INSERT ON entries BEGIN"
    " INSERT INTO entry_search(rowid, search) VALUES(new.id, new.search); END;"
    "CREATE TRIGGER entries_unsearched AFTER DELETE ON entries BEGIN"
    " INSERT INTO entry_search(entry_search, rowid, search) VALUES('delete', old.id, old.search); END;"
    "CREATE TRIGGER entries_researched AFTER UPDATE OF search ON entries BEGIN"
    " INSERT INTO entry_search(entry_search, rowid, search) VALUES('delete', old.id, old.search);"
    " INSERT INTO entry_search(rowid, search) VALUES(new.id, new.search); END;",
};

// The search text of the entries a file's import touched (the temporary
// table touched), made again from all their sources.
constexpr const char* researchTouched =
    "UPDATE entries SET search = kind || ' ' || model || ' ' || name || coalesce((SELECT ' ' || group_concat("
    "s.name || ' ' || s.position || ' ' || f.path, ' ') FROM sources s JOIN files f ON f.id = s.file"
    " WHERE s.entry = entries.id), '') WHERE id IN (SELECT id FROM temp.touched)";

// The old file, copied beside itself before a migration changes it: NAME.schemaN,
// or NAME.schemaN.2 ... when that is taken; nothing is replaced.
std::string copyBeside(const std::string& path, int64_t version) {
  int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) throw SqliteError(SQLITE_CANTOPEN, std::string("cannot read it to keep a copy: ") + std::strerror(errno));
  // For library.sqlite at version 1 the names tried are library.sqlite.schema1, then
  // library.sqlite.schema1.2, library.sqlite.schema1.3 and so on.
  std::string base = path + ".schema" + std::to_string(version), name = base;
  int to = -1;
  // O_EXCL makes the test for a free name and the creation one step, so a file that appears in
  // between is not overwritten. Any error other than a taken name ends the loop with to still
  // negative.
  for (int n = 2; (to = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)) < 0 && errno == EEXIST; ++n)
    name = base + "." + std::to_string(n);
  bool done = to >= 0;
  char buffer[65536];
  // A read of 0 is the end of the file and leaves done true; a failed read or a write of fewer
  // bytes than were read makes it false and stops the copying.
  for (ssize_t count; done && (count = ::read(from, buffer, sizeof buffer)) != 0;) {
    done = count > 0 && ::write(to, buffer, static_cast<std::size_t>(count)) == count;
  }
  std::string reason = std::strerror(errno);
  // The copied bytes are forced to disk before the caller runs the first migration step on the
  // original.
  done = done && ::fsync(to) == 0;
  ::close(from);
  if (to >= 0) ::close(to);
  if (!done) {
    // The name is one this call created itself, so removing the incomplete copy cannot remove an
    // older one.
    if (to >= 0) ::unlink(name.c_str());
    throw SqliteError(SQLITE_CANTOPEN, "cannot keep a copy of it before bringing it up to date: " + reason);
  }
  return name;
}

// Returns the copy of the old file kept, "" for a new library.
std::string migrate(SqliteDatabase& db, const std::string& path) {
  // All steps and the new version number share one transaction, so a failure in any step leaves
  // the library at the version it had.
  db.execute("BEGIN EXCLUSIVE");
  try {
    int64_t version = db.number("PRAGMA user_version");  // again, now that no one else can change it
    std::string kept;
    // Version 0 is a library just created, with nothing in it worth a copy. A version already
    // raised by another program since open() read it needs none either, and then the loop below
    // runs no step.
    if (version > 0 && version < librarySchemaVersion) kept = copyBeside(path, version);
    // migrations[step] leads from version step to step + 1: a library of version 1 starts at
    // migrations[1], while a new one starts at migrations[0].
    for (int64_t step = version; step < librarySchemaVersion; ++step) db.execute(migrations[step]);
    db.execute(("PRAGMA user_version = " + std::to_string(librarySchemaVersion)).c_str());
    db.execute("COMMIT");
    return kept;
  } catch (...) {
    // Called directly and its result ignored, so that a failing rollback cannot replace the error
    // being passed on.
    sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Makes each missing folder from the top down, as mkdir makes only the last part of a path. For
// "/a/b" the search from index 1 skips the leading slash, giving "/a" first and then, with no
// slash left, the whole "/a/b". Folders already there are left as they are; new ones are for the
// owner alone.
bool makeFolders(const std::string& folder, std::string* reason) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      *reason = std::strerror(errno);
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

// Gives "." for a bare file name, "/" for "/x" and "/a" for "/a/x", so the result can always be
// handed to mkdir and access.
std::string folderPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

LibraryStore::LibraryStore(std::unique_ptr<SqliteDatabase> db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}
// Defined here, where SqliteDatabase is a complete type, which unique_ptr needs in order to delete
// it.
LibraryStore::~LibraryStore() = default;

// Returns the store, or nullptr with the kind of refusal in opening and a sentence for the user in
// problem. The checks go from the path to the contents, so that a refused library is left
// unchanged and SQLite is not asked to create a file where none should be. With forReading a
// read-only library is accepted, but one that can be written is still migrated when it is old.
std::unique_ptr<LibraryStore> LibraryStore::open(const std::string& path, LibraryOpening* opening, std::string* problem,
                                                 bool forReading) {
  auto refuse = [&](LibraryOpening why, const std::string& what) {
    *opening = why;
    *problem = "The library " + path + " " + what;
    return nullptr;
  };
  struct stat info;
  bool exists = ::stat(path.c_str(), &info) == 0;
  // Only ENOENT means that a library may be made here; any other error, such as a folder that may
  // not be entered, says nothing about whether one exists.
  if (!exists && errno != ENOENT) return refuse(libraryUnusable, std::string("cannot be reached: ") + std::strerror(errno));
  if (!exists && forReading) return refuse(libraryUnusable, "is not there yet: import a collection with --import");
  if (exists && !S_ISREG(info.st_mode)) return refuse(libraryUnusable, "is not an ordinary file");
  std::string folder = folderPart(path), reason;
  if (!exists && !makeFolders(folder, &reason)) return refuse(libraryUnusable, "cannot be made: " + reason);
  if ((exists && ::access(path.c_str(), R_OK) != 0)) return refuse(libraryUnusable, "cannot be read");
  // The folder counts as well as the file, because SQLite creates its journal beside the database
  // when it writes. The folder exists by now, made above if need be.
  bool readOnly = (exists && ::access(path.c_str(), W_OK) != 0) || ::access(folder.c_str(), W_OK) != 0;
  if (readOnly && !forReading) return refuse(libraryReadOnly, "is read-only");
  try {
    // The create flag is given only when no file was found. It cannot meet readOnly: a missing
    // library is refused above for reading, and a read-only place is refused for writing.
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    auto db = std::make_unique<SqliteDatabase>(path, flags);
    // Set before the first query, so that even reading the version waits for another program's
    // lock.
    sqlite3_busy_timeout(db->handle(), libraryBusyTimeoutMs);
    // SQLite may read the file only at this first query, so a file that is no database can fail
    // here and reach the catch below. A file just created gives 0.
    int64_t version = db->number("PRAGMA user_version");
    if (version > librarySchemaVersion)
      return refuse(libraryNewer, "was made by a newer version of Tessaline (schema " + std::to_string(version) +
                                      ", this one knows up to " + std::to_string(librarySchemaVersion) +
                                      "): it is left as it is");
    if (version > 0) {
      // Checked before the migration, so that a damaged library is neither copied nor changed.
      std::string check = db->text("PRAGMA quick_check");
      if (check != "ok") return refuse(libraryDamaged, "is damaged (" + check + "): it is left as it is");
    }
    // Only a caller that opens for reading gets here with readOnly set; it cannot use an old
    // schema, as the queries name columns and tables that later steps add.
    if (version < librarySchemaVersion && readOnly)
      return refuse(libraryReadOnly, "is read-only and of an older version: it cannot be brought up to date");
    std::string kept = version < librarySchemaVersion ? migrate(*db, path) : "";
    // The setting belongs to the connection, not to the file, and SQLite ignores it inside a
    // transaction, so it comes after migrate() has committed.
    db->execute("PRAGMA foreign_keys = ON");
    *opening = libraryOpened;
    std::unique_ptr<LibraryStore> store(new LibraryStore(std::move(db), path));
    store->keptCopy_ = kept;
    return store;
  } catch (const SqliteError& error) {
    // The result code picks the refusal the caller can act on: damage, a lock that outlasted the
    // busy timeout, a lack of write access, or anything else with SQLite's own text.
    switch (error.code) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        return refuse(libraryDamaged, std::string("is damaged (") + error.what() + "): it is left as it is");
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return refuse(libraryLocked, "is in use by another program (still locked after " +
                                         std::to_string(libraryBusyTimeoutMs / 1000) + " s)");
      case SQLITE_READONLY:
        return refuse(libraryReadOnly, "is read-only");
      default:
        return refuse(libraryUnusable, std::string("cannot be used: ") + error.what());
    }
  }
}

// True only when the path is known with exactly this size and time. An unknown path and a failed
// query both give false, so in doubt the file counts as changed.
bool LibraryStore::fileUnchanged(const std::string& path, int64_t size, int64_t modified) {
  try {
    SqliteStatement find(*db_, "SELECT size, modified FROM files WHERE path = ?");
    find.bind(1, path);
    return find.step() && find.number(0) == size && find.number(1) == modified;
  } catch (const SqliteError&) {
    return false;
  }
}

// Replaces everything the library holds about one file, all or nothing. Entries are shared by
// fingerprint between files and are not deleted here, so their favourite marks and tags outlive a
// file that no longer contains them. On failure added is 0 and the old size and time stay, so
// fileUnchanged() does not take the file for imported.
bool LibraryStore::storeFile(const std::string& path, int64_t size, int64_t modified,
                             const std::vector<StoredRecord>& records, int* added, std::string* problem) {
  *added = 0;
  try {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through. It has a try of its own because there is no transaction to roll back when it fails.
    db_->execute("BEGIN IMMEDIATE");
  } catch (const SqliteError& error) {
    *problem = error.what();
    return false;
  }
  try {
    // An upsert keeps the row and its id when the path is known, whereas replacing the row would
    // delete one that sources and tone_links refer to.
    SqliteStatement keepFile(*db_,
                             "INSERT INTO files(path, size, modified) VALUES(?, ?, ?) ON CONFLICT(path) DO UPDATE"
                             " SET size = excluded.size, modified = excluded.modified RETURNING id");
    keepFile.bind(1, path).bind(2, size).bind(3, modified);
    if (!keepFile.step()) throw SqliteError(SQLITE_ERROR, "the file was not kept");
    int64_t file = keepFile.number(0);
    // The statement still stands on the row that RETURNING gave; it has to be finished before the
    // COMMIT, which SQLite refuses while a write is pending.
    keepFile.reset();
    // The table must exist before the next statement is prepared against it. It lasts as long as
    // the connection, so the ids of an earlier import are cleared.
    db_->execute("CREATE TEMP TABLE IF NOT EXISTS touched(id INTEGER PRIMARY KEY); DELETE FROM temp.touched");
    SqliteStatement touch(*db_, "INSERT OR IGNORE INTO temp.touched SELECT entry FROM sources WHERE file = ?");
    // Notes the entries this file used to supply, before their sources are deleted: one that loses
    // its source here needs a new search text too.
    touch.bind(1, file).run();
    SqliteStatement dropLinks(*db_, "DELETE FROM tone_links WHERE file = ?");
    dropLinks.bind(1, file).run();
    SqliteStatement dropSources(*db_, "DELETE FROM sources WHERE file = ?");
    dropSources.bind(1, file).run();
    // The first record with a fingerprint sets the entry's model, kind, name and bytes. A later
    // one leaves the entry alone, and the name it had goes into its sources row.
    SqliteStatement addEntry(*db_,
                             "INSERT INTO entries(fingerprint, model, kind, name, bytes) VALUES(?, ?, ?, ?, ?)"
                             " ON CONFLICT(fingerprint) DO NOTHING");
    SqliteStatement findEntry(*db_, "SELECT id FROM entries WHERE fingerprint = ?");
    SqliteStatement addSource(*db_, "INSERT OR REPLACE INTO sources(entry, file, position, name) VALUES(?, ?, ?, ?)");
    SqliteStatement addLink(*db_,
                            "INSERT INTO tone_links(entry, file, position, player, slot, tone_position)"
                            " VALUES(?, ?, ?, ?, ?, ?)");
    for (const StoredRecord& record : records) {
      addEntry.bind(1, record.fingerprint).bind(2, record.model).bind(3, record.kind).bind(4, record.name);
      addEntry.bind(5, record.bytes).run();
      *added += db_->changes();
      // There is always a row to find: the insert above either added the fingerprint or met it.
      findEntry.bind(1, record.fingerprint);
      findEntry.step();
      int64_t entry = findEntry.number(0);
      findEntry.reset();
      addSource.bind(1, entry).bind(2, file).bind(3, record.position).bind(4, record.name).run();
      for (const StoredToneLink& link : record.links)
        addLink.bind(1, entry).bind(2, file).bind(3, record.position).bind(4, link.player).bind(5, link.slot)
            .bind(6, link.tonePosition).run();
    }
    // Done after all records are in, since a link may point at a tone that comes later in the
    // file. A position that holds no entry of kind 'tone' leaves the link's tone NULL.
    SqliteStatement linkTones(*db_,
                              "UPDATE tone_links SET tone = (SELECT s.entry FROM sources s JOIN entries e ON e.id = s.entry"
                              " WHERE s.file = tone_links.file AND s.position = tone_links.tone_position"
                              " AND e.kind = 'tone') WHERE file = ?");
    linkTones.bind(1, file).run();
    // The second run adds the entries the file supplies now; those noted before are skipped by OR
    // IGNORE.
    touch.bind(1, file).run();
    db_->execute(researchTouched);
    db_->execute("COMMIT");
    return true;
  } catch (const SqliteError& error) {
    *problem = error.what();
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    *added = 0;
    return false;
  }
}

namespace {

// The text as a LIKE pattern that finds it anywhere, its own % and _ kept as they are.
std::string containsPattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

// Entries come back ordered by name without regard to case, then by id, which keeps pages stable
// among equal names. Sources and links are filled in only with withDetails. On an SQLite error
// problem is set and the list is empty, not half filled.
std::vector<LibraryEntry> LibraryStore::search(const LibraryQuery& query, bool withDetails, std::string* problem) {
  std::vector<LibraryEntry> entries;
  try {
    // A text is looked for in the entries' search texts in name order, which
    // soon has a screen's rows when many match; when the first entries in
    // that order do not give them, three letters or more go through the index
    // of three-letter runs, which finds a rare name without reading every entry.
    // (The index takes no ESCAPE: a text with % or _ in it is never looked up there.)
    bool indexed = query.text.size() >= 3 && query.text.find_first_of("%_") == std::string::npos;
    // Runs the query with one of several text conditions. With a window above 0 only that many
    // entries, first in name order, are looked at. The parameters are numbered, so all seven can
    // be bound whichever condition is put in.
    auto find = [&](const char* match, int64_t window) {
      std::string from = window > 0 ? "(SELECT * FROM entries ORDER BY name COLLATE NOCASE, id LIMIT " +
                                          std::to_string(window) + ") e"
                                    : std::string("entries e");
      std::string sql = "SELECT e.id, e.name, e.kind, e.model, e.tags, e.favourite, e.bytes FROM " + from + " WHERE " +
                        match +
                        " AND (?3 = '' OR e.kind = ?3) AND (?4 = '' OR e.model = ?4 COLLATE NOCASE)"
                        " AND (?5 = 0 OR e.favourite = 1)"
                        " ORDER BY e.name COLLATE NOCASE, e.id LIMIT ?6 OFFSET ?7";
      SqliteStatement rows(*db_, sql.c_str());
      rows.bind(1, query.text).bind(2, query.text.empty() ? query.text : containsPattern(query.text));
      rows.bind(3, query.kind).bind(4, query.model).bind(5, int64_t{query.favouritesOnly});
      rows.bind(6, int64_t{query.limit}).bind(7, int64_t{query.offset});
      // A second run replaces the rows of the first instead of adding to them.
      entries.clear();
      while (rows.step())
        entries.push_back({rows.number(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.number(5) != 0,
                           rows.blob(6), {}, {}});
    };
    const char* scanned = "?1 <> '' AND e.search LIKE ?2 ESCAPE '\\'";
    if (query.text.empty()) {
      // With no text both parameters get the same value, so this condition lets each entry through
      // to the other filters.
      find("?1 = ?2", 0);
    } else if (!indexed) {
      find(scanned, 0);
    } else {
      constexpr int64_t nameOrderWindow = 2000;  // entries read in name order before the index is asked
      // A limit of 0 or below (SQLite takes a negative one as no limit) can never be known to be
      // filled, so such a query skips the window, as does any page after the first.
      bool windowAnswers = query.limit > 0 && query.offset == 0;
      if (windowAnswers) find(scanned, nameOrderWindow);
      // With a limit of 50, 50 rows from the window are the final answer, because the window is
      // the head of the same order and further matches would sort after it. With 12 rows there may
      // be more beyond it, so the index is asked for the whole page.
      if (!windowAnswers || static_cast<int64_t>(entries.size()) < query.limit)
        find("?1 <> '' AND e.id IN (SELECT rowid FROM entry_search WHERE search LIKE '%' || ?1 || '%')", 0);
    }
    if (!withDetails) return entries;
    SqliteStatement sources(*db_,
                            "SELECT f.path, s.position, s.name FROM sources s JOIN files f ON f.id = s.file"
                            " WHERE s.entry = ? ORDER BY f.path, s.position");
    // The LEFT JOIN keeps links whose tone was not found in the file; they come back marked as
    // missing, with an empty name and id 0.
    SqliteStatement links(*db_,
                          "SELECT DISTINCT f.path, l.position, l.player, l.slot, l.tone IS NOT NULL, coalesce(t.name, ''),"
                          " coalesce(t.id, 0), t.bytes"
                          " FROM tone_links l JOIN files f ON f.id = l.file LEFT JOIN entries t ON t.id = l.tone"
                          " WHERE l.entry = ? ORDER BY f.path, l.position, l.player");
    for (LibraryEntry& entry : entries) {
      sources.bind(1, entry.id);
      while (sources.step()) entry.sources.push_back({sources.text(0), sources.text(1), sources.text(2)});
      // SQLite does not allow new values to be bound to a statement that has run until it is
      // reset, and both statements serve every entry in turn.
      sources.reset();
      links.bind(1, entry.id);
      while (links.step())
        entry.links.push_back({links.text(0), links.text(1), links.text(2), links.text(3), links.number(4) != 0,
                               links.text(5), links.number(6), links.blob(7)});
      links.reset();
    }
  } catch (const SqliteError& error) {
    *problem = error.what();
    entries.clear();
  }
  return entries;
}

// The same rows that search() adds with withDetails, for one entry. After an error the list holds
// what was read before it, so problem has to be looked at.
std::vector<LibrarySource> LibraryStore::sources(int64_t id, std::string* problem) {
  std::vector<LibrarySource> found;
  try {
    SqliteStatement rows(*db_,
                         "SELECT f.path, s.position, s.name FROM sources s JOIN files f ON f.id = s.file"
                         " WHERE s.entry = ? ORDER BY f.path, s.position");
    rows.bind(1, id);
    while (rows.step()) found.push_back({rows.text(0), rows.text(1), rows.text(2)});
  } catch (const SqliteError& error) {
    *problem = error.what();
  }
  return found;
}

// True means that the statement ran; an id that no entry has changes nothing and gives true as
// well. The search index is not touched, as its update trigger fires only for the search column.
bool LibraryStore::setFavourite(int64_t id, bool favourite, std::string* problem) {
  try {
    SqliteStatement mark(*db_, "UPDATE entries SET favourite = ?1 WHERE id = ?2");
    mark.bind(1, int64_t{favourite}).bind(2, id);
    mark.step();
    return true;
  } catch (const SqliteError& error) {
    *problem = error.what();
    return false;
  }
}

// The two counts catch nothing, so an SqliteError from the query reaches the caller.
int64_t LibraryStore::entryCount() { return db_->number("SELECT count(*) FROM entries"); }
int64_t LibraryStore::sourceCount() { return db_->number("SELECT count(*) FROM sources"); }

// XDG_DATA_HOME counts only as an absolute path; a relative one is passed over in favour of HOME.
// The result is empty when neither gives a place, which the caller has to check before opening.
std::string defaultLibraryPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/tessaline/library.sqlite";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/tessaline/library.sqlite";
  return "";
}
