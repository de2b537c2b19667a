#include "platform/host.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Until a front end installs itself: real time, sleeps that a wake() ends, no
// sound. A wake comes from any thread (a MIDI port's, the one that takes the
// end signals), hence the lock; it is the process's, as those threads are.
struct RealTimeWake {
  std::mutex mutex;
  std::condition_variable signal;
  bool pending = false;
};
RealTimeWake realTime;

void silentTone(unsigned) {}
void noKeyboardEvents(bool) {}

const Host defaultHost = {realTimeMs, realTimeWait, realTimeWake, silentTone, noKeyboardEvents};
// The process's host table, installed by the front end as it starts; read
// by the thread that wakes the host on a signal, too, hence atomic.
std::atomic<const Host*> installedHost{&defaultHost};

// The changes counted since the process started: a host compares the count
// with the one it last presented, so it never goes back.
uint32_t displayChanges = 0;

}  // namespace

uint64_t realTimeMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void realTimeWait(unsigned maxMs) {
  std::unique_lock<std::mutex> lock(realTime.mutex);
  realTime.signal.wait_for(lock, std::chrono::milliseconds(maxMs), [] { return realTime.pending; });
  realTime.pending = false;
}

void realTimeWake() {
  {
    std::lock_guard<std::mutex> lock(realTime.mutex);
    realTime.pending = true;
  }
  realTime.signal.notify_all();
}

void installHost(const Host* newHost) { installedHost = newHost ? newHost : &defaultHost; }
const Host& host() { return *installedHost.load(); }

void markDisplayChanged() { ++displayChanges; }
uint32_t displayGeneration() { return displayChanges; }
