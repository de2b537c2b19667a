// The instrument link against its physical limits, on the real clock: a Get
// of the simulated D-10 should take the wire time of 13 + 256 bytes (86.1 ms)
// plus the instrument's latency; a stepped value should reach the wire
// within a millisecond of its key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "host/midi_link_assembly.h"
#include "platform/mpu401_emulation.h"
#include "operations/instrument_commands.h"
#include "voice/mpu401.h"

namespace {

using Clock = std::chrono::steady_clock;

void GetFromSimulatedInstrument(benchmark::State& state) {
  installHost(nullptr);  // real time
  MidiSettings settings;
  std::string error;
  openMidiLink(settings, &error);
  for (auto _ : state) {
    if (!fetchVoice()) state.SkipWithError("no reply");
  }
  double expectedMs = (13 + 256) * wireByteUs / 1000.0 + SimulatedInstrument::replyLatencyUs / 1000.0;
  state.counters["expected_ms"] = expectedMs;
  closeMidiLink();
}
BENCHMARK(GetFromSimulatedInstrument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Notes when the first byte of a message reaches the wire.
class FirstByteClock : public MidiBackend {
 public:
  Clock::time_point* firstByte;
  explicit FirstByteClock(Clock::time_point* at) : firstByte(at) {}
  void send(uint8_t byte, uint64_t) override {
    if (byte == 0xF0) *firstByte = Clock::now();
  }
  bool receive(uint64_t, uint8_t*) override { return false; }
};

void SteppedValueToWire(benchmark::State& state) {
  installHost(nullptr);
  Clock::time_point firstByte;
  attachMpuBackend(std::make_unique<FirstByteClock>(&firstByte));
  grInit(vgaDriver, vgaHiMode);
  keyboardClear();
  keyboardPut(0);
  keyboardPut(0x3B);  // F1: the partial page
  handleKey();
  session.pageState.field = tvaLevelField;
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the pause after the last message
    state.ResumeTiming();
    Clock::time_point key = Clock::now();
    keyboardPut('+');
    handleKey();
    double ms = std::chrono::duration<double, std::milli>(firstByte - key).count();
    worstMs = std::max(worstMs, ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["worst_ms"] = worstMs;
  grClose();
  attachMpuBackend(nullptr);
}
BENCHMARK(SteppedValueToWire)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

}  // namespace
