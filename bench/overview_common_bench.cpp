// Drawing the overview and the common page into the framebuffer at 640 x 480.
#include <benchmark/benchmark.h>

#include "editor/commands.h"
#include "editor/pages.h"
#include "platform/graphics.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/world_drawing.h"
#include "tests/screens/page_voices.h"

namespace {

// The initialised-looking voice with every partial on, so all four summaries are drawn.
void startScreen() {
  grInit(vgaDriver, vgaHiMode);
  grGetViewport(&drawing.screenViewport);
  drawing.lowResolution = false;
  loadInitialisedVoice();
}

void BM_DrawOverview(benchmark::State& state) {
  startScreen();
  for (auto _ : state) drawOverview(pageHelpLine(overviewPage));
  grClose();
}
BENCHMARK(BM_DrawOverview)->Unit(benchmark::kMicrosecond);

void BM_DrawCommonPage(benchmark::State& state) {
  startScreen();
  for (auto _ : state) {
    drawCommonPage();
    highlightCommonField(0);
  }
  grClose();
}
BENCHMARK(BM_DrawCommonPage)->Unit(benchmark::kMicrosecond);

// Up or Down on the common page: the old field plain, the new one selected with its prompt.
void BM_MoveCommonSelection(benchmark::State& state) {
  startScreen();
  drawCommonPage();
  CommonField field = 0;
  for (auto _ : state) {
    unhighlightCommonField(field);
    field = commonFieldDown[field];
    highlightCommonField(field);
  }
  grClose();
}
BENCHMARK(BM_MoveCommonSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
