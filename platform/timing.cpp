#include "platform/timing.h"

#include <ctime>

#include "platform/host.h"
#include "platform/key_polling.h"

namespace {

const Host* clockHost = nullptr;
long clockBaseSeconds = 0;
uint64_t clockBaseMs = 0;
uint32_t randomState = 1;

}  // namespace

uint64_t monotonicMs() { return host().monotonicMs(); }

// The host hears of the pause each time it wakes, so a headless shot can be
// taken in the middle of it.
void delayMs(unsigned ms) {
  endKeyPolling();
  const uint64_t deadline = host().monotonicMs() + ms;
  for (uint64_t now = host().monotonicMs(); now < deadline; now = host().monotonicMs()) {
    host().keyboardAccess(false);
    host().waitEvents(static_cast<unsigned>(deadline - now));
  }
  host().keyboardAccess(false);
}

void idleWait(unsigned maxMs) {
  endKeyPolling();
  host().waitEvents(maxMs);
}

// The calendar time when first asked, then moving on with the host's clock,
// so a virtual clock gives reproducible seconds too.
long clockSeconds() {
  if (clockHost != &host()) {
    clockHost = &host();
    clockBaseSeconds = static_cast<long>(std::time(nullptr));
    clockBaseMs = host().monotonicMs();
  }
  return clockBaseSeconds + static_cast<long>((host().monotonicMs() - clockBaseMs) / 1000);
}

void speakerTone(unsigned hz) {
  endKeyPolling();
  host().setTone(hz);
}

void speakerOff() { speakerTone(0); }

void speakerBeep() {
  speakerTone(refusalBeepHz);
  delayMs(refusalBeepMs);
  speakerOff();
}

void seedRandom(unsigned seed) { randomState = seed; }

int nextRandom() {
  randomState = randomState * 1103515245u + 12345u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}
