#pragma once
// A JACK server of a test's own (jackd on the dummy driver), so that
// stopping it disturbs no other test, or so that a test chooses its period;
// while it runs, JACK_DEFAULT_SERVER names it, so the far ends and programs
// started then use it.
#include <sys/types.h>

#include <optional>
#include <string>

class PrivateJackServer {
 public:
  // label makes the server's name; periodFrames is JACK's period at 48 kHz.
  explicit PrivateJackServer(const std::string& label = "stop", unsigned periodFrames = 64);
  ~PrivateJackServer();  // stops it and gives JACK_DEFAULT_SERVER back
  PrivateJackServer(const PrivateJackServer&) = delete;
  PrivateJackServer& operator=(const PrivateJackServer&) = delete;

  bool start();       // false when jackd does not come up within its bound
  void stopLater();   // returns at once; the server takes a while to go
  void stop();

  const std::string name;

 private:
  unsigned period;
  pid_t pid = -1;
  std::optional<std::string> previous;
};
