#include <rtmidi/RtMidi.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

#include "platform/host.h"
#include "platform/midi_backend.h"
#include "platform/midi_link.h"
#include "platform/midi_message_assembly.h"
#include "platform/mpu401_emulation.h"

namespace {

constexpr std::size_t incomingLimit = 65536;  // an idle editor does not collect without end

bool midiSystemPresent() {
  struct stat info;
  return stat("/dev/snd", &info) == 0;
}

const char* noMidiSystem = "no MIDI system on this machine (ALSA's /dev/snd is missing)";

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The port that a number or a part of a name stands for, or -1.
int findPort(RtMidi& midi, const std::string& wanted) {
  unsigned count = midi.getPortCount();
  bool number = !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](unsigned char c) { return std::isdigit(c); });
  if (number) {  // a number too long to be a port number matches none
    unsigned long index = wanted.size() <= 9 ? std::stoul(wanted) : count;
    return index < count ? static_cast<int>(index) : -1;
  }
  for (unsigned i = 0; i < count; ++i)
    if (lowered(midi.getPortName(i)).find(lowered(wanted)) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// A host MIDI port: whole messages go out, incoming messages come in as bytes
// from RtMidi's thread, which wakes the program's wait.
class RtMidiBackend : public MidiBackend {
 public:
  RtMidiIn input;
  RtMidiOut output;

  RtMidiBackend() : input(RtMidi::UNSPECIFIED, "tessaline"), output(RtMidi::UNSPECIFIED, "tessaline") {}
  ~RtMidiBackend() override {
    try {
      input.cancelCallback();
      input.closePort();
      output.closePort();
    } catch (const RtMidiError&) {
    }
  }

  void start() {
    input.ignoreTypes(false, true, false);  // system exclusive wanted, clock not
    input.setCallback(&RtMidiBackend::arrived, this);
  }

  void send(uint8_t byte, uint64_t atUs) override {
    std::vector<MidiMessage> messages;
    assembler.feed(byte, &messages);
    for (const MidiMessage& message : messages) {
      if (message[0] < 0x80) continue;  // data without a status cannot go out alone
      try {
        output.sendMessage(message.data(), message.size());
      } catch (const RtMidiError&) {
      }
      // The host's interface sends the message only now, at wire speed.
      hostWireFreeUs = std::max(hostWireFreeUs, atUs) + message.size() * wireByteUs;
    }
  }

  uint64_t wireFreeUs() const override { return hostWireFreeUs; }

  bool receive(uint64_t, uint8_t* byte) override {
    std::lock_guard<std::mutex> lock(mutex);
    if (incoming.empty()) return false;
    *byte = incoming.front();
    incoming.pop_front();
    return true;
  }

 private:
  MidiMessageAssembler assembler;
  uint64_t hostWireFreeUs = 0;
  std::mutex mutex;
  std::deque<uint8_t> incoming;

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
  if (!midiSystemPresent()) {
    *error = noMidiSystem;
    return nullptr;
  }
  try {
    auto backend = std::make_unique<RtMidiBackend>();
    int out = findPort(backend->output, port);
    // Input and output of one device carry the same name; a number counts the outputs.
    int in = out < 0 ? -1 : findPort(backend->input, backend->output.getPortName(out));
    if (out < 0 || in < 0) {
      *error = "no MIDI port matches '" + port + "' for both input and output (see --list-midi)";
      return nullptr;
    }
    backend->output.openPort(out, "tessaline out");
    backend->input.openPort(in, "tessaline in");
    backend->start();
    return backend;
  } catch (const RtMidiError& e) {
    *error = "MIDI port '" + port + "': " + e.getMessage();
    return nullptr;
  }
}

bool listMidiPorts(FILE* out, std::string* error) {
  if (!midiSystemPresent()) {
    *error = noMidiSystem;
    return false;
  }
  try {
    RtMidiOut output(RtMidi::UNSPECIFIED, "tessaline");
    RtMidiIn input(RtMidi::UNSPECIFIED, "tessaline");
    unsigned count = output.getPortCount();
    for (unsigned i = 0; i < count; ++i) std::fprintf(out, "%u: %s\n", i, output.getPortName(i).c_str());
    unsigned inputs = input.getPortCount();
    if (count == 0 && inputs == 0) std::fprintf(out, "no MIDI ports\n");
    return true;
  } catch (const RtMidiError& e) {
    *error = e.getMessage();
    return false;
  }
}
