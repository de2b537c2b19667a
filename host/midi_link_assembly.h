#pragma once
// Which backend stands behind the emulated MPU-401 at ports 0x330/0x331, chosen
// from the command line: a host MIDI port, a raw MIDI byte stream, the built-in
// simulated D-10, an interface with nothing connected, or no interface at all.
#include <string>

#include "platform/midi_link.h"
#include "voice/instrument_model.h"

struct MidiSettings {
  // "virtual", "virtual:silent", "virtual:noisy", "virtual:protected", "virtual:oneway", "none", "raw:PATH", a port name part or number
  std::string link = "virtual";
  std::string logPath;            // empty: no log
  std::string instrumentVoicePath;  // start the simulated D-10 with this voice file's 246 data bytes
  std::string instrumentBankPath = "";  // start its tone memory with this bank file's tones
  std::string instrumentDumpPath = "";  // start its memory with what this dump file holds
  std::string instrumentModel = defaultModelName;  // the model the simulated instrument is, by its name: the editor's own
  int unit = 17;                  // the D-10's unit number, 17..32
  int part = 1;                   // the part whose tone is edited, 1..8
  int channel = 1;                // the MIDI channel of the test note and the note runs, 1..16
};

// Whether the link is a port of the host (a named or numbered port, raw:PATH),
// not the simulated instrument or none.
bool isHostMidiLink(const MidiSettings& settings);

// Opens the link the settings name and sets the unit and part the editor
// talks to; on failure returns false with a one-line reason, and sets
// *logRefused when the reason is the MIDI log's file. closeMidiLink()
// (platform/midi_link.h) takes it down again.
bool openMidiLink(const MidiSettings& settings, std::string* error, bool* logRefused = nullptr);
// Another link in place of the one open, for a session that is running:
// the new one is opened first, so that on failure (false with a one-line
// reason) the one before stays in force; the MIDI log goes on. Its files
// for the simulated D-10 are not read (they are for the start).
bool switchMidiLink(const MidiSettings& settings, std::string* error);
