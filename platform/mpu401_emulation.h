#pragma once
// The emulated MPU-401 at ports 0x330/0x331 and what stands behind it.
#include <cstdint>
#include <memory>

#include "platform/midi_backend.h"
#include "platform/midi_bytes.h"

class PortDevice;

// The interface as it answers at the two ports.
PortDevice& emulatedMpuPorts();

// Puts a backend behind the interface; nullptr means no interface at all
// (every port reads FF, as on a PC without the card).
void attachMpuBackend(std::unique_ptr<MidiBackend> backend);

// Whether every byte written to the interface has left its wire, and the
// pause after a system-exclusive message is over (true without a backend).
bool midiOutputDone();
// How many MIDI bytes have passed the interface either way: a count that
// stands still while the program exchanges nothing.
uint64_t midiBytesPassed();

// The interface's pacing: bytes at the wire's pace (wireByteUs), and a
// system-exclusive message is followed by a pause before the next message,
// for the instrument's exclusive buffer.
enum : unsigned { sysExPauseUs = 25000 };
