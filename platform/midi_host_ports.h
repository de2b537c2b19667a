#pragma once
// The backends of the two host MIDI systems, opened on a pair of ports that
// chooseMidiPorts() found (platform/midi_port_search.h): the ALSA sequencer
// through RtMidi (midi_alsa.cpp), JACK through its own library
// (midi_jack.cpp). nullptr with a one-line reason when they cannot open.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/midi_backend.h"
#include "platform/midi_message_assembly.h"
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

// What the two host backends share: the bytes written go out as whole
// messages, each while the far end's ports are there, and the wire counts as
// busy for each either way (at its speed, after what went before, from when
// the port took it); input that did not fit is said once for the port.
class HostPortBackend : public MidiBackend {
 public:
  explicit HostPortBackend(const MidiPortChoice& ports) : choice(ports) {}
  void send(uint8_t byte, uint64_t atUs) final;
  bool pacesItsWire() const final { return true; }
  uint64_t wireFreeUs() const final { return wireFree; }

 protected:
  MidiPortChoice choice;
  std::atomic<bool> dropped{false};  // input did not fit, set from the system's own thread
  // Whether both ports are there to send to; a lost pair is looked for again.
  virtual bool portsThere() = 0;
  virtual void putMessage(const MidiMessage& message) = 0;
  void noteDropped();
  // Before the ports close, on every way out of the program: returns once
  // every message handed over is on the wire (the system has taken it and
  // the wire's time for it has passed), or after a bound, said on stderr.
  void finishSending();
  // Whether the system has passed on every message put to it.
  virtual bool allPassedOn() { return true; }

 private:
  MidiMessageAssembler assembler;
  uint64_t wireFree = 0;
  bool droppedSaid = false;
};
