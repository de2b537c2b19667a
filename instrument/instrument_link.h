#pragma once
// The simulated instrument as a MIDI backend, and a way for tests and benchmarks to
// look at it while it is attached.
#include <memory>

#include "instrument/simulated_instrument.h"
#include "platform/midi_backend.h"

// The simulated model, its part 1 holding startTone's 246 bytes unless that is nullptr.
std::unique_ptr<MidiBackend> makeSimulatedInstrumentBackend(SimulatedInstrument::Mode mode, const uint8_t* startTone,
                                                            simulated::Model model = simulated::d10);
// An interface with nothing connected to it: bytes go out, nothing comes back.
std::unique_ptr<MidiBackend> makeSilentBackend();
// The simulated instrument behind the interface now, or nullptr.
SimulatedInstrument* attachedSimulatedInstrument();
