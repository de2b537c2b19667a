#include "platform/midi_link.h"
#include "platform/io_ports.h"

// Placeholder until the MPU-401 emulation lands: an interface with nothing behind it.
bool openMidiLink(const MidiSettings&, std::string*) { return true; }
void closeMidiLink() {}
bool listMidiPorts(FILE*, std::string* error) {
  *error = "no MIDI support yet";
  return false;
}
uint8_t portIn(uint16_t port) { return port == mpuStatusPort ? 0x80 : 0xFF; }
void portOut(uint16_t, uint8_t) {}
