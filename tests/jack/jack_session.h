#pragma once
// The program run headless in a directory of its own (voice files are read
// from and saved to the current directory), with its key script, MIDI log,
// shots and standard streams there; and what the JACK tests read back.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

Lines fileLines(const std::string& path);
Bytes fileBytes(const std::string& path);
// The log's messages sent ("out F0 41 ..."), as the far end writes what it received.
Lines sentMessages(const std::string& logPath);
// The log's messages received ("in F0 41 ..."), active sensing left out.
Lines received(const std::string& logPath);
// "out F0 41 ...", as the MIDI log and the far end write a message sent.
std::string logLine(const Bytes& message);
// The 246 parameter bytes of a voice file, or nothing when it is not one.
Bytes parameterBytes(const Bytes& voiceFile);
// A voice file at path: a data set to part 1 named "Organ Pipe" with data of its own.
Bytes writeVoiceFile(const std::string& path);

// On a host port a run keeps real time, so its scripts leave the title
// (1.5 s) a second's margin: a key that comes while the title is up is read
// by the title.
class Session {
 public:
  // Starts it at once; Organ.p01 (voiceFixture()) is copied into its directory when there.
  Session(const std::string& name, const std::string& keys, const std::string& options);
  ~Session();  // kills it if it still runs
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void signal(int number);
  // Waits for its end: its exit status, or 128 + the signal's number when a
  // signal killed it (then killedBySignal() says so).
  int wait();
  bool killedBySignal() const { return signalled; }
  std::string stderrText() const;

  std::string dir, log;

  static std::string voiceFixture();

 private:
  pid_t pid = -1;
  int exitStatus = -1;
  bool signalled = false;
};

// A session run to its end.
struct ProgramRun : Session {
  int status;
  ProgramRun(const std::string& name, const std::string& keys, const std::string& options)
      : Session(name, keys, options), status(wait()) {}
};
