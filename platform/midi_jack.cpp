// The JACK backend: two clients of the program's own, one with the output
// port and one with the input port, each connected by name to the far end's
// port. Two clients, because JACK runs its clients in the order of their
// connections: ours out, the far end, ours in, so that a request and its
// reply each reach the other side in the cycle they were written (one
// client with both ports would make a loop, and one direction would wait a
// cycle). The process threads and the program meet only in two lock-free
// ring buffers (messages out, bytes in) and a few flags, so neither
// direction waits for the other, and input that does not fit is dropped
// instead of piling up. Before the clients close, what was put in the
// outgoing buffer has gone out. The clients are always deactivated before
// they are closed and closed before the buffers are freed: no process thread
// ever touches what is gone.
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cerrno>
#include <optional>

#include "platform/host.h"
#include "platform/jack_server.h"
#include "platform/midi_host_ports.h"
#include "platform/timing.h"

namespace {

constexpr std::size_t outgoingBytes = 1 << 16;            // messages not yet taken by the process thread
constexpr std::size_t incomingBytes = 2 * incomingLimit;  // bytes arrived and not yet taken by the program
constexpr uint64_t connectionShowsMs = 2000;              // a connection made is in use within this, on a busy server too
// The output's cycles after the one that took the last message: by then the
// far end, later in the same cycle, has read it (one more for the server's
// own lag between cycles).
constexpr uint64_t cyclesToPassOn = 3;
using MessageLength = uint16_t;                           // in front of each message in the outgoing buffer
static_assert(longestSysEx < 65536);

// Clock and time code are not wanted, as the ALSA port does not take them either.
bool unwanted(uint8_t status) { return status == 0xF8 || status == 0xF1; }

// One direction: a client with its one port.
struct JackSide {
  jack_client_t* client = nullptr;
  jack_port_t* port = nullptr;
  std::atomic<bool> serverGone{false};
  std::atomic<bool> carrying{false};  // the last cycle had the port connected
  std::atomic<uint64_t> cycles{0};    // process cycles run
};

class JackMidiBackend : public HostPortBackend {
 public:
  explicit JackMidiBackend(const MidiPortChoice& ports) : HostPortBackend(ports) {}
  ~JackMidiBackend() override {
    finishSending();
    closeClients();
  }

  bool open(std::string* error) {
    if (!openClients()) {
      *error = "no JACK server answers (is jackd or PipeWire's JACK running?)";
      return false;
    }
    if (connectBoth()) return true;
    closeClients();
    *error = "cannot open the MIDI ports jack:" + choice.output + " and jack:" + choice.input;
    return false;
  }

  bool receive(uint64_t, uint8_t* byte) override {
    noteDropped();
    return incoming && jack_ringbuffer_read(incoming, reinterpret_cast<char*>(byte), 1) == 1;
  }

  bool lost() override {
    bool wentAway = lossToSay;
    lossToSay = false;
    return portLost || wentAway;
  }

 private:
  JackSide out, in;
  jack_ringbuffer_t* outgoing = nullptr;
  jack_ringbuffer_t* incoming = nullptr;
  std::atomic<bool> graphChanged{false};  // a connection or a port came or went
  bool portLost = false;
  bool lossToSay = false;  // the ports went away since the last message
  std::optional<uint64_t> emptyAtCycle;  // the output's cycle count when its buffer was last seen empty

  bool openSide(JackSide* side, const char* clientName, const char* portName, unsigned long flags, JackProcessCallback process) {
    side->client = openQuietJackClient(clientName);
    if (!side->client) return false;
    side->serverGone = false;
    side->carrying = false;
    side->port = jack_port_register(side->client, portName, JACK_DEFAULT_MIDI_TYPE, flags, 0);
    jack_set_process_callback(side->client, process, this);
    jack_set_port_connect_callback(side->client, &JackMidiBackend::connectionChanged, this);
    jack_set_port_registration_callback(side->client, &JackMidiBackend::portChanged, this);
    jack_on_shutdown(side->client, &JackMidiBackend::shutDown, side);
    return side->port != nullptr;
  }

  bool openClients() {
    outgoing = jack_ringbuffer_create(outgoingBytes);
    incoming = jack_ringbuffer_create(incomingBytes);
    if (outgoing && incoming && openSide(&out, "tessaline out", "MIDI out", JackPortIsOutput, &JackMidiBackend::processOut) &&
        openSide(&in, "tessaline in", "MIDI in", JackPortIsInput, &JackMidiBackend::processIn) &&
        jack_activate(out.client) == 0 && jack_activate(in.client) == 0)
      return true;
    closeClients();
    return false;
  }

  // In this order: the process threads stop, the clients go, then what the
  // threads used. A client whose server has gone has no thread left.
  void closeClients() {
    for (JackSide* side : {&out, &in})
      if (side->client && !side->serverGone) jack_deactivate(side->client);
    for (JackSide* side : {&out, &in}) {
      if (side->client) jack_client_close(side->client);
      side->client = nullptr;
      side->port = nullptr;
    }
    if (outgoing) jack_ringbuffer_free(outgoing);
    if (incoming) jack_ringbuffer_free(incoming);
    outgoing = incoming = nullptr;
  }

  // Whether our own port is connected to the far one, connecting it when
  // it is not: only our own connection counts.
  bool connect(JackSide& side, const std::string& theirs, bool ourOutput) {
    if (jack_port_connected_to(side.port, theirs.c_str())) return true;
    if (!jack_port_by_name(side.client, theirs.c_str())) return false;
    int made = ourOutput ? jack_connect(side.client, jack_port_name(side.port), theirs.c_str())
                         : jack_connect(side.client, theirs.c_str(), jack_port_name(side.port));
    if (made != 0 && made != EEXIST) return false;
    // The server has made it; our port sees it once the graph has changed over, a cycle or two later.
    for (uint64_t deadline = realTimeMs() + connectionShowsMs; realTimeMs() < deadline; idleWait(1))
      if (jack_port_connected_to(side.port, theirs.c_str())) return true;
    return false;
  }
  // Both connections; then, within the same bound, a cycle of each process
  // thread with its own, since a message queued before that would go
  // nowhere. The connections decide: a server too busy to run a cycle in
  // time has the message when it does.
  bool connectBoth() {
    if (!connect(out, choice.output, true) || !connect(in, choice.input, false)) return false;
    for (uint64_t deadline = realTimeMs() + connectionShowsMs; (!out.carrying || !in.carrying) && realTimeMs() < deadline;)
      idleWait(1);
    return true;
  }
  bool bothConnected() const {
    return jack_port_connected_to(out.port, choice.output.c_str()) && jack_port_connected_to(in.port, choice.input.c_str());
  }

  // Before each message: whether the far end's ports are there to send to.
  // A server that has gone takes the clients with it: they are closed and
  // new ones opened once a server answers again. Ports that have gone are
  // connected again by their names once ports of those names are back.
  bool portsThere() override {
    if (out.serverGone || in.serverGone) {
      closeClients();
      if (!portLost) lossToSay = true;
      portLost = true;
    }
    if (!out.client && !openClients()) {
      portLost = true;
      return false;
    }
    if (graphChanged.exchange(false) || portLost) {
      if (!portLost && !bothConnected()) lossToSay = true;
      portLost = !connectBoth();
    }
    return !portLost;
  }

  // The outgoing buffer empty, and the cycle that emptied it run to its end.
  bool allPassedOn() override {
    if (!out.client || out.serverGone) return true;  // no cycle will come to take it
    if (jack_ringbuffer_read_space(outgoing) != 0) {
      emptyAtCycle.reset();
      return false;
    }
    if (!emptyAtCycle) emptyAtCycle = out.cycles.load();
    return out.cycles.load() - *emptyAtCycle >= cyclesToPassOn;
  }

  void putMessage(const MidiMessage& message) override {
    MessageLength length = static_cast<MessageLength>(message.size());
    if (jack_ringbuffer_write_space(outgoing) < sizeof length + length) return;  // the process thread has stopped taking
    jack_ringbuffer_write(outgoing, reinterpret_cast<const char*>(&length), sizeof length);
    jack_ringbuffer_write(outgoing, reinterpret_cast<const char*>(message.data()), length);
  }

  // The output's process thread: the messages waiting go out at the cycle's start.
  static int processOut(jack_nframes_t frames, void* self) {
    auto* backend = static_cast<JackMidiBackend*>(self);
    backend->out.carrying = jack_port_connected(backend->out.port) > 0;
    void* buffer = jack_port_get_buffer(backend->out.port, frames);
    jack_midi_clear_buffer(buffer);
    for (bool first = true;; first = false) {
      MessageLength length;
      if (jack_ringbuffer_peek(backend->outgoing, reinterpret_cast<char*>(&length), sizeof length) != sizeof length) break;
      if (jack_ringbuffer_read_space(backend->outgoing) < sizeof length + length) break;
      jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, length);
      if (!event && !first) break;  // the cycle's buffer is full: the next cycle takes it
      jack_ringbuffer_read_advance(backend->outgoing, sizeof length);
      if (event) jack_ringbuffer_read(backend->outgoing, reinterpret_cast<char*>(event), length);
      else jack_ringbuffer_read_advance(backend->outgoing, length);  // larger than any cycle holds
    }
    ++backend->out.cycles;
    return 0;
  }

  // The input's process thread: what has come in is kept as far as it
  // fits, the rest dropped.
  static int processIn(jack_nframes_t frames, void* self) {
    auto* backend = static_cast<JackMidiBackend*>(self);
    backend->in.carrying = jack_port_connected(backend->in.port) > 0;
    void* buffer = jack_port_get_buffer(backend->in.port, frames);
    bool arrived = false;
    jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0 || unwanted(event.buffer[0])) continue;
      if (!keepsIncoming(jack_ringbuffer_read_space(backend->incoming), event.size, event.buffer[0])) {
        backend->dropped = true;
        continue;
      }
      jack_ringbuffer_write(backend->incoming, reinterpret_cast<const char*>(event.buffer), event.size);
      arrived = true;
    }
    if (arrived) host().wake();
    return 0;
  }

  static void connectionChanged(jack_port_id_t, jack_port_id_t, int, void* self) {
    static_cast<JackMidiBackend*>(self)->graphChanged = true;
  }
  static void portChanged(jack_port_id_t, int, void* self) { static_cast<JackMidiBackend*>(self)->graphChanged = true; }
  static void shutDown(void* side) { static_cast<JackSide*>(side)->serverGone = true; }
};

}  // namespace

std::unique_ptr<MidiBackend> openJackMidiBackend(const MidiPortChoice& ports, std::string* error) {
  auto backend = std::make_unique<JackMidiBackend>(ports);
  if (!backend->open(error)) return nullptr;
  return backend;
}
