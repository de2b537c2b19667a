// The voice source browser over a directory of many voice files: reading the
// directory, sorting the names and drawing the first page until it waits for
// a key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "operations/operations_session.h"
#include "operations/source_browser.h"
#include "operations/voice_files.h"
#include "tests/support/headless_fixture.h"

namespace {

void BM_OpenBrowserOverVoiceFiles(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path previous = fs::current_path();
  fs::path folder = fs::temp_directory_path() / ("tessaline_browser_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  for (int i = 0; i < state.range(0); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "voice-%04d.p01", (i * 7919) % 10000);  // not in sorted order
    std::ofstream(name, std::ios::binary).put('\0');
  }
  for (auto _ : state) {
    resetHeadless((folder / "shots").string());
    int chosen = runHeadless([] {
      char fileName[fileNameSize];
      return browseVoiceSources(fileName);
    });
    if (chosen != 3 || operations.browser.lastEntry != state.range(0)) state.SkipWithError("the browser did not list every file");
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(BM_OpenBrowserOverVoiceFiles)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
