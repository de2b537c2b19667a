#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

#include "platform/midi_backend.h"

namespace {

constexpr std::size_t pendingLimit = 65536;  // bytes a stalled device may hold back

// A raw MIDI byte stream: a /dev/snd/midiCxDy, a serial port, a pseudo-terminal.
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

const char* fileKind(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISBLK(mode)) return "a block device";
  return "not a device";
}

}  // namespace

// Only a character device carries MIDI: anything else (a voice file, say)
// would have the editor's messages appended to it. The check is made on what
// was opened, and a directory is refused before it could be opened at all.
std::unique_ptr<MidiBackend> openRawMidiBackend(const std::string& path, std::string* error) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISCHR(info.st_mode)) {
    *error = "cannot use " + path + " as a MIDI device: it is " + fileKind(info.st_mode);
    return nullptr;
  }
  int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open the MIDI device " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (fstat(fd, &info) != 0) info.st_mode = 0;
  if (!S_ISCHR(info.st_mode)) {
    close(fd);
    *error = "cannot use " + path + " as a MIDI device: it is " + fileKind(info.st_mode);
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
