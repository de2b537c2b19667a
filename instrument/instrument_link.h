#pragma once
// The simulated D-10 as a MIDI backend, and a way for tests and benchmarks to
// look at it while it is attached.
#include <memory>

#include "instrument/simulated_d10.h"
#include "platform/midi_backend.h"

std::unique_ptr<MidiBackend> makeSimulatedD10Backend(SimulatedD10::Mode mode, const uint8_t* startTone);
// An interface with nothing connected to it: bytes go out, nothing comes back.
std::unique_ptr<MidiBackend> makeSilentBackend();
// The simulated instrument behind the interface now, or nullptr.
SimulatedD10* attachedSimulatedD10();
