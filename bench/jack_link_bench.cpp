// The host MIDI path through a real JACK server, against the simulated D-10
// on JACK ports paced like the MIDI wire (tools/jack_far_end), each byte's
// wire time counted once: a Get should take at most 1.02 x (the wire time of
// 13 + 256 bytes + the far end's reply latency); sending all 64 tones at most
// 1.05 x (their wire time + the pauses between them); writing a slot and
// reading it back at most 1.05 x (the wire time of the data set, the request
// and the reply + the pause + the latency); a stepped value should reach the
// far end within a JACK period or two (the port takes it whole, at once, and
// the far end's own wire carries it from there). Needs a JACK server
// (JACK_DEFAULT_SERVER):
//   JACK_PERIOD=64 bash scripts/with-jack-server.sh build/tessaline_bench --benchmark_filter=Jack
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/midi_link_assembly.h"
#include "instrument/simulated_instrument.h"
#include "operations/instrument_commands.h"
#include "platform/host.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/jack_far_end.h"
#include "voice/instrument_model.h"
#include "voice/mpu401.h"
#include "voice/tone_memory_exchange.h"
#include "voice/tone_temporary_sending.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t nowUs() { return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count(); }

// When the far end took each message from JACK (the system's monotonic clock, as steady_clock).
std::vector<int64_t> farEndTimes(const JackFarEnd& far) {
  std::ifstream times(far.timesPath());
  std::vector<int64_t> receivedUs;
  for (int64_t at; times >> at;) receivedUs.push_back(at);
  return receivedUs;
}

bool openFarEnd(benchmark::State& state, JackFarEnd* far) {
  if (!far->start(JACK_FAR_END_BINARY, "Bench " + std::string(modelName()))) {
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
    bool fetched = fetchVoice();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
    if (!fetched) state.SkipWithError("no reply from the far end");
  }
  double limitMs = (13 + 256) * wireByteUs / 1000.0 + SimulatedInstrument::replyLatencyUs / 1000.0;
  state.counters["wire_and_latency_ms"] = limitMs;
  state.counters["mean_ratio"] = sumMs / state.iterations() / limitMs;
  state.counters["worst_ratio"] = worstMs / limitMs;
  closeMidiLink();
  far.stop();
}
BENCHMARK(JackGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// From the call that sends a stepped value to the far end's reading it from
// JACK; its clock is the system's monotonic one.
void JackSteppedValue(benchmark::State& state) {
  JackFarEnd far;
  if (!openFarEnd(state, &far)) return;
  std::vector<int64_t> sentUs;
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // past the pause after the last message
    state.ResumeTiming();
    sentUs.push_back(nowUs());
    sendParameter(++value & 0x7F, 171);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  closeMidiLink();
  far.stop();
  std::vector<int64_t> receivedUs = farEndTimes(far);
  if (receivedUs.size() != sentUs.size()) {
    state.SkipWithError("the far end did not receive every step");
    return;
  }
  double sumMs = 0, worstMs = 0;
  for (std::size_t i = 0; i < sentUs.size(); ++i) {
    double ms = (receivedUs[i] - sentUs[i]) / 1000.0;
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
  }
  state.counters["to_far_end_mean_ms"] = sumMs / sentUs.size();
  state.counters["to_far_end_worst_ms"] = worstMs;
}
BENCHMARK(JackSteppedValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The 64 tones of a bank as the tone memory screen's D sends them, from the
// first byte until the far end's wire has carried the last tone.
void JackSendAllTones(benchmark::State& state) {
  JackFarEnd far;
  if (!openFarEnd(state, &far)) return;
  static uint8_t tone[toneSlotSize] = {};
  std::vector<int64_t> startUs;
  for (auto _ : state) {
    startUs.push_back(nowUs());
    for (int slot = 0; slot < toneSlotCount; ++slot)
      if (sendToneSlot(slot, tone, toneSlotSize) != linkDone) state.SkipWithError("not sent");
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the last tone's wire and pause
    state.ResumeTiming();
  }
  closeMidiLink();
  far.stop();
  std::vector<int64_t> receivedUs = farEndTimes(far);
  if (receivedUs.size() != startUs.size() * toneSlotCount) {
    state.SkipWithError("the far end did not receive every tone");
    return;
  }
  constexpr double toneWireMs = (10 + toneSlotSize) * wireByteUs / 1000.0;
  double limitMs = double(toneSlotCount) * toneWireMs + (toneSlotCount - 1) * double(sysExPauseUs) / 1000.0, worstMs = 0, sumMs = 0;
  for (std::size_t i = 0; i < startUs.size(); ++i) {
    double ms = (receivedUs[(i + 1) * toneSlotCount - 1] - startUs[i]) / 1000.0 + toneWireMs;
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
  }
  state.counters["wire_and_pauses_ms"] = limitMs;
  state.counters["mean_ratio"] = sumMs / startUs.size() / limitMs;
  state.counters["worst_ratio"] = worstMs / limitMs;
}
BENCHMARK(JackSendAllTones)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// W on the tone memory screen: a tone's data set to a slot, then the slot read back.
void JackWriteSlotWithReadBack(benchmark::State& state) {
  JackFarEnd far;
  if (!openFarEnd(state, &far)) return;
  uint8_t tone[toneDataSize] = {}, held[toneSlotSize];
  double worstMs = 0, sumMs = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    if (writeToneSlot(5, tone, toneDataSize, held) != linkDone) state.SkipWithError("not stored");
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    sumMs += ms;
    worstMs = std::max(worstMs, ms);
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // past the pause after the read-back request
    state.ResumeTiming();
  }
  double limitMs = (10 + toneDataSize + 13 + 10 + toneSlotSize) * wireByteUs / 1000.0 + double(sysExPauseUs) / 1000.0 +
                   SimulatedInstrument::replyLatencyUs / 1000.0;
  state.counters["wire_pause_latency_ms"] = limitMs;
  state.counters["mean_ratio"] = sumMs / state.iterations() / limitMs;
  state.counters["worst_ratio"] = worstMs / limitMs;
  closeMidiLink();
  far.stop();
}
BENCHMARK(JackWriteSlotWithReadBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
