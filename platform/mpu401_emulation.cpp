#include "platform/mpu401_emulation.h"

#include <algorithm>
#include <deque>

#include "platform/io_ports.h"
#include "platform/midi_bytes.h"
#include "platform/midi_log.h"
#include "platform/midi_port.h"
#include "platform/mpu401_codes.h"
#include "platform/port_device.h"
#include "platform/timing.h"

uint64_t linkClockUs() { return monotonicMs() * 1000; }

namespace {

// The clock counts whole milliseconds and a program waiting for the
// transmitter sleeps a millisecond at a time, so the transmitter may run
// ahead of the wire: the wire then never runs dry while a long message is
// written (one millisecond of slack lost 7 % of the wire). Four take a
// one-parameter data set (11 bytes, 3.5 ms) whole, so a stepped value is
// written without a single wait; the wire's pace is kept all the same.
constexpr uint64_t transmitSlackUs = 4000;
constexpr std::size_t maxAcknowledges = 4;  // acknowledges nobody reads do not pile up
// MIDI IN is a wire too: bytes reach the data register no faster than it
// carries them, so input that a host port hands over faster (a flood of
// active sensing or clock) leaves the data register empty between two bytes
// and the transmitter can always be reached. A port hands over a whole
// message at once when its last byte has come, so the register may run as
// far ahead as a message's worth of wire time, a long data set included.
constexpr uint64_t receiveAheadUs = 100000;

// The interface in UART mode: commands answered with FE, data bytes passed
// straight to the backend and from it, the transmitter paced to the wire.
class EmulatedMpu : public PortDevice {
 public:
  std::unique_ptr<MidiBackend> backend;
  uint64_t bytesPassed = 0;

  void attach(std::unique_ptr<MidiBackend> newBackend) {
    backend = std::move(newBackend);
    uart = dataWaiting = false;
    acknowledges.clear();
    wireFreeUs = pauseUntilUs = receiveFreeUs = 0;
  }

  uint8_t in(uint16_t port) override {
    if (!backend) return 0xFF;
    fillDataRegister();
    if (port == mpuStatusPort) return (dataWaiting ? 0 : mpuReceiveEmpty) | (busy() ? mpuTransmitBusy : 0);
    if (!dataWaiting) return 0xFF;
    dataWaiting = false;
    return dataRegister;
  }

  void out(uint16_t port, uint8_t value) override {
    if (!backend) return;
    if (port == mpuStatusPort) {
      logMidiCommand(value);
      if (value == mpuResetCommand) uart = false;
      if (value == mpuUartCommand) uart = true;
      dataWaiting = false;  // a command's acknowledge takes the data port
      if (acknowledges.size() < maxAcknowledges) acknowledges.push_back(mpuAcknowledge);
      return;
    }
    if (!uart) return;
    logMidiOut(value);
    ++bytesPassed;
    uint64_t now = linkClockUs();
    if (backend->pacesItsWire()) {
      backend->send(value, now);
      wireFreeUs = std::max(wireFreeUs, backend->wireFreeUs());
    } else {
      wireFreeUs = std::max(wireFreeUs, now) + wireByteUs;
      backend->send(value, wireFreeUs);
    }
    if (value == sysExEnd) pauseUntilUs = wireFreeUs + sysExPauseUs;
  }

  bool outputDone() const {
    uint64_t now = linkClockUs();
    return !backend || (wireFreeUs <= now && pauseUntilUs <= now);
  }

 private:
  bool uart = false;
  bool dataWaiting = false;
  uint8_t dataRegister = 0;
  std::deque<uint8_t> acknowledges;
  uint64_t wireFreeUs = 0;    // when the last byte written has left the wire
  uint64_t pauseUntilUs = 0;  // the end of the pause after a system-exclusive message
  uint64_t receiveFreeUs = 0;  // when MIDI IN can have brought the next byte

  bool busy() const {
    uint64_t now = linkClockUs();
    return wireFreeUs > now + transmitSlackUs || pauseUntilUs > now;
  }

  void fillDataRegister() {
    if (dataWaiting) return;
    if (!acknowledges.empty()) {
      dataRegister = acknowledges.front();
      acknowledges.pop_front();
      dataWaiting = true;
      return;
    }
    uint64_t now = linkClockUs();
    if (!uart || receiveFreeUs > now || !backend->receive(now, &dataRegister)) return;
    logMidiIn(dataRegister);
    ++bytesPassed;
    dataWaiting = true;
    receiveFreeUs = std::max(receiveFreeUs + receiveAheadUs, now) - receiveAheadUs + wireByteUs;
  }
};

EmulatedMpu emulatedMpu;

}  // namespace

void attachMpuBackend(std::unique_ptr<MidiBackend> backend) { emulatedMpu.attach(std::move(backend)); }

bool midiOutputDone() { return emulatedMpu.outputDone(); }
uint64_t midiBytesPassed() { return emulatedMpu.bytesPassed; }

bool midiPortLost() { return emulatedMpu.backend && emulatedMpu.backend->lost(); }

PortDevice& emulatedMpuPorts() { return emulatedMpu; }
