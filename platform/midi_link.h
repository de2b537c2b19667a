#pragma once
// What stands behind the emulated MPU-401 at ports 0x330/0x331: a host MIDI
// port, a raw MIDI byte stream, the built-in simulated D-10, or nothing.
#include <cstdio>
#include <string>

struct MidiSettings {
  std::string link = "virtual";   // "virtual", "virtual:silent", "virtual:noisy", "none", "raw:PATH", a port name part or number
  std::string logPath;            // empty: no log
  std::string instrumentVoicePath;  // start the simulated D-10 with this voice file's 246 data bytes
};

// Opens the link; on failure returns false with a one-line reason.
bool openMidiLink(const MidiSettings& settings, std::string* error);
void closeMidiLink();
// Lists the host's MIDI ports, one a line; false with a reason when there is no MIDI system.
bool listMidiPorts(FILE* out, std::string* error);
