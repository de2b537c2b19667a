// The host MIDI path through a real JACK server, against the simulated D-10
// on JACK ports paced like the MIDI wire (tools/jack_far_end): a Get should
// take at most 1.05 x (the wire time of 13 + 256 bytes + the far end's reply
// latency), and a stepped value should reach the far end within 1 ms plus
// its own wire time (11 bytes). Needs a JACK server (JACK_DEFAULT_SERVER):
//   JACK_PERIOD=64 bash scripts/with-jack-server.sh build/tessaline_bench --benchmark_filter=Jack
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "host/midi_link_assembly.h"
#include "instrument/simulated_d10.h"
#include "platform/host.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/jack_far_end.h"
#include "voice/instrument_exchange.h"
#include "voice/mpu401.h"
#include "voice/send_hooks.h"

namespace {

using Clock = std::chrono::steady_clock;

bool openFarEnd(benchmark::State& state, JackFarEnd* far) {
  if (!far->start(JACK_FAR_END_BINARY, "Bench D-10")) {
    state.SkipWithError(far->failure().c_str());
    return false;
  }
  installHost(nullptr);  // real time
  MidiSettings settings;
  settings.link = "jack:" + far->clientName();
  std::string error;
  if (!openMidiLink(settings, &error)) {
    state.SkipWithError(error.c_str());
    return false;
  }
  return true;
}

void JackGet(benchmark::State& state) {
  JackFarEnd far;
  if (!openFarEnd(state, &far)) return;
  double worstMs = 0, sumMs = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    requestVoice();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
    if (mpuFault != mpuOk) state.SkipWithError("no reply from the far end");
  }
  double limitMs = (13 + 256) * wireByteUs / 1000.0 + SimulatedD10::replyLatencyUs / 1000.0;
  state.counters["wire_and_latency_ms"] = limitMs;
  state.counters["mean_ratio"] = sumMs / state.iterations() / limitMs;
  state.counters["worst_ratio"] = worstMs / limitMs;
  closeMidiLink();
  far.stop();
}
BENCHMARK(JackGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// From the call that sends a stepped value to the far end's reading it from
// JACK, less the 11 bytes' wire time; its clock is the system's monotonic one.
void JackSteppedValue(benchmark::State& state) {
  JackFarEnd far;
  if (!openFarEnd(state, &far)) return;
  std::vector<int64_t> sentUs;
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // past the pause after the last message
    state.ResumeTiming();
    sentUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count());
    sendParameter(++value & 0x7F, 171);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  closeMidiLink();
  far.stop();
  std::ifstream times(far.timesPath());
  std::vector<int64_t> receivedUs;
  for (int64_t at; times >> at;) receivedUs.push_back(at);
  if (receivedUs.size() != sentUs.size()) {
    state.SkipWithError("the far end did not receive every step");
    return;
  }
  double wireMs = 11 * wireByteUs / 1000.0, sumMs = 0, worstMs = 0;
  for (std::size_t i = 0; i < sentUs.size(); ++i) {
    double ms = (receivedUs[i] - sentUs[i]) / 1000.0 - wireMs;
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
  }
  state.counters["beyond_wire_mean_ms"] = sumMs / sentUs.size();
  state.counters["beyond_wire_worst_ms"] = worstMs;
}
BENCHMARK(JackSteppedValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
