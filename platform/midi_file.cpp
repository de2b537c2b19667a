#include "platform/midi_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// portSMF's header uses size_t without including its definition.
using std::size_t;
#include <mfmidi.h>

#include "platform/helper_process.h"
#include "platform/host.h"

namespace {

// The reader trusts the file too far: an empty tempo event as the first
// event dereferences a null buffer, and a long message grows its buffer 128
// bytes at a time. So it reads in a child process, which may crash or run
// long without harm; its findings come back through a pipe. The wait for it
// ends at once at an end signal, like every wait of the program.
constexpr uint64_t readingBoundMs = 3000;

class SysExCollector : public Midifile_reader {
 public:
  SysExCollector(const uint8_t* fileBytes, size_t fileLength) : bytes(fileBytes), length(fileLength) {
    Mf_nomerge = 1;  // the reader then joins continuation events to their F0 event
  }
  std::vector<uint8_t> found;
  bool failed() const { return midifile_error != 0; }

 protected:
  void* Mf_malloc(size_t size) override { return std::malloc(size); }
  void Mf_free(void* obj, size_t) override { std::free(obj); }
  int Mf_getc() override { return at < length ? bytes[at++] : EOF; }
  void Mf_sysex(int count, unsigned char* m) override { keep(count, m); }
  void Mf_arbitrary(int count, unsigned char* m) override { keep(count, m); }

  void Mf_starttrack() override {}
  void Mf_endtrack() override {}
  void Mf_chanprefix(int) override {}
  void Mf_portprefix(int) override {}
  void Mf_eot() override {}
  void Mf_error(char*) override {}
  void Mf_header(int, int, int) override {}
  void Mf_on(int, int, int) override {}
  void Mf_off(int, int, int) override {}
  void Mf_pressure(int, int, int) override {}
  void Mf_controller(int, int, int) override {}
  void Mf_pitchbend(int, int, int) override {}
  void Mf_program(int, int) override {}
  void Mf_chanpressure(int, int) override {}
  void Mf_metamisc(int, int, unsigned char*) override {}
  void Mf_seqnum(int) override {}
  void Mf_smpte(int, int, int, int, int) override {}
  void Mf_timesig(int, int, int, int) override {}
  void Mf_tempo(int) override {}
  void Mf_keysig(int, int) override {}
  void Mf_sqspecific(int, unsigned char*) override {}
  void Mf_text(int, int, unsigned char*) override {}

 private:
  const uint8_t* bytes;
  size_t length;
  size_t at = 0;

  void keep(int count, const unsigned char* m) {
    if (count > 0 && m) found.insert(found.end(), m, m + count);
  }
};

bool writeAll(int fd, const uint8_t* data, size_t count) {
  while (count > 0) {
    ssize_t written = write(fd, data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

[[noreturn]] void readInChild(const uint8_t* bytes, size_t length, int out) {
  int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) dup2(quiet, STDERR_FILENO);  // a crash report is no news to the user
  SysExCollector reader(bytes, length);
  reader.midifile();
  bool sent = writeAll(out, reader.found.data(), reader.found.size());
  _exit(sent && !(reader.failed() && reader.found.empty()) ? 0 : 1);
}

// The pipe from the reader, closed however the reading ends.
struct PipeFromReader {
  int fd;
  ~PipeFromReader() { close(fd); }
};

}  // namespace

bool isStandardMidiFile(const uint8_t* bytes, size_t length) { return length >= 4 && std::memcmp(bytes, "MThd", 4) == 0; }

bool midiFileSystemExclusive(const uint8_t* bytes, size_t length, std::vector<uint8_t>* sysex) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return false;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    readInChild(bytes, length, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  PipeFromReader findings{pipeEnds[0]};
  HelperProcess reader(child);

  // Each message adds at most its F0 to the file's bytes.
  const size_t most = 2 * length + 16;
  std::vector<uint8_t> received;
  const uint64_t deadline = realTimeMs() + readingBoundMs;
  bool ended = false, overran = false;
  while (!ended && !overran && waitUntilReady(findings.fd, POLLIN, deadline)) {
    uint8_t chunk[4096];
    ssize_t got = read(findings.fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended = true;
    } else {
      received.insert(received.end(), chunk, chunk + got);
      overran = received.size() > most;
    }
  }
  int status = 0;
  if (!ended || overran || !reader.waitForEnd(deadline, &status)) return false;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  sysex->insert(sysex->end(), received.begin(), received.end());
  return true;
}
