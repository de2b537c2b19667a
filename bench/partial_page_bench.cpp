// Drawing the partial page into the framebuffer at 640 x 480, whole and one field at a time.
#include <benchmark/benchmark.h>

#include <cstring>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "platform/graphics.h"
#include "screens/envelope_panels.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// A voice with every value somewhere in its range, so graphs and texts are all drawn.
void startPage() {
  grInit(vgaDriver, vgaHiMode);
  grGetViewport(&drawing.screenViewport);
  drawing.lowResolution = false;
  for (int i = 8; i < 254; ++i) voiceSession.workingVoice[i] = uint8_t((i * 37) % 90);
  drawPartialPage(0, pageHelpLine(partialPage));
}

void BM_DrawPartialPage(benchmark::State& state) {
  startPage();
  for (auto _ : state) {
    drawPartialPage(0, pageHelpLine(partialPage));
    highlightPartialField(session.pageState.field);
  }
  grClose();
}
BENCHMARK(BM_DrawPartialPage)->Unit(benchmark::kMicrosecond);

// An arrow key: the old field plain, the new one selected with its prompt.
void BM_MoveSelection(benchmark::State& state) {
  startPage();
  PartialField field = 0;
  for (auto _ : state) {
    unhighlightPartialField(field);
    field = (field + 1) % partialFieldCount;
    highlightPartialField(field);
  }
  grClose();
}
BENCHMARK(BM_MoveSelection)->Unit(benchmark::kMicrosecond);

void BM_HighlightPartialField(benchmark::State& state) {
  startPage();
  PartialField field = 0;
  for (auto _ : state) {
    highlightPartialField(field);
    field = (field + 1) % partialFieldCount;
  }
  grClose();
}
BENCHMARK(BM_HighlightPartialField)->Unit(benchmark::kMicrosecond);

// A stepped envelope value: the field and its graph.
void BM_EnvelopeValueRedraw(benchmark::State& state) {
  startPage();
  for (auto _ : state) {
    highlightPartialField(0);
    drawTvaEnvelope(0);
  }
  grClose();
}
BENCHMARK(BM_EnvelopeValueRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
