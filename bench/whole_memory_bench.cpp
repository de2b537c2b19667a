// The whole instrument over the link against the wire, on the real clock,
// with the simulated D-10 paced like it. A backup should take at most 1.05 x
// the wire time of its requests and replies plus the instrument's latency
// before each reply; a restore onto an instrument that differs from the file
// in one patch and one tone at most 1.15 x one full read (sending everything
// and reading it all back would take more than 2.2 x). A comparison or a
// restore of a file asks only for what the file holds: each at most 1.02 x
// the wire time of what crosses and the pauses after the data sets sent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "instrument/instrument_link.h"
#include "instrument/simulated_instrument.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/whole_memory.h"
#include "platform/host.h"
#include "platform/mpu401_emulation.h"
#include "platform/timing.h"
#include "tests/support/instrument_dump.h"

namespace {

constexpr int requestBytes = 13, dataSetFraming = 10;

MemoryDump dump, file;

// The wire time of reading every area, in milliseconds, and the requests it takes.
double backupWireMs(int* requests) {
  int bytes = 0;
  *requests = 0;
  for (int place = 0; place < dumpAreaCount; ++place) {
    int size = dumpAreaSize(place);
    int areaRequests = (size + memoryRequestMost - 1) / memoryRequestMost;
    int packets = (size + dataSetMostBytes - 1) / dataSetMostBytes;  // every area starts on a boundary
    *requests += areaRequests;
    bytes += areaRequests * requestBytes + size + packets * dataSetFraming;
  }
  return bytes * wireByteUs / 1000.0;
}

void BackupFromSimulatedInstrument(benchmark::State& state) {
  installHost(nullptr);  // real time
  attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
  for (auto _ : state)
    if (readInstrumentMemory(nullptr, &dump, nullptr).result != linkDone) state.SkipWithError("no reply");
  int requests = 0;
  double wireMs = backupWireMs(&requests);
  double latencyMs = requests * SimulatedInstrument::replyLatencyUs / 1000.0;
  state.counters["wire_ms"] = wireMs;
  state.counters["latency_ms"] = latencyMs;
  state.counters["budget_ms"] = 1.05 * wireMs + latencyMs;
  attachMpuBackend(nullptr);
}
BENCHMARK(BackupFromSimulatedInstrument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// One full read, then the restore onto a fresh instrument that differs in
// patch A12 and tone i23; the ratio of the two.
void RestoreOfOnePatchAndOneTone(benchmark::State& state) {
  installHost(nullptr);
  double readMs = 0, restoreMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    uint64_t start = monotonicMs();
    if (readInstrumentMemory(nullptr, &file, nullptr).result != linkDone) state.SkipWithError("no reply");
    readMs += static_cast<double>(monotonicMs() - start);
    SimulatedInstrument* d10 = attachedSimulatedInstrument();
    const uint8_t other[] = {'O', 't', 'h', 'e', 'r'};
    d10->loadMemory(recordAddress(modelArea(patchMemoryArea), 1) + 21, other, 5);
    d10->loadMemory(recordAddress(modelArea(toneMemoryArea), 10), other, 5);
    delayMs(30);  // past the pause after the last request
    state.ResumeTiming();
    start = monotonicMs();
    RestoreReport report = restoreMemory(file, nullptr);
    restoreMs += static_cast<double>(monotonicMs() - start);
    if (!restoreVerified(report) || report.dataSetsSent != 2) state.SkipWithError("not restored as expected");
  }
  state.counters["full_read_ms"] = readMs / static_cast<double>(state.iterations());
  state.counters["ratio_to_full_read"] = restoreMs / readMs;
  attachMpuBackend(nullptr);
}
BENCHMARK(RestoreOfOnePatchAndOneTone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);


// What crosses the cable either way, counted byte by byte.
class CountingBackend : public MidiBackend {
 public:
  CountingBackend(std::unique_ptr<MidiBackend> behind, long* crossed) : instrument(std::move(behind)), bytes(crossed) {}
  void send(uint8_t byte, uint64_t atUs) override {
    ++*bytes;
    instrument->send(byte, atUs);
  }
  bool receive(uint64_t nowUs, uint8_t* byte) override {
    bool got = instrument->receive(nowUs, byte);
    *bytes += got;
    return got;
  }

 private:
  std::unique_ptr<MidiBackend> instrument;
  long* bytes;
};

// A comparison or a restore of file against a fresh simulated D-10, on the
// real clock: its time against the wire time of what crossed, and the
// pauses the instrument is given after each data set it is sent.
void AgainstSimulatedInstrument(benchmark::State& state, bool restoring) {
  installHost(nullptr);
  long crossed = 0;
  int dataSets = 0;
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    attachMpuBackend(std::make_unique<CountingBackend>(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), &crossed));
    crossed = 0;
    delayMs(30);
    state.ResumeTiming();
    uint64_t start = monotonicMs();
    if (restoring) {
      RestoreReport report = restoreMemory(file, nullptr);
      if (!restoreVerified(report)) state.SkipWithError("not restored");
      dataSets = report.dataSetsSent;
    } else {
      if (readWhatTheFileHolds(file, &dump, nullptr).result != linkDone) state.SkipWithError("no reply");
      if (instrumentDifferences(file, dump, "file").empty()) state.SkipWithError("no differences");
    }
    ms += static_cast<double>(monotonicMs() - start);
  }
  double wireMs = static_cast<double>(crossed) * wireByteUs / 1000.0;
  double pausesMs = dataSets * sysExPauseUs / 1000.0;
  state.counters["crossed_bytes"] = static_cast<double>(crossed);
  state.counters["wire_ms"] = wireMs;
  state.counters["data_set_pauses_ms"] = pausesMs;
  state.counters["ratio_to_wire"] = ms / static_cast<double>(state.iterations()) / wireMs;
  state.counters["ratio_to_wire_and_pauses"] = ms / static_cast<double>(state.iterations()) / (wireMs + pausesMs);
  attachMpuBackend(nullptr);
}

// The D-5's factory dump (a real file from outside: read where it stands,
// skipped when it is not there): the D-10's areas of it, which the simulated
// D-10 differs from almost everywhere.
const char d5DumpPath[] = "/work/shared/fixtures/factory-dump/d5-factory.mid";
bool loadD5Dump(benchmark::State& state) {
  DumpReadCounts counts;
  std::string problem;
  if (loadDumpFile(d5DumpPath, &file, &counts, &problem)) return true;
  state.SkipWithError("no D-5 factory dump here");
  return false;
}
void CompareOfTheD5FactoryDump(benchmark::State& state) {
  if (loadD5Dump(state)) AgainstSimulatedInstrument(state, false);
}
void RestoreOfTheD5FactoryDump(benchmark::State& state) {
  if (loadD5Dump(state)) AgainstSimulatedInstrument(state, true);
}
BENCHMARK(CompareOfTheD5FactoryDump)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(RestoreOfTheD5FactoryDump)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A file of the instrument's 128 patches and the first 512 bytes of its
// rhythm patterns, one patch and one pattern byte changed: only those 512
// of the 16,384 bytes need cross.
void holdPatchesAndPartOfThePatterns() {
  SimulatedInstrument d10;
  dumpOfInstrument(d10, &file);
  for (int place = 0; place < dumpAreaCount; ++place) {
    MemoryAreaId area = dumpAreas[place].area;
    int keep = area == patchMemoryArea ? dumpAreaSize(place) : area == rhythmPatternArea ? 512 : 0;
    std::fill(file.known + dumpAreaOffset(place) + keep, file.known + dumpAreaOffset(place) + dumpAreaSize(place), false);
  }
  file.bytes[dumpIndexOf(recordAddress(modelArea(patchMemoryArea), 1) + 21)] ^= 1;
  file.bytes[dumpIndexOf(modelArea(rhythmPatternArea).start + 300)] ^= 1;
}
void CompareOfPatchesAndPartOfThePatterns(benchmark::State& state) {
  holdPatchesAndPartOfThePatterns();
  AgainstSimulatedInstrument(state, false);
}
void RestoreOfPatchesAndPartOfThePatterns(benchmark::State& state) {
  holdPatchesAndPartOfThePatterns();
  AgainstSimulatedInstrument(state, true);
}
BENCHMARK(CompareOfPatchesAndPartOfThePatterns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(RestoreOfPatchesAndPartOfThePatterns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
