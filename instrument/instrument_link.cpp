/*
 * Puts a simulated instrument, or a sink that drops everything, behind the MidiBackend interface,
 * and remembers the simulated one built last so that callers can reach it directly.
 */
#include "instrument/instrument_link.h"

namespace {

// Not owned: it points into a live backend, so a copy of it dangles once that backend is
// destroyed.
SimulatedInstrument* attached = nullptr;

class SimulatedInstrumentBackend : public MidiBackend {
 public:
  SimulatedInstrumentBackend(SimulatedInstrument::Mode mode, simulated::Model model, const uint8_t* startTone)
      : instrument(mode, model) {
    if (startTone) instrument.loadTone(startTone);
    attached = &instrument;
  }
  ~SimulatedInstrumentBackend() override {
    // With A built, then B, destroying A must leave B attached.
    if (attached == &instrument) attached = nullptr;
  }
  void send(uint8_t byte, uint64_t atUs) override { instrument.receive(byte, atUs); }
  bool receive(uint64_t nowUs, uint8_t* byte) override { return instrument.transmit(nowUs, byte); }

 private:
  SimulatedInstrument instrument;
};

class SilentBackend : public MidiBackend {
 public:
  void send(uint8_t, uint64_t) override {}
  // *byte stays unwritten here, so it means nothing after false.
  bool receive(uint64_t, uint8_t*) override { return false; }
};

}  // namespace

std::unique_ptr<MidiBackend> makeSimulatedInstrumentBackend(SimulatedInstrument::Mode mode, const uint8_t* startTone,
                                                            simulated::Model model) {
  return std::make_unique<SimulatedInstrumentBackend>(mode, model, startTone);
}
std::unique_ptr<MidiBackend> makeSilentBackend() { return std::make_unique<SilentBackend>(); }
SimulatedInstrument* attachedSimulatedInstrument() { return attached; }
