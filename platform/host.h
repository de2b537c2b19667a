#pragma once
// What the platform layer asks of the host front end (the SDL window or the
// headless runner). The platform calls these; the host installs them.
#include <cstdint>

struct Host {
  uint64_t (*monotonicMs)();           // real or virtual milliseconds
  void (*waitEvents)(unsigned maxMs);  // handle host events for at most maxMs; returns early on any event
  void (*wake)();                      // callable from any thread: ends a waitEvents early
  void (*setTone)(unsigned hz);        // speaker: 0 is silence
  // Called on every keyboard test or read and on every pause, before it
  // acts; waiting tells that the program is about to block for a key.
  void (*keyboardAccess)(bool waiting);
};

void installHost(const Host* host);

// The real clock and the sleep that realTimeWake() ends, as the default host
// keeps them, for a front end that keeps real time too.
uint64_t realTimeMs();
void realTimeWait(unsigned maxMs);
void realTimeWake();
const Host& host();

// Counts changes of the picture (graphics framebuffer or text cells), so a
// host presents only when something changed.
void markDisplayChanged();
uint32_t displayGeneration();
