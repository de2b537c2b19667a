#pragma once
// The far end of a host MIDI test: the simulated D-10 on JACK MIDI ports,
// run as its own process (tools/jack_far_end.cpp), on the JACK server that
// JACK_DEFAULT_SERVER names.
//
//   JackFarEnd far;
//   ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Fern D-10", {"--unit", "20"})) << far.failure();
//   ... tessaline --midi "fern d-10" ...
//   far.stop();                       // SIGTERM, then its record is complete
//   far.record();                     // "out F0 41 ..." lines, "part N: ..." lines
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class JackFarEnd {
 public:
  ~JackFarEnd();  // stops it if it still runs

  // Starts it under a client name made unique from name, and waits (a few
  // seconds at most) until its ports are there. False, with failure() saying
  // why, when it does not come up (no JACK server, most likely).
  bool start(const std::string& binary, const std::string& name, const std::vector<std::string>& options = {});
  // Starts it under exactly that client name: a far end that comes back as
  // the one that went (with a record of its own).
  bool startAs(const std::string& binary, const std::string& clientName, const std::vector<std::string>& options = {});
  void stop();        // asks it to quit and waits for it; idempotent
  bool waitForExit(unsigned ms);  // for one that quits on its own (--quit-after)
  bool running() const { return pid > 0; }
  int exitStatus() const { return status; }

  const std::string& clientName() const { return client; }
  const std::string& failure() const { return reason; }
  // What it wrote when it ended: every message it received and each part's tone.
  std::vector<std::string> record() const;
  std::vector<std::string> receivedMessages() const;  // the record's "out"/"bad" lines
  std::vector<uint8_t> part(int number) const;        // the record's 246 bytes of that part
  const std::string& timesPath() const { return times; }

 private:
  pid_t pid = -1;
  int status = -1;
  std::string client, recordPath, times, reason;
  void removeFilesOutsideATest();
};
