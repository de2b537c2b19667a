/*
 * Wraps the simulated instrument, or nothing at all, as a MIDI backend: send feeds bytes to the
 * instrument and receive takes what it has sent by the given time. The backend owns its
 * instrument; a file-wide pointer only lends it out.
 */
#include "instrument/instrument_link.h"

namespace {

SimulatedD10* attached = nullptr;

class SimulatedD10Backend : public MidiBackend {
 public:
  SimulatedD10Backend(SimulatedD10::Mode mode, const uint8_t* startTone) : instrument(mode) {
    if (startTone) instrument.loadTone(startTone);
    attached = &instrument;
  }
  // A backend made later has put its own instrument in attached, and destroying this one must
  // leave that in place.
  ~SimulatedD10Backend() override {
    if (attached == &instrument) attached = nullptr;
  }
  void send(uint8_t byte, uint64_t atUs) override { instrument.receive(byte, atUs); }
  bool receive(uint64_t nowUs, uint8_t* byte) override { return instrument.transmit(nowUs, byte); }

 private:
  SimulatedD10 instrument;
};

class SilentBackend : public MidiBackend {
 public:
  void send(uint8_t, uint64_t) override {}
  bool receive(uint64_t, uint8_t*) override { return false; }
};

}  // namespace

std::unique_ptr<MidiBackend> makeSimulatedD10Backend(SimulatedD10::Mode mode, const uint8_t* startTone) {
  return std::make_unique<SimulatedD10Backend>(mode, startTone);
}
std::unique_ptr<MidiBackend> makeSilentBackend() { return std::make_unique<SilentBackend>(); }
SimulatedD10* attachedSimulatedD10() { return attached; }
