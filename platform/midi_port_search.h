#pragma once
// Which host MIDI ports a --midi value stands for, among the ports of the MIDI
// systems that are there (the ALSA sequencer first, then JACK), and how
// --list-midi shows them. "out" and "in" are the program's directions: an
// output port is one it sends to (the device's input).
#include <cstdio>
#include <string>
#include <vector>

enum HostMidiSystem { alsaMidi, jackMidi };

struct MidiSystemPorts {
  HostMidiSystem api;
  std::vector<std::string> outputs, inputs;
};

struct MidiPortChoice {
  HostMidiSystem api;
  std::string output, input;  // full port names
};

const char* midiApiName(HostMidiSystem api);  // "alsa", "jack": also the prefix --midi takes

// The output N counts the outputs of all systems in the order listed; a
// prefix alsa: or jack: keeps to that system, otherwise ALSA is searched
// first. A NAME (any part of a port name, letters of either case) is sought
// separately among the outputs and among the inputs, since a device's two
// directions may be named apart; the input of output N is the one that
// shares the longest beginning with it, past its client's name. False with
// a one-line reason when no system is there or not both directions match.
bool chooseMidiPorts(const std::string& wanted, const std::vector<MidiSystemPorts>& systems, MidiPortChoice* choice,
                     std::string* error);

// Every output then every input of every system, one a line: the number
// that --midi N takes (outputs only), the direction, the system, the name.
void writeMidiPortList(FILE* out, const std::vector<MidiSystemPorts>& systems);

// An output of the host as a chooser offers it: its line of the list above
// and the --midi value that opens it with the input of its device, named so
// that it finds them again in a later session (the part both directions'
// names share; without ALSA's client and port numbers, which change when a
// device is plugged in again).
struct MidiPortEntry {
  std::string listed, link;
};
std::vector<MidiPortEntry> midiOutputEntries(const std::vector<MidiSystemPorts>& systems);

// The one line said when no MIDI system is there at all.
extern const char* const noMidiSystemMessage;
