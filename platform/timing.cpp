#include "platform/timing.h"

#include <ctime>

#include "platform/host.h"
#include "platform/key_polling.h"

namespace {

// The calendar time as the installed host's clock moves it on: read afresh
// whenever another host is installed, so it is the process's.
struct CalendarClock {
  const Host* readWith = nullptr;  // the host whose clock the base was taken on
  long baseSeconds = 0;
  uint64_t baseMs = 0;
};
CalendarClock calendar;
// The generator's state: seedRandom() starts it again, as random voice does
// before each voice it draws.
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
  if (calendar.readWith != &host()) calendar = {&host(), static_cast<long>(std::time(nullptr)), host().monotonicMs()};
  return calendar.baseSeconds + static_cast<long>((host().monotonicMs() - calendar.baseMs) / 1000);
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
