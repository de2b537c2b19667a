#include "platform/midi_log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The log never holds the editor up: a FIFO is opened without waiting for a
// reader, every write is one that does not wait (a FIFO, a terminal, /dev/null),
// and what the reader has not taken yet waits here, up to a bound
// past which lines are left out, counted, and said where they were left out
// once there is room again.
constexpr std::size_t waitingMost = std::size_t{1} << 20;

// The log of a link: started as the link opens (openMidiLink), and back
// to this when it ends.
struct MidiLogState {
  int fd = -1;
  bool isFifo = false;
  std::string waiting;  // lines written, not yet taken
  unsigned long leftOut = 0;
  MidiMessageAssembler outgoing;
  MidiMessageAssembler incoming;
};
MidiLogState midiLog;

void stopLog() {
  if (midiLog.fd >= 0) close(midiLog.fd);
  midiLog = MidiLogState{};
}

// A FIFO whose reader has gone would end the program with SIGPIPE: the
// signal is held back for the write and taken back if it came.
ssize_t writeSome(const char* bytes, std::size_t count) {
  if (!midiLog.isFifo) return write(midiLog.fd, bytes, count);
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  ssize_t written = write(midiLog.fd, bytes, count);
  int error = errno;
  if (written < 0 && error == EPIPE) {
    const timespec none{};
    sigtimedwait(&pipeSignal, nullptr, &none);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return written;
}

// As much of what waits as the reader takes now. A reader gone, or a file
// that takes no more (a full disk), ends the log; the editor goes on.
void writeWaiting() {
  std::size_t done = 0;
  while (done < midiLog.waiting.size()) {
    ssize_t written = writeSome(midiLog.waiting.data() + done, midiLog.waiting.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      std::fprintf(stderr, "tessaline: the MIDI log ends here: %s\n", written < 0 ? std::strerror(errno) : "nothing written");
      stopLog();
      return;
    }
  }
  midiLog.waiting.erase(0, done);
}

void writeLine(const char* direction, const MidiMessage& bytes) {
  std::string line = direction;
  char hex[4];
  for (uint8_t byte : bytes) {
    std::snprintf(hex, sizeof hex, " %02X", byte);
    line += hex;
  }
  line += '\n';
  writeWaiting();  // first into the room the reader has made since
  if (midiLog.fd < 0) return;
  if (midiLog.waiting.size() + line.size() > waitingMost) {
    ++midiLog.leftOut;
  } else {
    if (midiLog.leftOut > 0)
      midiLog.waiting += "# " + std::to_string(midiLog.leftOut) + " lines left out: the log's reader fell behind\n";
    midiLog.leftOut = 0;
    midiLog.waiting += line;
  }
  writeWaiting();  // at once: the log is read while the program still runs
}

void logByte(MidiMessageAssembler* assembler, const char* direction, uint8_t byte) {
  if (midiLog.fd < 0) return;
  std::vector<MidiMessage> messages;
  assembler->feed(byte, &messages);
  for (const MidiMessage& message : messages) writeLine(direction, message);
}

// A directory, a disk or a socket is no place for a log.
bool isLogKind(mode_t mode) { return S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode); }
constexpr const char notALogKind[] = "Not an ordinary file, a FIFO or a character device";

}  // namespace

bool openMidiLog(const std::string& path, std::string* error) {
  closeMidiLog();
  const std::string refusal = "cannot write the MIDI log " + path + ": ";
  // A disk is not opened at all, let alone truncated.
  struct stat status;
  if (stat(path.c_str(), &status) == 0 && !isLogKind(status.st_mode)) {
    *error = refusal + notALogKind;
    return false;
  }
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = refusal + (errno == ENXIO ? "Nothing reads the FIFO" : std::strerror(errno));
    return false;
  }
  if (fstat(fd, &status) != 0 || !isLogKind(status.st_mode)) {  // it was swapped meanwhile
    close(fd);
    *error = refusal + notALogKind;
    return false;
  }
  midiLog.fd = fd;  // the rest as closeMidiLog left it: nothing waiting, no message begun
  midiLog.isFifo = S_ISFIFO(status.st_mode);
  return true;
}

void closeMidiLog() {
  if (midiLog.fd >= 0) writeWaiting();  // what the reader takes now; the rest is left out
  stopLog();
}

void logMidiCommand(uint8_t command) {
  if (midiLog.fd >= 0) writeLine("cmd", {command});
}

void logMidiOut(uint8_t byte) { logByte(&midiLog.outgoing, "out", byte); }
void logMidiIn(uint8_t byte) { logByte(&midiLog.incoming, "in", byte); }
