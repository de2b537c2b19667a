#pragma once
// The emulated MPU-401 at ports 0x330/0x331 and what stands behind it.
#include <memory>

#include "platform/midi_backend.h"

class PortDevice;

// The interface as it answers at the two ports.
PortDevice& emulatedMpuPorts();

// Puts a backend behind the interface; nullptr means no interface at all
// (every port reads FF, as on a PC without the card).
void attachMpuBackend(std::unique_ptr<MidiBackend> backend);

// The interface's pacing: the MIDI wire carries 3125 bytes a second, and a
// system-exclusive message is followed by a pause before the next message,
// for the instrument's exclusive buffer.
enum : unsigned { wireByteUs = 320, sysExPauseUs = 25000 };
