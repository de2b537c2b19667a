#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

#include "platform/midi_backend.h"

namespace {

constexpr std::size_t pendingLimit = 65536;  // bytes a stalled device may hold back

// A raw MIDI byte stream: a /dev/snd/midiCxDy, a FIFO, a pseudo-terminal.
// Non-blocking both ways; what the device cannot take at once waits here.
class RawMidiBackend : public MidiBackend {
 public:
  explicit RawMidiBackend(int device) : fd(device) {}
  ~RawMidiBackend() override { close(fd); }

  void send(uint8_t byte, uint64_t) override {
    if (pending.size() < pendingLimit) pending.push_back(byte);
    flush();
  }

  bool receive(uint64_t, uint8_t* byte) override {
    flush();
    return read(fd, byte, 1) == 1;
  }

 private:
  int fd;
  std::deque<uint8_t> pending;

  void flush() {
    while (!pending.empty()) {
      uint8_t chunk[256];
      std::size_t count = 0;
      while (count < sizeof chunk && count < pending.size()) chunk[count] = pending[count], ++count;
      ssize_t written = write(fd, chunk, count);
      if (written <= 0) return;  // full for now (EAGAIN) or gone: tried again later
      pending.erase(pending.begin(), pending.begin() + written);
    }
  }
};

}  // namespace

std::unique_ptr<MidiBackend> openRawMidiBackend(const std::string& path, std::string* error) {
  int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *error = "cannot open the MIDI device " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // A terminal passes MIDI bytes only when it is raw: no echo, no line editing, 8 bits.
  termios settings;
  if (isatty(fd) && tcgetattr(fd, &settings) == 0) {
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
  }
  return std::make_unique<RawMidiBackend>(fd);
}
