// The tone memory over the link against the wire, on the real clock:
// reading all 64 slots should take the wire time of the requests and the 64
// replies of 266 bytes (5.45 s of replies); writing a slot and reading it
// back, the wire time of the data set, the request and the reply plus the
// pause after a system-exclusive message and the instrument's latency.
#include <benchmark/benchmark.h>

#include "instrument/instrument_link.h"
#include "platform/host.h"
#include "platform/mpu401_emulation.h"
#include "platform/timing.h"
#include "voice/tone_memory_exchange.h"

namespace {

constexpr int requestBytes = 13, replyBytes = 10 + toneSlotSize, requests = toneSlotCount / 4;

uint8_t slots[toneSlotCount][toneSlotSize];
bool filled[toneSlotCount];

void ReadToneMemoryFromSimulatedInstrument(benchmark::State& state) {
  installHost(nullptr);  // real time
  attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  for (auto _ : state) {
    if (readToneMemory(slots, filled, nullptr) != linkDone) state.SkipWithError("no reply");
  }
  double wireMs = (requests * requestBytes + toneSlotCount * replyBytes) * wireByteUs / 1000.0;
  state.counters["wire_ms"] = wireMs;
  attachMpuBackend(nullptr);
}
BENCHMARK(ReadToneMemoryFromSimulatedInstrument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void WriteSlotWithReadBack(benchmark::State& state) {
  installHost(nullptr);
  attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  uint8_t tone[toneDataSize] = {}, held[toneSlotSize];
  for (auto _ : state) {
    if (writeToneSlot(5, tone, toneDataSize, held) != linkDone) state.SkipWithError("not stored");
    state.PauseTiming();
    delayMs(30);  // past the pause after the read-back request
    state.ResumeTiming();
  }
  double wireMs = (10 + toneDataSize + requestBytes + replyBytes) * wireByteUs / 1000.0;
  double pausesMs = static_cast<double>(sysExPauseUs) / 1000 + SimulatedInstrument::replyLatencyUs / 1000.0;
  state.counters["wire_ms"] = wireMs;
  state.counters["pauses_ms"] = pausesMs;
  attachMpuBackend(nullptr);
}
BENCHMARK(WriteSlotWithReadBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
