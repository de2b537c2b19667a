// The library: an import of 10,000 generated files of mixed kinds (voice
// files, single tones, patch files with their tones, banks), the same tree
// again (nothing read: every file unchanged), and the filter a screen runs
// over 100,000 entries for the rows it shows.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/library_commands.h"
#include "platform/library_store.h"
#include "tests/support/roland_data_set.h"

namespace {

namespace fs = std::filesystem;

// Times two costs of the library. The import benchmark writes its whole tree untimed, through tone
// and writeFile, then times runLibraryImport either with no library there or with one that the
// same import has just filled. The filter benchmark needs no files to import: it stores its
// records straight through LibraryStore and times the search alone. Both derive their data from
// running numbers, so repeated runs work on the same content.
constexpr int toneMemory = 0x08 << 14, toneTemporary = 0x04 << 14, patchMemory = 0x07 << 14;
constexpr int importFiles = 10000, filesAFolder = 100;

// A tone of 246 values, each below 100 and so valid as 7-bit data. The formula alone repeats every
// 1,700 seeds, so bytes 40 to 42 hold the seed in base 100: 12345 gives 45, 23, 1. Seeds below
// 1,000,000 therefore give different tones; the largest used here is 9999 * 64 + 63 = 639,999.
Bytes tone(int seed) {
  Bytes bytes(246);
  for (int i = 0; i < 246; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed * 13 + i * (seed % 17)) % 100);
  bytes[40] = static_cast<uint8_t>(seed % 100);
  bytes[41] = static_cast<uint8_t>(seed / 100 % 100);
  bytes[42] = static_cast<uint8_t>(seed / 10000 % 100);
  return bytes;
}

void append(Bytes* all, const Bytes& part) { all->insert(all->end(), part.begin(), part.end()); }

// File n of the tree: a voice file, a single tone, eight patches with the two
// tones they play, or a bank of 64 tones, in turn.
void writeFile(const fs::path& folder, int n) {
  Bytes bytes;
  std::string name;
  switch (n % 10) {
    case 0: case 1: case 2: case 3: {
      // The header is spelt out by hand; its address 04 00 00 is toneTemporary, 0x04 << 14, split
      // into 7-bit bytes.
      Bytes image = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};
      append(&image, tone(n));
      bytes = withChecksum(image);
      name = "voice" + std::to_string(n) + ".p01";
      break;
    }
    case 4: case 5: case 6:
      bytes = rolandDataSet(0x10, toneTemporary, tone(n));
      name = "tone" + std::to_string(n) + ".syx";
      break;
    case 7: case 8:
      for (int p = 0; p < 8; ++p) {
        // The last two bytes given here carry n in base 100, so the patches of two files differ; p
        // in the fourth and sixth bytes tells the eight of one file apart.
        Bytes patch = {0, 30, 2, static_cast<uint8_t>(p), 2, static_cast<uint8_t>(p + 1), 24, 50, 2, 2, 0, 0, 1, 1, 0, 5,
                       3, 50, static_cast<uint8_t>(n % 100), static_cast<uint8_t>(n / 100 % 100)};
        // Pads the 20 bytes given to 38, the stride of the addresses below, so the eight patches
        // adjoin without a gap.
        patch.resize(38, ' ');
        append(&bytes, rolandDataSet(0x10, patchMemory + p * 38, patch));
      }
      for (int t = 0; t < 2; ++t) append(&bytes, rolandDataSet(0x10, toneMemory + t * 256, tone(n * 3 + t)));
      name = "patches" + std::to_string(n) + ".syx";
      break;
    default:
      // Seeds of two banks never overlap, but they can meet a single tone's: slot 0 of file 9 and
      // the tone of file 576 are both tone(576), so the import also meets equal tones in different
      // files.
      for (int slot = 0; slot < 64; ++slot) append(&bytes, rolandDataSet(0x10, toneMemory + slot * 256, tone(n * 64 + slot)));
      name = "bank" + std::to_string(n) + ".syx";
  }
  std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

fs::path benchFolder(const char* what) {
  fs::path folder = fs::temp_directory_path() / (std::string("tessaline_library_bench_") + what + "_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Progress and summaries of the import go to /dev/null while it is timed.
struct QuietOutput {
  int out, err;
  QuietOutput() {
    // Text still buffered from before must leave through the real output; flushed later, it would
    // be lost to /dev/null.
    std::fflush(nullptr);
    out = dup(1);
    err = dup(2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    close(null);
  }
  ~QuietOutput() {
    // Flushed while 1 and 2 still point at /dev/null, or the import's buffered text would appear
    // once they are restored.
    std::fflush(nullptr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
  }
};

void BM_ImportTenThousandFiles(benchmark::State& state) {
  fs::path folder = benchFolder("import");
  for (int n = 0; n < importFiles; ++n) {
    fs::path sub = folder / "tree" / ("folder" + std::to_string(n / filesAFolder));
    if (n % filesAFolder == 0) fs::create_directories(sub);
    writeFile(sub, n);
  }
  std::string library = (folder / "library.sqlite").string(), tree = (folder / "tree").string();
  bool again = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(library);
    if (again) {
      QuietOutput quiet;
      runLibraryImport(library, {tree});
    }
    state.ResumeTiming();
    QuietOutput quiet;
    if (runLibraryImport(library, {tree}) != 0) state.SkipWithError("the import failed");
  }
  state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(importFiles) * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
  fs::remove_all(folder);
}
BENCHMARK(BM_ImportTenThousandFiles)->ArgName("again")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100,000 entries of made-up names in 100 files; the query for one screen's
// 20 rows, by a few letters typed.
void BM_FilterOverHundredThousandEntries(benchmark::State& state) {
  static const char* const words[] = {"Warm", "Pad", "Bass", "Brass", "Choir", "Bell", "Organ", "Piano", "Str", "Lead",
                                      "Soft", "Hard", "Fat", "Thin", "Glass", "Wood", "Syn", "Vox", "Perc", "Hit"};
  fs::path folder = benchFolder("filter");
  std::string library = (folder / "library.sqlite").string();
  LibraryOpening opening;
  std::string problem;
  std::unique_ptr<LibraryStore> store = LibraryStore::open(library, &opening, &problem);
  if (!store) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (int file = 0; file < 100; ++file) {
    std::vector<StoredRecord> records;
    for (int i = 0; i < 1000; ++i) {
      int n = file * 1000 + i;
      // Entry 45 is "Bell Bass 45". The combination recurs after 400 * 97 = 38,800 entries, so
      // many names occur more than once.
      std::string name = std::string(words[n % 20]) + " " + words[n / 20 % 20] + " " + std::to_string(n % 97);
      char fingerprint[17];
      std::snprintf(fingerprint, sizeof fingerprint, "%016x", n);
      records.push_back({fingerprint, "D-10", n % 3 ? "tone" : "patch", name, "Tone " + std::to_string(i), tone(n), {}});
    }
    int added = 0;
    if (!store->storeFile("/collection/file" + std::to_string(file) + ".syx", 1, 1, records, &added, &problem)) {
      state.SkipWithError(problem.c_str());
      return;
    }
  }
  // The first four grow as a user types; "xq" occurs in no generated name, which gives a search
  // without a name to match.
  const char* typed[] = {"p", "pa", "pad", "pad w", "xq"};
  LibraryQuery query;
  query.text = typed[state.range(0)];
  query.limit = 20;
  std::size_t rows = 0;
  for (auto _ : state) rows = store->search(query, false, &problem).size();
  state.SetLabel("\"" + query.text + "\": " + std::to_string(rows) + " rows");
  fs::remove_all(folder);
}
BENCHMARK(BM_FilterOverHundredThousandEntries)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
