// The real program's --import and --library-search on a library in a
// temporary directory: a tree with the same sound under other names and in
// other files, broken files, a FIFO, a link out of the tree, another unit's
// and another model's data; a re-import; a changed file; a patch's user tone
// found in its own file or not. The records are data sets written here from
// the instrument's memory map: tone memory 08 00 00 (a slot of 256, the
// tone's 246 bytes, its name the first 10), tone temporary 04 00 00, patch
// memory 07 00 00 (38 bytes, tones at +2 and +4 as group, number; the name
// the 16 at +21).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/library_runs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_text.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int toneMemory = 0x08 << 14, toneTemporary = 0x04 << 14, patchMemory = 0x07 << 14;

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes tone(const std::string& name, int seed) {
  Bytes bytes(246);
  for (int i = 0; i < 246; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) % 100);
  for (int i = 0; i < 10; ++i) bytes[i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
  return bytes;
}

// A patch whose lower and upper tones are both user tone slot (2, slot).
Bytes patch(const std::string& name, int slot) {
  Bytes bytes = {0, 30, 2, static_cast<uint8_t>(slot), 2, static_cast<uint8_t>(slot), 24, 50, 2, 2, 0, 0, 1, 1, 0, 5, 3, 50, 100};
  bytes.resize(38);
  for (int i = 0; i < 16; ++i) bytes[21 + i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
  return bytes;
}

// The rows a query gives, fields joined by "|", rows by "\n".
std::string query(const std::string& library, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(library.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int count, char** values, char**) {
          std::string* text = static_cast<std::string*>(out);
          for (int i = 0; i < count; ++i) *text += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
          *text += "\n";
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(db);
  return rows;
}

// The collection: a bank with Warm Pad at i23 and a patch playing it, the
// same tone as "Soft Pad" sent to the temporary area by unit 18 (device
// 11h) in a folder below, a patch alone that plays i12, and what is no data.
std::string collection(const std::string& dir) {
  std::string tree = dir + "/collection";
  fs::create_directories(tree + "/Pads/more");
  writeBytes(tree + "/D5__ORIG.SYX", joined({rolandDataSet(0x10, toneMemory + 10 * 256, tone("Warm Pad", 1)),
                                             rolandDataSet(0x10, patchMemory, patch("Fantasia", 10))}));
  writeBytes(tree + "/Pads/soft.syx", rolandDataSet(0x11, toneTemporary, tone("Soft Pad", 1)));
  writeBytes(tree + "/Pads/more/alone.syx", rolandDataSet(0x10, patchMemory + 38, patch("Lonely", 1)));
  Bytes badSum = rolandDataSet(0x10, toneMemory, tone("Broken", 2));
  badSum[badSum.size() - 2] ^= 1;
  writeBytes(tree + "/broken.syx", badSum);
  Bytes otherModel = rolandDataSet(0x10, toneMemory, tone("Other", 3));
  otherModel[3] = 0x14;
  writeBytes(tree + "/other-model.syx", withChecksum(Bytes(otherModel.begin(), otherModel.end() - 2)));
  writeBytes(tree + "/notes.txt", {'h', 'i', '\n'});
  writeBytes(tree + "/short.p01", Bytes(10, 0x20));
  EXPECT_EQ(mkfifo((tree + "/fifo.syx").c_str(), 0600), 0);
  writeBytes(dir + "/outside.syx", rolandDataSet(0x10, toneMemory, tone("Outside", 4)));
  fs::create_symlink(dir + "/outside.syx", tree + "/out.syx");
  fs::create_symlink("../D5__ORIG.SYX", tree + "/Pads/link-inside.syx");
  return tree;
}

TEST(LibraryImport, ATreeBecomesOneEntryASoundWithItsNamesSourcesAndTones) {
  std::string dir = freshTestDirectory("tree");
  std::string tree = collection(dir), library = dir + "/data/tessaline/library.sqlite";
  ASSERT_EQ(runWithLibrary(dir, "--import " + tree), 0) << fileText(dir + "/stderr");
  std::string summary = fileText(dir + "/stdout");
  // Warm Pad (twice more: the link inside the tree and Soft Pad), Fantasia (once more), Lonely.
  EXPECT_TRUE(has(summary, "Imported 4 files into " + library + ": 3 new entries, 3 duplicates")) << summary;
  EXPECT_TRUE(has(summary, "4 hold no data of a known model: ")) << summary;
  EXPECT_TRUE(has(summary, "1 links out of the tree: " + tree + "/out.syx")) << summary;
  EXPECT_TRUE(has(summary, "1 not ordinary files: " + tree + "/fifo.syx")) << summary;
  std::string progress = fileText(dir + "/stderr");
  EXPECT_TRUE(has(progress, "importing: 0 of 8 files done, in " + tree)) << progress;
  EXPECT_TRUE(has(progress, "in " + tree + "/Pads/more")) << progress;
  EXPECT_TRUE(has(progress, "importing: 8 of 8 files done")) << progress;
  EXPECT_EQ(query(library, "SELECT kind, name FROM entries ORDER BY name"),
            "patch|Fantasia\npatch|Lonely\ntone|Warm Pad\n");

  ASSERT_EQ(runWithLibrary(dir, "--library-search pad --kind tone"), 0);
  std::string found = fileText(dir + "/stdout");
  EXPECT_TRUE(has(found, "Warm Pad  tone  D-10\n")) << found;
  EXPECT_TRUE(has(found, "  from Tone i23 in " + tree + "/D5__ORIG.SYX\n")) << found;
  EXPECT_TRUE(has(found, "  from Tone i23 in " + tree + "/Pads/link-inside.syx\n")) << found;
  EXPECT_TRUE(has(found, "  from tone 1 in " + tree + "/Pads/soft.syx as 'Soft Pad'\n")) << found;
  ASSERT_EQ(runWithLibrary(dir, "--library-search \"\" --kind patch"), 0);
  found = fileText(dir + "/stdout");
  EXPECT_TRUE(has(found, "Fantasia (lower) plays i23 'Warm Pad' from D5__ORIG.SYX\n")) << found;
  EXPECT_TRUE(has(found, "Lonely (upper) plays i12 (unknown)\n")) << found;
  // Any name, a file's folder, in any case, by two letters or more.
  struct Search {
    const char* text;
    const char* firstLine;
  };
  const Search searches[] = {{"SOFT", "Warm Pad  tone  D-10\n"}, {"ly", "Lonely  patch  D-10\n"}, {"MORE/", "Lonely  patch  D-10\n"}};
  for (const Search& search : searches) {
    ASSERT_EQ(runWithLibrary(dir, std::string("--library-search ") + search.text), 0) << search.text;
    found = fileText(dir + "/stdout");
    EXPECT_EQ(found.substr(0, found.find('\n') + 1), search.firstLine) << search.text;
    EXPECT_EQ(fileText(dir + "/stderr"), "tessaline: 1 entry found\n") << search.text;
  }
  EXPECT_EQ(runWithLibrary(dir, "--library-search nothing-like-it"), 1);
  EXPECT_EQ(runWithLibrary(dir, "--library-search pad --kind sound"), 2);
}

TEST(LibraryImport, TheSameTreeAgainAddsNothingAndAChangedFileUpdatesItsSources) {
  std::string dir = freshTestDirectory("again");
  std::string tree = collection(dir), library = dir + "/lib.sqlite";
  ASSERT_EQ(runWithLibrary(dir, "--import " + tree + " --library " + library), 0);
  std::string before = query(library, "SELECT * FROM entries; SELECT * FROM sources; SELECT * FROM tone_links");
  ASSERT_EQ(runWithLibrary(dir, "--import " + tree + " --library " + library), 0);
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "Imported 0 files into " + library + ": 0 new entries, 0 duplicates\n"
                                             "4 files unchanged since the last import\n"))
      << fileText(dir + "/stdout");
  EXPECT_EQ(query(library, "SELECT * FROM entries; SELECT * FROM sources; SELECT * FROM tone_links"), before);

  // Soft Pad becomes another sound: its old source goes, the new one is an entry of its own.
  writeBytes(tree + "/Pads/soft.syx", rolandDataSet(0x11, toneTemporary, tone("Soft Pad 2", 9)));
  ASSERT_EQ(runWithLibrary(dir, "--import " + tree + " --library " + library), 0);
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "Imported 1 file into " + library + ": 1 new entry, 0 duplicates\n"))
      << fileText(dir + "/stdout");
  EXPECT_EQ(query(library, "SELECT s.name, e.name FROM sources s JOIN entries e ON e.id = s.entry JOIN files f ON"
                           " f.id = s.file WHERE f.path LIKE '%soft.syx'"),
            "Soft Pad 2|Soft Pad 2\n");
}

TEST(LibraryImport, APatchIsExportedWithTheToneItPlaysAndItsReferenceRewrittenWhereTheToneMoves) {
  std::string dir = freshTestDirectory("export");
  std::string tree = collection(dir);
  ASSERT_EQ(runWithLibrary(dir, "--import " + tree), 0);
  Bytes fantasia = patch("Fantasia", 10), lonely = patch("Lonely", 1);

  // Alone, its tone goes into its own slot, i23.
  ASSERT_EQ(runWithLibrary(dir, "--library-export fantasia fantasia.syx --kind patch"), 0) << fileText(dir + "/stderr");
  Bytes expected = joined({rolandDataSet(0x10, patchMemory, fantasia), rolandDataSet(0x10, toneMemory + 10 * 256, tone("Warm Pad", 1))});
  std::string written = fileText(dir + "/fantasia.syx");
  EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
  EXPECT_EQ(fileText(dir + "/stdout"),
            "Fantasia (lower) plays i23 'Warm Pad': carried to i23\n"
            "Fantasia (upper) plays i23 'Warm Pad': carried to i23\n"
            "Exported 1 entry to fantasia.syx\n");

  // Another tone found at i23 takes that slot first (by name): Warm Pad goes to
  // the first free one, i11, and the patch's references follow it.
  fs::create_directories(dir + "/more");
  writeBytes(dir + "/more/glass.syx", rolandDataSet(0x10, toneMemory + 10 * 256, tone("Glass", 5)));
  ASSERT_EQ(runWithLibrary(dir, "--import more"), 0);
  ASSERT_EQ(runWithLibrary(dir, "--library-export \"\" all.syx"), 0) << fileText(dir + "/stderr");
  Bytes moved = fantasia;
  moved[3] = 0;  // lower tone number: i11
  moved[5] = 0;  // upper
  Bytes patches = moved;
  patches.insert(patches.end(), lonely.begin(), lonely.end());
  expected = joined({rolandDataSet(0x10, patchMemory, patches), rolandDataSet(0x10, toneMemory, tone("Warm Pad", 1)),
                     rolandDataSet(0x10, toneMemory + 10 * 256, tone("Glass", 5))});
  written = fileText(dir + "/all.syx");
  EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
  EXPECT_EQ(fileText(dir + "/stdout"),
            "Fantasia (lower) plays i23 'Warm Pad': carried to i11, the reference rewritten\n"
            "Fantasia (upper) plays i23 'Warm Pad': carried to i11, the reference rewritten\n"
            "Lonely (lower) plays i12 (unknown): left as it is\n"
            "Lonely (upper) plays i12 (unknown): left as it is\n"
            "Exported 4 entries to all.syx\n");
  EXPECT_EQ(runWithLibrary(dir, "--library-export nothing-like-it none.syx"), 1);
  EXPECT_FALSE(fs::exists(dir + "/none.syx"));
  EXPECT_EQ(runWithLibrary(dir, "--library-export fantasia"), 2);
}

}  // namespace
