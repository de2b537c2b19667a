// A headless shot: the screen as a 16-colour picture and its palette PNG,
// for the overview (graphics) and the voice source browser's text screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "editor/commands.h"
#include "host/png_writer.h"
#include "host/screen_render.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "screens/overview_page.h"
#include "screens/world_drawing.h"
#include "tests/screens/page_voices.h"

namespace {

// Times renderScreen and writePng together, since takeShots makes a new picture and writes the
// file again in each iteration. Both benchmarks prepare their screen once, before the timed loop,
// one with graphics calls and the other through the console. The path holds the process number, so
// two runs at once do not overwrite each other's file.
std::string shotPath() { return "/tmp/tessaline_shot_bench_" + std::to_string(getpid()) + ".png"; }

void takeShots(benchmark::State& state) {
  const std::string path = shotPath();
  std::string error;
  for (auto _ : state) {
    IndexedPicture picture;
    renderScreen(&picture, false);
    if (!writePng(path, picture, &error)) state.SkipWithError(error.c_str());
  }
  std::remove(path.c_str());
}

void BM_ShotOfTheOverview(benchmark::State& state) {
  grInit(vgaDriver, vgaHiMode);
  grGetViewport(&drawing.screenViewport);
  drawing.lowResolution = false;
  loadInitialisedVoice();
  drawOverview(pageHelpLine(overviewPage));
  takeShots(state);
  grClose();
}
BENCHMARK(BM_ShotOfTheOverview)->Unit(benchmark::kMillisecond);

void BM_ShotOfATextScreen(benchmark::State& state) {
  conReset();
  // Rows count from 1; all 25 get text, so the renderer has characters to draw down the whole
  // screen.
  for (int row = 1; row <= 25; ++row) {
    conGotoXY(1, row);
    conPuts("VOICE001.P01  VOICE002.P01  VOICE003.P01  VOICE004.P01  VOICE005.P01");
  }
  takeShots(state);
}
BENCHMARK(BM_ShotOfATextScreen)->Unit(benchmark::kMillisecond);

}  // namespace
