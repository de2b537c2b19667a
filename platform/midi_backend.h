#pragma once
// What stands behind the emulated MPU-401: the MIDI cable's two ends as the
// interface sees them. Times are the link clock in microseconds (the host's
// clock, virtual under the headless host).
#include <cstdint>
#include <memory>
#include <string>

class MidiBackend {
 public:
  virtual ~MidiBackend() = default;
  // A byte written to MIDI OUT: at atUs it has left the interface's wire,
  // or, for a backend that paces its own wire, it has been written.
  virtual void send(uint8_t byte, uint64_t atUs) = 0;
  // The next byte that has arrived at MIDI IN by nowUs, if there is one.
  virtual bool receive(uint64_t nowUs, uint8_t* byte) = 0;
  // A host port takes whole messages and puts each on its own MIDI wire
  // once it has the message's last byte. Such a port paces the line: the
  // interface hands its bytes on as they are written and counts the wire
  // as busy until wireFreeUs(), so each byte's wire time is counted once.
  virtual bool pacesItsWire() const { return false; }
  virtual uint64_t wireFreeUs() const { return 0; }
  // The port behind the backend is gone, or has gone away since the last
  // call (a far end that went and came back between two messages counts
  // too); it may come back at a later message.
  virtual bool lost() { return false; }
};

uint64_t linkClockUs();

// The host backends; nullptr with a one-line reason when they cannot open.
// A host port is a port of the ALSA sequencer or of JACK (platform/midi_port_search.h).
std::unique_ptr<MidiBackend> openHostPortBackend(const std::string& port, std::string* error);
std::unique_ptr<MidiBackend> openRawMidiBackend(const std::string& path, std::string* error);
