// The ALSA sequencer's ports through RtMidi.
#include <fcntl.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "platform/host.h"
#include "platform/midi_host_ports.h"

namespace {

const char* const clientName = "tessaline";

bool compiledIn() {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  return std::find(apis.begin(), apis.end(), RtMidi::LINUX_ALSA) != apis.end();
}

// RtMidi reports through this instead of printing or throwing.
void noteError(RtMidiError::Type, const std::string&, void* failed) { *static_cast<std::atomic<bool>*>(failed) = true; }

bool sequencerOpens() {
  int fd = open("/dev/snd/seq", O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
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
// port taken only if, afterwards, the port of that name is still there.
bool openPortNamed(RtMidi& midi, const std::string& name, const char* ourName) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    int at = indexOf(portNames(midi), name);
    if (at < 0) return false;
    midi.openPort(static_cast<unsigned>(at), ourName);
    if (indexOf(portNames(midi), name) == at) return true;
    midi.closePort();
  }
  return false;
}

// A port pair of the sequencer: whole messages go out, incoming messages
// come in as bytes from RtMidi's thread, which wakes the program's wait.
// Before each message the two ports are looked for by their names; when one
// has gone (a device unplugged), the link counts as lost, and the next
// message tries to open ports of the same names again.
class AlsaMidiBackend : public HostPortBackend {
 public:
  explicit AlsaMidiBackend(const MidiPortChoice& ports) : HostPortBackend(ports) {}
  // RtMidi hands each message to the sequencer as it is sent; the wire's
  // time for the last is waited out, so that a device's port closes with
  // it sent.
  ~AlsaMidiBackend() override {
    finishSending();
    closePorts();
  }

  bool open(std::string* error) {
    try {
      input = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, clientName);
      output = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, clientName);
      input->setErrorCallback(noteError, &failed);
      output->setErrorCallback(noteError, &failed);
      failed = false;
      input->ignoreTypes(false, true, false);  // system exclusive wanted, clock not
      input->setCallback(&AlsaMidiBackend::arrived, this);
      if (openPortNamed(*output, choice.output, "out") && openPortNamed(*input, choice.input, "in") && !failed) return true;
    } catch (const RtMidiError&) {
    }
    closePorts();
    *error = "cannot open the MIDI ports alsa:" + choice.output + " and alsa:" + choice.input;
    return false;
  }

  bool lost() override { return portLost; }

  bool receive(uint64_t, uint8_t* byte) override {
    noteDropped();
    std::lock_guard<std::mutex> lock(mutex);
    if (incoming.empty()) return false;
    *byte = incoming.front();
    incoming.pop_front();
    return true;
  }

 private:
  std::unique_ptr<RtMidiIn> input;
  std::unique_ptr<RtMidiOut> output;
  std::atomic<bool> failed{false};  // RtMidi has reported an error (from its own thread too)
  bool portLost = false;
  std::mutex mutex;
  std::deque<uint8_t> incoming;

  void closePorts() {
    try {
      if (input) input->cancelCallback();
      input.reset();
      output.reset();
    } catch (const RtMidiError&) {
    }
  }

  // A lost pair is opened again once ports of the same names are back.
  bool portsThere() override {
    std::string ignored;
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
      bool opened = openPortNamed(*output, choice.output, "out") && openPortNamed(*input, choice.input, "in");
      portLost = (!opened || failed) && !open(&ignored);
    } catch (const RtMidiError&) {
      portLost = true;
    }
    return !portLost;
  }

  void putMessage(const MidiMessage& message) override {
    output->sendMessage(message.data(), message.size());
    if (failed) portLost = true;
  }

  static void arrived(double, std::vector<unsigned char>* message, void* self) {
    auto* backend = static_cast<AlsaMidiBackend*>(self);
    {
      std::lock_guard<std::mutex> lock(backend->mutex);
      if (message->empty()) return;
      if (!keepsIncoming(backend->incoming.size(), message->size(), message->front())) backend->dropped = true;
      else backend->incoming.insert(backend->incoming.end(), message->begin(), message->end());
    }
    host().wake();
  }
};

}  // namespace

bool listAlsaMidiPorts(MidiSystemPorts* ports) {
  if (!compiledIn() || !sequencerOpens()) return false;
  RtMidiOut output(RtMidi::LINUX_ALSA, clientName);
  RtMidiIn input(RtMidi::LINUX_ALSA, clientName);
  *ports = {alsaMidi, portNames(output), portNames(input)};
  return true;
}

std::unique_ptr<MidiBackend> openAlsaMidiBackend(const MidiPortChoice& ports, std::string* error) {
  auto backend = std::make_unique<AlsaMidiBackend>(ports);
  if (!backend->open(error)) return nullptr;
  return backend;
}
