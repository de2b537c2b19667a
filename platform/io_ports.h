#pragma once
// The PC's I/O ports, as far as the program uses them: the MPU-401 MIDI
// interface at 0x330 (data) and 0x331 (status and command).
#include <cstdint>

class PortDevice;

enum { mpuDataPort = 0x330, mpuStatusPort = 0x331 };

uint8_t portIn(uint16_t port);
void portOut(uint16_t port, uint8_t value);
// What answers at the ports is the emulated interface unless a test puts a
// device of its own there; nullptr puts the emulated interface back.
void replacePortDevice(PortDevice* device);
