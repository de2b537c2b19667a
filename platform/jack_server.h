#pragma once
// What the host MIDI ports need of JACK beyond RtMidi: whether a server
// answers, asked without a word on stderr, and a watch that tells when the
// server has gone (RtMidi's clients do not notice).
#include <atomic>
#include <string>

// Opens and closes a client of the server JACK_DEFAULT_SERVER names (never
// starting one). The first call also stops JACK's own messages on stderr, so
// that a missing or vanished server is reported once, by the program.
bool jackServerAnswers();

class JackServerWatch {
 public:
  JackServerWatch();  // a client of its own that hears the server shut down
  ~JackServerWatch();
  JackServerWatch(const JackServerWatch&) = delete;
  JackServerWatch& operator=(const JackServerWatch&) = delete;
  bool gone() const { return shutDown; }
  // Whether the port of that full name is connected to anything.
  bool connected(const std::string& portName) const;

 private:
  void* client = nullptr;
  std::atomic<bool> shutDown{false};
};
