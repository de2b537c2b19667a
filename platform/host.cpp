#include "platform/host.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

uint32_t displayGeneration = 0;

namespace {

// Until a front end installs itself: real time, sleeps that a wake() ends, no sound.
std::mutex wakeMutex;
std::condition_variable wakeSignal;
bool wakePending = false;

void silentTone(unsigned) {}
void noKeyboardEvents(bool) {}

const Host defaultHost = {realTimeMs, realTimeWait, realTimeWake, silentTone, noKeyboardEvents};
// Read by a thread that wakes the host on a signal, too.
std::atomic<const Host*> installedHost{&defaultHost};

}  // namespace

uint64_t realTimeMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void realTimeWait(unsigned maxMs) {
  std::unique_lock<std::mutex> lock(wakeMutex);
  wakeSignal.wait_for(lock, std::chrono::milliseconds(maxMs), [] { return wakePending; });
  wakePending = false;
}

void realTimeWake() {
  {
    std::lock_guard<std::mutex> lock(wakeMutex);
    wakePending = true;
  }
  wakeSignal.notify_all();
}

void installHost(const Host* newHost) { installedHost = newHost ? newHost : &defaultHost; }
const Host& host() { return *installedHost.load(); }
