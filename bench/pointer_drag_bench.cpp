// A drag of an envelope's breakpoint across the whole graph on the real
// clock, through the emulated MPU-401's pacing: the CPU time of drawing and
// sending per pointer event (should stay under 1 ms), and the most bytes the
// wire carried in any one second (never more than its 3,125).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "editor/editor_session.h"
#include "editor/main_loop.h"
#include "editor/mouse_commands.h"
#include "editor/pages.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/mpu401_emulation.h"
#include "screens/envelope_panels.h"
#include "screens/world_drawing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Keeps the wire time of every byte sent.
class WireTimes : public MidiBackend {
 public:
  std::deque<uint64_t>* times;
  explicit WireTimes(std::deque<uint64_t>* kept) : times(kept) {}
  void send(uint8_t, uint64_t wireUs) override { times->push_back(wireUs); }
  bool receive(uint64_t, uint8_t*) override { return false; }
};

std::size_t mostInOneSecond(const std::deque<uint64_t>& times) {
  std::size_t most = 0, first = 0;
  for (std::size_t last = 0; last < times.size(); ++last) {
    while (times[last] - times[first] >= 1000000) ++first;
    most = std::max(most, last - first + 1);
  }
  return most;
}

void put(MouseEvent::Kind kind, int x, int y) {
  MouseEvent event;
  event.kind = kind;
  event.x = static_cast<int16_t>(x);
  event.y = static_cast<int16_t>(y);
  mousePut(event);
}

void DragAcrossTheGraph(benchmark::State& state) {
  installHost(nullptr);  // real time
  std::deque<uint64_t> wire;
  attachMpuBackend(std::make_unique<WireTimes>(&wire));
  resetEditorSession();  // before graphics start: the session starts with no screen recorded
  grInit(vgaDriver, vgaHiMode);
  grGetViewport(&drawing.screenViewport);
  const int events = static_cast<int>(state.range(0));
  double worstMs = 0, totalMs = 0;
  long handled = 0;
  for (auto _ : state) {
    for (int p = 0; p < partialCount; ++p)
      for (int i = 0; i < partialBlockSize; ++i) partialByte(voiceSession.workingVoice, p, i) = 30;
    keyboardClear();
    keyboardPut(0);
    keyboardPut(0x3B);  // F1: the partial page, drawn again
    handleKey();
    EnvelopeHandle start = partialPageEnvelope(tvaEnvelope, 0).handles[1];
    put(MouseEvent::press, start.x, start.y);
    handlePagePointer();
    // Right across the graph and up to its top, a move every 4 ms (a 250 Hz mouse).
    for (int i = 1; i <= events; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
      put(MouseEvent::motion, start.x + (639 - start.x) * i / events, start.y - start.y * i / events);
      double before = threadCpuMs();
      handlePagePointer();
      double ms = threadCpuMs() - before;
      worstMs = std::max(worstMs, ms);
      totalMs += ms;
      ++handled;
    }
    put(MouseEvent::release, 639, 0);
    handlePagePointer();
  }
  state.counters["cpu_ms_per_event"] = totalMs / handled;
  state.counters["worst_cpu_ms"] = worstMs;
  state.counters["most_bytes_in_1s"] = static_cast<double>(mostInOneSecond(wire));
  state.counters["bytes"] = static_cast<double>(wire.size());
  grClose();
  attachMpuBackend(nullptr);
}
BENCHMARK(DragAcrossTheGraph)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
