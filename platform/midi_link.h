#pragma once
// The MIDI link: a backend put behind the emulated MPU-401 at ports
// 0x330/0x331, with the log of what passes the interface. Which backend that
// is, is the program's choice (host/midi_link_assembly.h).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/midi_backend.h"

// Starts the log at logPath (empty: no log) and puts the backend behind the
// interface, the link then named name; nullptr means no interface at all.
// False with a one-line reason when the log cannot be opened; nothing is
// attached then.
bool connectMidiLink(std::unique_ptr<MidiBackend> backend, const std::string& name, const std::string& logPath,
                     std::string* error);
void closeMidiLink();
// Puts another backend behind the interface in place of the one there (which
// is closed), named name; the MIDI log goes on as it was.
void switchMidiBackend(std::unique_ptr<MidiBackend> backend, const std::string& name);
// The link as the program named it ("virtual", "jack:UM-ONE"), for the title
// to show; empty while no link is connected.
const std::string& midiLinkName();
// Lists the host's MIDI ports, one a line; false with a reason when there is no MIDI system.
bool listMidiPorts(FILE* out, std::string* error);
// The host's MIDI outputs as a chooser offers them (platform/midi_port_search.h);
// false with a reason when there is no MIDI system.
struct MidiPortEntry;
bool listMidiOutputEntries(std::vector<MidiPortEntry>* entries, std::string* error);
