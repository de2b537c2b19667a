#pragma once
// The backends of the two host MIDI systems, opened on a pair of ports that
// chooseMidiPorts() found (platform/midi_port_search.h): the ALSA sequencer
// through RtMidi (midi_alsa.cpp), JACK through its own library
// (midi_jack.cpp). nullptr with a one-line reason when they cannot open.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/midi_backend.h"
#include "platform/midi_port_search.h"
#include "platform/mpu401_emulation.h"

std::unique_ptr<MidiBackend> openAlsaMidiBackend(const MidiPortChoice& ports, std::string* error);
std::unique_ptr<MidiBackend> openJackMidiBackend(const MidiPortChoice& ports, std::string* error);
// The ALSA sequencer's ports; false when it is not there.
bool listAlsaMidiPorts(MidiSystemPorts* ports);

// What a port keeps of its input until the program takes it: a message as
// long as it fits; a real-time byte (what a far end at software speed floods
// the input with: active sensing, clock) only while little is waiting, so
// that a reply behind a flood is still taken within its bound.
constexpr std::size_t incomingLimit = 16384, realTimeRoom = 1024;
inline bool keepsIncoming(std::size_t held, std::size_t size, uint8_t status) {
  return held + size <= (status >= 0xF8 ? realTimeRoom : incomingLimit);
}

// The one line said when a port's input comes faster than it can be taken
// and some of it had to be dropped; said once for a port.
void sayMidiInputDropped(const MidiPortChoice& ports);
// How a host port's message goes on its wire: after what went before,
// at the wire's speed from when the port took it.
inline uint64_t hostWireFreeAfter(uint64_t wireFreeUs, uint64_t takenUs, std::size_t bytes) {
  return (wireFreeUs > takenUs ? wireFreeUs : takenUs) + bytes * wireByteUs;
}
