#pragma once
// What answers at the MPU-401's two ports. Normally the emulated interface
// of the MIDI link; a test may put its own device there instead, through
// replacePortDevice in platform/io_ports.h.
#include <cstdint>

class PortDevice {
 public:
  virtual ~PortDevice() = default;
  virtual uint8_t in(uint16_t port) = 0;
  virtual void out(uint16_t port, uint8_t value) = 0;
};
