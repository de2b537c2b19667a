// The real program and a library file that must not be harmed: one made by a
// newer version, one that is damaged, one of an older version (kept beside
// before it is brought up to date), one another program holds locked, and an
// import killed in the middle. Tones are data sets written here from the
// memory map: tone memory at 08 00 00, a slot of 256, the tone's 246 bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/library_runs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_text.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

namespace fs = std::filesystem;

// An address has seven bits to a byte, so 08 00 00 is 8 * 128 * 128 = 131072. A slot of 256 is
// then 02 00, which puts slot 1 at 08 02 00.
constexpr int toneMemory = 0x08 << 14;

// A bank of 64 tones none of which another bank has: seed tells them apart.
Bytes bank(int seed) {
  Bytes all;
  for (int slot = 0; slot < 64; ++slot) {
    Bytes tone(246);
    // The remainder keeps each value below 100 and so within the seven bits a data byte may use.
    // It also makes the pattern repeat: seeds 1 and 101 give the same bytes here.
    for (int i = 0; i < 246; ++i) tone[i] = static_cast<uint8_t>((i * 3 + slot * 5 + seed * 11 + i * seed) % 100);
    // These three bytes make each tone unique whatever the pattern does. The seed is split to stay
    // within seven bits: 399 is stored as 99 and 3, and seeds 1 and 101 differ in byte 22. The
    // entry counts below rely on this.
    tone[20] = static_cast<uint8_t>(slot);
    tone[21] = static_cast<uint8_t>(seed % 100);
    tone[22] = static_cast<uint8_t>(seed / 100);
    // Ten capital letters that wrap after Z, so slot 25 starts "ZAB". They depend on the slot
    // alone and repeat from bank to bank, so they do not tell tones apart.
    for (int i = 0; i < 10; ++i) tone[i] = static_cast<uint8_t>('A' + (slot + i) % 26);
    Bytes set = rolandDataSet(0x10, toneMemory + slot * 256, tone);
    all.insert(all.end(), set.begin(), set.end());
  }
  return all;
}

// Runs sql on the file; false with SQLite's words in *error.
bool execute(const std::string& library, const std::string& sql, std::string* error = nullptr) {
  // Opening creates the file when there is none, which is how the tests make a library from
  // nothing. The handle is closed on failure too, since SQLite usually gives one even then.
  sqlite3* db = nullptr;
  bool done = sqlite3_open(library.c_str(), &db) == SQLITE_OK;
  char* message = nullptr;
  done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (error && message) *error = message;
  sqlite3_free(message);
  sqlite3_close(db);
  return done;
}

// The first column of the first row a query gives.
std::string value(const std::string& library, const std::string& sql) {
  // Opened read-only, so that looking at a library cannot create or change it. An empty result
  // means that the file did not open, the query failed or there was no row.
  sqlite3* db = nullptr;
  std::string result;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(library.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  // The column's text belongs to the statement, so it is copied into result before this. The
  // statement must go before the connection, which SQLite will not close while one is open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return result;
}

TEST(LibraryFileSafety, ANewerOrDamagedLibraryIsRefusedAndLeftByteForByte) {
  std::string dir = freshTestDirectory("refused");
  writeBytes(dir + "/bank.syx", bank(1));
  // A real library with a page in its middle overwritten: its check fails.
  ASSERT_EQ(runWithLibrary(dir, "--import bank.syx --library good.sqlite"), 0);
  Bytes torn = fileBytes(dir + "/good.sqlite");
  ASSERT_GT(torn.size(), 3 * 4096u);
  // Overwrites bytes 8200 to 12287, the third block of 4096 except for its first 8 bytes. The file
  // header stays intact, so the file still looks like a database, unlike notes.sqlite.
  for (std::size_t i = 2 * 4096 + 8; i < 3 * 4096; ++i) torn[i] = static_cast<uint8_t>(i * 37);
  writeBytes(dir + "/torn.sqlite", torn);
  std::string notes(8192, 'x');
  writeBytes(dir + "/notes.sqlite", Bytes(notes.begin(), notes.end()));
  ASSERT_TRUE(execute(dir + "/newer.sqlite", "CREATE TABLE later(a); PRAGMA user_version = 9;"));
  struct Case {
    const char* file;
    const char* said;
  };
  // For torn.sqlite the text stops at the bracket, because what follows depends on what the check
  // finds.
  const Case cases[] = {
      {"newer.sqlite", "was made by a newer version of Tessaline (schema 9, this one knows up to 3): it is left as it is"},
      {"notes.sqlite", "is damaged (file is not a database): it is left as it is"},
      {"torn.sqlite", "is damaged ("},
  };
  for (const Case& c : cases) {
    std::string library = dir + "/" + c.file;
    // Taken once for both commands, so a change made by either the import or the search shows up.
    Bytes before = fileBytes(library);
    for (const char* command : {"--import bank.syx", "--library-search \"\""}) {
      EXPECT_EQ(runWithLibrary(dir, std::string(command) + " --library " + library), 2) << c.file << ": " << command;
      EXPECT_TRUE(has(fileText(dir + "/stderr"), "The library " + library + " " + c.said)) << fileText(dir + "/stderr");
      EXPECT_EQ(fileBytes(library), before) << c.file;
      EXPECT_FALSE(fs::exists(library + "-journal")) << c.file;
    }
  }
}

TEST(LibraryFileSafety, AnOlderLibraryIsKeptBesideBeforeItIsBroughtUpToDate) {
  std::string dir = freshTestDirectory("older");
  std::string library = dir + "/lib.sqlite";
  // The first version's tables, as a library made then has them, with one entry.
  ASSERT_TRUE(execute(library,
                      "CREATE TABLE entries(id INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, model TEXT NOT NULL,"
                      " kind TEXT NOT NULL, name TEXT NOT NULL, bytes BLOB NOT NULL, favourite INTEGER NOT NULL DEFAULT 0,"
                      " tags TEXT NOT NULL DEFAULT '');"
                      "CREATE INDEX entries_name ON entries(name COLLATE NOCASE);"
                      "CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, size INTEGER NOT NULL,"
                      " modified INTEGER NOT NULL);"
                      "CREATE TABLE sources(entry INTEGER NOT NULL REFERENCES entries(id), file INTEGER NOT NULL"
                      " REFERENCES files(id), position TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY(file, position));"
                      "CREATE INDEX sources_entry ON sources(entry);"
                      "INSERT INTO entries(fingerprint, model, kind, name, bytes) VALUES('0123456789abcdef', 'D-10',"
                      " 'tone', 'Kept Tone', x'00');"
                      "PRAGMA user_version = 1;"));
  // Read before the program runs, to be compared with the copy it leaves beside the library.
  Bytes old = fileBytes(library);
  writeBytes(dir + "/bank.syx", bank(2));
  ASSERT_EQ(runWithLibrary(dir, "--import bank.syx --library lib.sqlite"), 0) << fileText(dir + "/stderr");
  EXPECT_TRUE(has(fileText(dir + "/stderr"), "the old one is kept as lib.sqlite.schema1")) << fileText(dir + "/stderr");
  EXPECT_EQ(fileBytes(library + ".schema1"), old);
  EXPECT_EQ(value(library, "PRAGMA user_version"), "3");
  EXPECT_EQ(value(library, "SELECT name FROM entries WHERE fingerprint = '0123456789abcdef'"), "Kept Tone");
  // The 64 imported tones and the one entry that was there before.
  EXPECT_EQ(value(library, "SELECT count(*) FROM entries"), "65");
  // The tables created above do not include tone_links. A count of 0 therefore shows that the
  // update added it, as a missing table would give an empty string.
  EXPECT_EQ(value(library, "SELECT count(*) FROM tone_links"), "0");
  EXPECT_EQ(runWithLibrary(dir, "--library-search \"kept tone\" --library lib.sqlite"), 0);
  EXPECT_EQ(fileText(dir + "/stdout"), "Kept Tone  tone  D-10\n");
}

TEST(LibraryFileSafety, ALibraryAnotherProgramHoldsIsSaidToBeInUseWithinTheTimeout) {
  std::string dir = freshTestDirectory("locked");
  std::string library = dir + "/lib.sqlite";
  writeBytes(dir + "/bank.syx", bank(3));
  ASSERT_EQ(runWithLibrary(dir, "--import bank.syx --library lib.sqlite"), 0);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(library.c_str(), &holder), SQLITE_OK);
  // Takes the lock at once instead of at the first write, and holds it through the whole run
  // below.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  writeBytes(dir + "/bank2.syx", bank(4));
  EXPECT_EQ(runWithLibrary(dir, "--import bank2.syx --library lib.sqlite"), 2);
  EXPECT_TRUE(has(fileText(dir + "/stderr"), "The library lib.sqlite is in use by another program")) << fileText(dir + "/stderr");
  // The lock has to be released before the count, or the read would be shut out as well.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(value(library, "SELECT count(*) FROM entries"), "64");
}

TEST(LibraryFileSafety, AnImportKilledMidwayLeavesEveryFileWholeOrAbsentAndTheNextImportFinishesIt) {
  std::string dir = freshTestDirectory("killed");
  constexpr int banks = 400;
  fs::create_directories(dir + "/tree");
  // Counting from 1000 gives every name four digits, so the names sort in the order of their
  // seeds.
  for (int i = 0; i < banks; ++i) writeBytes(dir + "/tree/bank" + std::to_string(1000 + i) + ".syx", bank(i));
  std::string library = dir + "/lib.sqlite";
  pid_t child = fork();
  if (child == 0) {
    // The parent follows the import's progress through this file while the child is still running.
    int err = open((dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int out = open("/dev/null", O_WRONLY);
    if (err < 0 || out < 0 || dup2(err, 2) < 0 || dup2(out, 1) < 0) _exit(120);
    // Started without a shell, so child is the program's own process and the kill reaches it
    // directly.
    execl(TESSALINE_BINARY, TESSALINE_BINARY, "--import", (dir + "/tree").c_str(), "--library", library.c_str(),
          static_cast<char*>(nullptr));
    _exit(121);
  }
  ASSERT_GT(child, 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Waits until some files are done but most are not. If the message never comes, the kill still
  // follows after 60 seconds.
  while (!has(fileText(dir + "/stderr"), "100 of 400 files done") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // An import that had already finished would have exited normally, and the checks below would
  // prove nothing about an interruption.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it was killed";

  // How far the import got differs from run to run, so the checks are worked out from this count:
  // 120 files, for example, must have left 7680 entries.
  std::string files = value(library, "SELECT count(*) FROM files");
  ASSERT_LT(std::stoi(files), banks);
  EXPECT_EQ(value(library, "PRAGMA integrity_check"), "ok");
  // Every file recorded has all its 64 tones; no tone stands without its file.
  EXPECT_EQ(value(library, "SELECT count(*) FROM files WHERE (SELECT count(*) FROM sources WHERE file = files.id) != 64"), "0");
  EXPECT_EQ(value(library, "SELECT count(*) FROM entries"), std::to_string(std::stoi(files) * 64));

  ASSERT_EQ(runWithLibrary(dir, "--import tree --library lib.sqlite"), 0) << fileText(dir + "/stderr");
  EXPECT_TRUE(has(fileText(dir + "/stdout"), files + " files unchanged since the last import")) << fileText(dir + "/stdout");
  EXPECT_EQ(value(library, "SELECT count(*) FROM entries"), std::to_string(banks * 64));
  // 400 * 64 = 25600, one source for each tone, so the second import neither repeated nor lost
  // what the first had recorded.
  EXPECT_EQ(value(library, "SELECT count(*) FROM sources"), std::to_string(banks * 64));
}

}  // namespace
