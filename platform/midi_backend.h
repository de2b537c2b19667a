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
  // A byte written to MIDI OUT; it has left the wire at atUs.
  virtual void send(uint8_t byte, uint64_t atUs) = 0;
  // The next byte that has arrived at MIDI IN by nowUs, if there is one.
  virtual bool receive(uint64_t nowUs, uint8_t* byte) = 0;
  // When what was sent has left the host's own MIDI wire, where that is
  // later than the interface's pacing: a port that takes whole messages
  // starts a message's wire time only at its last byte. 0: never later.
  virtual uint64_t wireFreeUs() const { return 0; }
  // The port behind the backend has gone away (a device unplugged, a JACK
  // client or server gone); it may come back at a later message.
  virtual bool lost() const { return false; }
};

uint64_t linkClockUs();

// The host backends; nullptr with a one-line reason when they cannot open.
std::unique_ptr<MidiBackend> openRtMidiBackend(const std::string& port, std::string* error);
std::unique_ptr<MidiBackend> openRawMidiBackend(const std::string& path, std::string* error);
