#include <fcntl.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "platform/host.h"
#include "platform/jack_server.h"
#include "platform/midi_backend.h"
#include "platform/midi_link.h"
#include "platform/midi_message_assembly.h"
#include "platform/midi_port_search.h"
#include "platform/mpu401_emulation.h"

namespace {

constexpr std::size_t incomingLimit = 65536;  // an idle editor does not collect without end
const char* const clientName = "tessaline";

// The RtMidi clients of a JACK server that has stopped. Closing one waits
// for the dead server's process thread (a second for an output port), so
// they are left as they are, kept here (to the end, hence never destroyed).
std::vector<RtMidi*>& abandonedClients = *new std::vector<RtMidi*>;

RtMidi::Api rtMidiApi(HostMidiSystem api) { return api == alsaMidi ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK; }

bool compiledIn(HostMidiSystem api) {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  return std::find(apis.begin(), apis.end(), rtMidiApi(api)) != apis.end();
}

// RtMidi reports through this instead of printing or throwing.
void noteError(RtMidiError::Type, const std::string&, void* failed) { *static_cast<std::atomic<bool>*>(failed) = true; }

bool alsaSequencerOpens() {
  int fd = open("/dev/snd/seq", O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool systemPresent(HostMidiSystem api) {
  if (!compiledIn(api)) return false;
  return api == alsaMidi ? alsaSequencerOpens() : jackServerAnswers();
}

std::vector<std::string> portNames(RtMidi& midi) {
  std::vector<std::string> names;
  unsigned count = midi.getPortCount();
  for (unsigned i = 0; i < count; ++i) names.push_back(midi.getPortName(i));
  return names;
}

int indexOf(const std::vector<std::string>& names, const std::string& name) {
  auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// RtMidi opens a port by its place in the list of ports, and the list
// changes as ports come and go (our own among them, which may take the
// place of one that has gone): the place is looked up just before, and the
// port taken only if, afterwards, the port of that name has a connection
// (JACK) or is still at that place (ALSA).
bool openPortNamed(RtMidi& midi, const std::string& name, const char* ourName, const JackServerWatch* watch) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    int at = indexOf(portNames(midi), name);
    if (at < 0) return false;
    midi.openPort(static_cast<unsigned>(at), ourName);
    if (watch ? watch->connected(name) : indexOf(portNames(midi), name) == at) return true;
    midi.closePort();
  }
  return false;
}

// The ports of every MIDI system that is there, ALSA first.
std::vector<MidiSystemPorts> presentSystems() {
  std::vector<MidiSystemPorts> systems;
  for (HostMidiSystem api : {alsaMidi, jackMidi}) {
    if (!systemPresent(api)) continue;
    RtMidiOut output(rtMidiApi(api), clientName);
    RtMidiIn input(rtMidiApi(api), clientName);
    systems.push_back({api, portNames(output), portNames(input)});
  }
  return systems;
}

// A host MIDI port pair: whole messages go out, incoming messages come in as
// bytes from RtMidi's thread, which wakes the program's wait. Before each
// message the two ports are looked for by their names; when one has gone
// (a device unplugged, the far end's client closed, the JACK server
// stopped), the link counts as lost, and the next message tries to open
// ports of the same names again.
class RtMidiBackend : public MidiBackend {
 public:
  explicit RtMidiBackend(const MidiPortChoice& ports) : choice(ports) {}
  ~RtMidiBackend() override { closePorts(); }

  // Opens both ports; false with a reason.
  bool open(std::string* error) {
    try {
      if (choice.api == jackMidi) {
        serverWatch = std::make_unique<JackServerWatch>();
        if (serverWatch->gone()) throw RtMidiError("no JACK server answers");
      }
      input = std::make_unique<RtMidiIn>(rtMidiApi(choice.api), clientName);
      output = std::make_unique<RtMidiOut>(rtMidiApi(choice.api), clientName);
      input->setErrorCallback(noteError, &failed);
      output->setErrorCallback(noteError, &failed);
      failed = false;
      input->ignoreTypes(false, true, false);  // system exclusive wanted, clock not
      input->setCallback(&RtMidiBackend::arrived, this);
      if (openPortNamed(*output, choice.output, "out", serverWatch.get()) &&
          openPortNamed(*input, choice.input, "in", serverWatch.get()) && !failed)
        return true;
    } catch (const RtMidiError&) {
    }
    closePorts();
    *error = std::string("cannot open the MIDI ports ") + midiApiName(choice.api) + ":" + choice.output + " and " +
             midiApiName(choice.api) + ":" + choice.input;
    return false;
  }

  void send(uint8_t byte, uint64_t atUs) override {
    std::vector<MidiMessage> messages;
    assembler.feed(byte, &messages);
    for (const MidiMessage& message : messages) {
      if (message[0] < 0x80) continue;  // data without a status cannot go out alone
      if (portsThere()) {
        output->sendMessage(message.data(), message.size());
        if (failed) portLost = true;
      }
      // The host's interface sends the message only now, at wire speed.
      hostWireFreeUs = std::max(hostWireFreeUs, atUs) + message.size() * wireByteUs;
    }
  }

  uint64_t wireFreeUs() const override { return hostWireFreeUs; }
  bool lost() const override { return portLost; }

  bool receive(uint64_t, uint8_t* byte) override {
    std::lock_guard<std::mutex> lock(mutex);
    if (incoming.empty()) return false;
    *byte = incoming.front();
    incoming.pop_front();
    return true;
  }

 private:
  MidiPortChoice choice;
  std::unique_ptr<RtMidiIn> input;
  std::unique_ptr<RtMidiOut> output;
  std::unique_ptr<JackServerWatch> serverWatch;  // JACK only: RtMidi's clients do not notice the server go
  std::atomic<bool> failed{false};  // RtMidi has reported an error (from its own thread too)
  bool portLost = false;
  MidiMessageAssembler assembler;
  uint64_t hostWireFreeUs = 0;
  std::mutex mutex;
  std::deque<uint8_t> incoming;

  void closePorts() {
    try {
      if (input) input->cancelCallback();
      input.reset();
      output.reset();
      serverWatch.reset();
    } catch (const RtMidiError&) {
    }
  }

  // Whether both ports are there to send to. A lost pair is opened again
  // once ports of the same names are back, on the same RtMidi objects, or
  // on new ones when those no longer work (a JACK server started anew).
  bool portsThere() {
    std::string ignored;
    if (serverWatch && serverWatch->gone()) {  // every client of that server is dead: new ones are needed
      portLost = true;
      if (input) input->cancelCallback();
      abandonedClients.push_back(input.release());
      abandonedClients.push_back(output.release());
      serverWatch.reset();
    }
    if (!output || !input) {
      portLost = !open(&ignored);
      return !portLost;
    }
    try {
      failed = false;
      int out = indexOf(portNames(*output), choice.output), in = indexOf(portNames(*input), choice.input);
      if (out < 0 || in < 0 || failed) {
        if (!portLost) output->closePort(), input->closePort();
        portLost = true;
        return false;
      }
      if (!portLost) return true;
      bool opened = openPortNamed(*output, choice.output, "out", serverWatch.get()) &&
                    openPortNamed(*input, choice.input, "in", serverWatch.get());
      portLost = (!opened || failed) && !open(&ignored);
    } catch (const RtMidiError&) {
      portLost = true;
    }
    return !portLost;
  }

  static void arrived(double, std::vector<unsigned char>* message, void* self) {
    auto* backend = static_cast<RtMidiBackend*>(self);
    {
      std::lock_guard<std::mutex> lock(backend->mutex);
      for (unsigned char byte : *message) {
        if (backend->incoming.size() >= incomingLimit) backend->incoming.pop_front();
        backend->incoming.push_back(byte);
      }
    }
    host().wake();
  }
};

}  // namespace

std::unique_ptr<MidiBackend> openRtMidiBackend(const std::string& port, std::string* error) {
  try {
    MidiPortChoice choice;
    if (!chooseMidiPorts(port, presentSystems(), &choice, error)) return nullptr;
    auto backend = std::make_unique<RtMidiBackend>(choice);
    if (!backend->open(error)) return nullptr;
    return backend;
  } catch (const RtMidiError& e) {
    *error = "MIDI port '" + port + "': " + e.getMessage();
    return nullptr;
  }
}

bool listMidiPorts(FILE* out, std::string* error) {
  try {
    std::vector<MidiSystemPorts> systems = presentSystems();
    if (systems.empty()) {
      *error = noMidiSystemMessage;
      return false;
    }
    writeMidiPortList(out, systems);
    return true;
  } catch (const RtMidiError& e) {
    *error = e.getMessage();
    return false;
  }
}
