// The host's MIDI ports: which systems are there, the port a --midi value
// names among theirs, and the backend of its system.
#include "platform/midi_host_ports.h"

#include <rtmidi/RtMidi.h>

#include <cstdio>

#include "platform/host.h"
#include "platform/jack_server.h"
#include "platform/midi_link.h"

namespace {

// What a port is still handed at the end is a few messages' worth: the
// interface keeps the writer to the wire's pace.
constexpr uint64_t finishSendingMs = 2000;

// The ports of every MIDI system that is there, ALSA first.
std::vector<MidiSystemPorts> presentSystems() {
  std::vector<MidiSystemPorts> systems;
  MidiSystemPorts alsa, jack{jackMidi, {}, {}};
  if (listAlsaMidiPorts(&alsa)) systems.push_back(alsa);
  if (listJackMidiPorts(&jack.outputs, &jack.inputs)) systems.push_back(jack);
  return systems;
}

}  // namespace

void HostPortBackend::send(uint8_t byte, uint64_t atUs) {
  std::vector<MidiMessage> messages;
  assembler.feed(byte, &messages);
  for (const MidiMessage& message : messages) {
    if (message[0] < 0x80) continue;  // data without a status cannot go out alone
    if (portsThere()) putMessage(message);
    wireFree = (wireFree > atUs ? wireFree : atUs) + message.size() * wireByteUs;
  }
  noteDropped();
}

void HostPortBackend::noteDropped() {
  if (droppedSaid || !dropped) return;
  droppedSaid = true;
  std::fprintf(stderr, "tessaline: MIDI input from %s:%s comes faster than it can be taken; what did not fit was dropped\n",
               midiApiName(choice.api), choice.input.c_str());
}

void HostPortBackend::finishSending() {
  // The host's own wait may end the program from under it: a plain sleep here.
  for (uint64_t deadline = realTimeMs() + finishSendingMs; !(allPassedOn() && linkClockUs() >= wireFree);) {
    if (realTimeMs() >= deadline) {
      std::fprintf(stderr, "tessaline: the last MIDI messages to %s:%s may not have gone out: the port stopped taking them\n",
                   midiApiName(choice.api), choice.output.c_str());
      return;
    }
    realTimeWait(1);
  }
}

std::unique_ptr<MidiBackend> openHostPortBackend(const std::string& port, std::string* error) {
  try {
    MidiPortChoice choice;
    if (!chooseMidiPorts(port, presentSystems(), &choice, error)) return nullptr;
    return choice.api == jackMidi ? openJackMidiBackend(choice, error) : openAlsaMidiBackend(choice, error);
  } catch (const RtMidiError& e) {
    *error = "MIDI port '" + port + "': " + e.getMessage();
    return nullptr;
  }
}

// The systems that are there, at least one; false with a reason otherwise.
static bool systemsThere(std::vector<MidiSystemPorts>* systems, std::string* error) {
  try {
    *systems = presentSystems();
  } catch (const RtMidiError& e) {
    *error = e.getMessage();
    return false;
  }
  if (systems->empty()) *error = noMidiSystemMessage;
  return !systems->empty();
}

bool listMidiOutputEntries(std::vector<MidiPortEntry>* entries, std::string* error) {
  std::vector<MidiSystemPorts> systems;
  if (!systemsThere(&systems, error)) return false;
  *entries = midiOutputEntries(systems);
  return true;
}

bool listMidiPorts(FILE* out, std::string* error) {
  std::vector<MidiSystemPorts> systems;
  if (!systemsThere(&systems, error)) return false;
  writeMidiPortList(out, systems);
  return true;
}
