// The simulated D-10 on JACK MIDI ports, as the far end of the editor's host
// MIDI path in tests and benchmarks. Its MIDI IN and OUT are paced like the
// MIDI wire (320 us a byte both ways); a message goes out as one JACK event
// at the moment its last byte has crossed the wire.
//
//   jack_far_end NAME [--unit N] [--record FILE] [--times FILE] [--quit-after MESSAGES]
//                     [--echo MS] [--flood N] [--blank yes]
//
// NAME is the JACK client's name: its ports are "NAME:MIDI in" and
// "NAME:MIDI out". When both are there it prints "ready" on stdout. It ends
// on SIGTERM or SIGINT, or once it has received MESSAGES messages, and then
// writes to FILE every message it received, one a line ("out F0 41 ...", as
// the editor's MIDI log writes what it sends), a line "bad ..." for each that
// is not a well-formed message to this unit, and a line "part N: ..." with
// the 246 bytes each part's tone temporary area holds. --times FILE gets,
// for each message received, a line with the time (microseconds of the
// system's monotonic clock) when it was taken from JACK.
//
// --echo MS sends every message it receives back out, MS milliseconds after
// it has crossed the wire, in front of what the instrument answers (a MIDI
// thru or merge box in the cable, a loopback). --flood N sends N active
// sensing bytes a millisecond, each a message of its own, all the time (a
// far end at software speed; a real wire carries three bytes a millisecond).
//
// --blank yes starts it with every area of its memory zero.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <semaphore.h>
#include <time.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "platform/midi_bytes.h"
#include "platform/midi_message_assembly.h"
#include "voice/roland_messages.h"
#include "voice/voice_map.h"

namespace {


struct FarEnd {
  jack_client_t* client = nullptr;
  jack_port_t* in = nullptr;
  jack_port_t* out = nullptr;
  SimulatedInstrument d10;
  int unit = 17;
  uint64_t inWireFreeUs = 0;  // when the last byte received has crossed the wire
  MidiMessageAssembler outgoing;
  std::vector<MidiMessage> received;
  std::vector<int64_t> receivedAt;
  long quitAfter = -1;
  bool echo = false;
  uint64_t echoDelayUs = 0;
  std::vector<std::pair<uint64_t, MidiMessage>> echoes;  // due, message; in the order received
  double floodPerMs = 0;
  double floodDue = 0;  // flood messages owed, fractions carried over
};

FarEnd farEnd;
sem_t quitSignal;
std::atomic<bool> quitting{false};

int64_t monotonicUs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

uint64_t frameUs(jack_nframes_t frame, jack_nframes_t rate) { return static_cast<uint64_t>(frame) * 1000000 / rate; }

int process(jack_nframes_t frames, void*) {
  jack_nframes_t rate = jack_get_sample_rate(farEnd.client);
  jack_nframes_t cycle = jack_last_frame_time(farEnd.client);
  void* inBuffer = jack_port_get_buffer(farEnd.in, frames);
  void* outBuffer = jack_port_get_buffer(farEnd.out, frames);
  jack_midi_clear_buffer(outBuffer);
  if (quitting) return 0;

  jack_nframes_t count = jack_midi_get_event_count(inBuffer);
  for (jack_nframes_t i = 0; i < count; ++i) {
    jack_midi_event_t event;
    if (jack_midi_event_get(&event, inBuffer, i) != 0) continue;
    uint64_t atUs = frameUs(cycle + event.time, rate);
    for (std::size_t k = 0; k < event.size; ++k) {
      farEnd.inWireFreeUs = std::max(farEnd.inWireFreeUs, atUs) + wireByteUs;
      farEnd.d10.receive(event.buffer[k], farEnd.inWireFreeUs);
    }
    farEnd.received.emplace_back(event.buffer, event.buffer + event.size);
    if (farEnd.echo) farEnd.echoes.emplace_back(farEnd.inWireFreeUs + farEnd.echoDelayUs, farEnd.received.back());
    farEnd.receivedAt.push_back(monotonicUs());
    if (farEnd.quitAfter >= 0 && static_cast<long>(farEnd.received.size()) >= farEnd.quitAfter && !quitting) {
      quitting = true;
      sem_post(&quitSignal);
      return 0;
    }
  }

  // Whatever has left the instrument's MIDI OUT by each frame, as whole
  // messages, behind the echoes due by then and among the flood.
  double floodPerFrame = farEnd.floodPerMs * 1000.0 / rate;
  std::size_t echoesSent = 0;
  for (jack_nframes_t frame = 0; frame < frames; ++frame) {
    uint64_t nowUs = frameUs(cycle + frame, rate);
    for (; echoesSent < farEnd.echoes.size() && farEnd.echoes[echoesSent].first <= nowUs; ++echoesSent) {
      const MidiMessage& echo = farEnd.echoes[echoesSent].second;
      jack_midi_event_write(outBuffer, frame, echo.data(), echo.size());
    }
    for (farEnd.floodDue += floodPerFrame; farEnd.floodDue >= 1; farEnd.floodDue -= 1) {
      const jack_midi_data_t sensing = 0xFE;
      jack_midi_event_write(outBuffer, frame, &sensing, 1);
    }
    uint8_t byte;
    while (farEnd.d10.transmit(frameUs(cycle + frame, rate), &byte)) {
      std::vector<MidiMessage> messages;
      farEnd.outgoing.feed(byte, &messages);
      for (const MidiMessage& message : messages) jack_midi_event_write(outBuffer, frame, message.data(), message.size());
    }
  }
  farEnd.echoes.erase(farEnd.echoes.begin(), farEnd.echoes.begin() + static_cast<std::ptrdiff_t>(echoesSent));
  return 0;
}

void serverGone(void*) {
  quitting = true;
  sem_post(&quitSignal);
}

void onSignal(int) {
  quitting = true;
  sem_post(&quitSignal);
}

// A message the editor may send: a note, or a Roland exclusive message of
// model 16h to this unit's device ID, RQ1 or DT1, 7-bit data, checksum good.
bool wellFormed(const MidiMessage& m, int deviceId) {
  if (m.empty()) return false;
  uint8_t kind = m[0] & 0xF0;
  if (kind == noteOffStatus || kind == noteOnStatus) return m.size() == 3 && m[1] < 0x80 && m[2] < 0x80;
  RolandMessage message{};
  return parseRolandMessage(m.data(), static_cast<int>(m.size()), &message) == rolandAccepted && message.device == deviceId;
}

void writeLine(FILE* file, const char* label, const uint8_t* bytes, std::size_t count) {
  std::fputs(label, file);
  for (std::size_t i = 0; i < count; ++i) std::fprintf(file, " %02X", bytes[i]);
  std::fputc('\n', file);
}

bool writeTimes(const char* path) {
  FILE* file = std::fopen(path, "w");
  if (!file) return false;
  for (int64_t at : farEnd.receivedAt) std::fprintf(file, "%lld\n", static_cast<long long>(at));
  return std::fclose(file) == 0;
}

bool writeRecord(const char* path) {
  FILE* file = std::fopen(path, "w");
  if (!file) return false;
  int deviceId = 0x10 + farEnd.unit - 17;
  for (const MidiMessage& message : farEnd.received)
    writeLine(file, wellFormed(message, deviceId) ? "out" : "bad", message.data(), message.size());
  for (int part = 1; part <= SimulatedInstrument::partCount; ++part) {
    std::string label = "part " + std::to_string(part) + ":";
    writeLine(file, label.c_str(), farEnd.d10.tone(part), toneDataSize);
  }
  return std::fclose(file) == 0;
}

int usage() {
  std::fprintf(stderr, "usage: jack_far_end NAME [--unit 17..32] [--record FILE] [--times FILE] [--quit-after MESSAGES] [--echo MS] [--flood N] [--blank yes]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const char* name = argv[1];
  const char* recordPath = nullptr;
  const char* timesPath = nullptr;
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return usage();
    std::string option = argv[i];
    if (option == "--unit") farEnd.unit = std::atoi(argv[i + 1]);
    else if (option == "--record") recordPath = argv[i + 1];
    else if (option == "--times") timesPath = argv[i + 1];
    else if (option == "--quit-after") farEnd.quitAfter = std::atol(argv[i + 1]);
    else if (option == "--echo") farEnd.echo = true, farEnd.echoDelayUs = static_cast<uint64_t>(std::atol(argv[i + 1])) * 1000;
    else if (option == "--flood") farEnd.floodPerMs = std::atof(argv[i + 1]);
    else if (option == "--blank" && std::string(argv[i + 1]) == "yes") farEnd.d10.clearMemory();
    else return usage();
  }
  if (farEnd.unit < 17 || farEnd.unit > 32) return usage();
  farEnd.d10.setDeviceId(0x10 + farEnd.unit - 17);
  farEnd.received.reserve(4096);
  farEnd.receivedAt.reserve(4096);
  farEnd.echoes.reserve(4096);

  sem_init(&quitSignal, 0, 0);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
  jack_status_t status;
  farEnd.client = jack_client_open(name, static_cast<jack_options_t>(JackNoStartServer | JackUseExactName), &status);
  if (!farEnd.client) {
    std::fprintf(stderr, "jack_far_end: cannot open the JACK client '%s' (status %#x): is a JACK server running?\n", name,
                 static_cast<unsigned>(status));
    return 1;
  }
  farEnd.in = jack_port_register(farEnd.client, "MIDI in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  farEnd.out = jack_port_register(farEnd.client, "MIDI out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  jack_set_process_callback(farEnd.client, process, nullptr);
  jack_on_shutdown(farEnd.client, serverGone, nullptr);
  if (!farEnd.in || !farEnd.out || jack_activate(farEnd.client) != 0) {
    std::fprintf(stderr, "jack_far_end: cannot register and activate the ports\n");
    jack_client_close(farEnd.client);
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);

  while (sem_wait(&quitSignal) != 0) {
  }
  jack_deactivate(farEnd.client);
  jack_client_close(farEnd.client);
  if ((recordPath && !writeRecord(recordPath)) || (timesPath && !writeTimes(timesPath))) {
    std::fprintf(stderr, "jack_far_end: cannot write its record\n");
    return 1;
  }
  return 0;
}
