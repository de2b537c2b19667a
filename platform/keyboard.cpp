#include "platform/keyboard.h"

#include "platform/host.h"
#include "platform/key_polling.h"

namespace {

// The PC's type-ahead buffer: keyboardCapacity codes, plus one slot that only
// a pushed-back code may use, so unreadKeyCode never loses its code.
unsigned char codes[keyboardCapacity + 1];
std::size_t head = 0;
std::size_t count = 0;
bool lastCallWasEmptyTest = false;

constexpr std::size_t slots = keyboardCapacity + 1;
constexpr unsigned pollingSleepMs = 50;

}  // namespace

std::size_t keyboardCount() { return count; }
void endKeyPolling() { lastCallWasEmptyTest = false; }

void keyboardPut(unsigned char code) {
  if (count >= keyboardCapacity) return;  // a full buffer drops the new key, as the PC's does
  codes[(head + count) % slots] = code;
  ++count;
}

void keyboardClear() {
  head = 0;
  count = 0;
  lastCallWasEmptyTest = false;
}

bool keyWaiting() {
  host().keyboardAccess(false);
  if (count == 0) host().waitEvents(0);
  if (count == 0 && lastCallWasEmptyTest) {
    // A loop that keeps asking: sleep until something happens.
    host().keyboardAccess(true);
    if (count == 0) host().waitEvents(pollingSleepMs);
  }
  lastCallWasEmptyTest = count == 0;
  return count > 0;
}

int readKeyCode() {
  lastCallWasEmptyTest = false;
  if (count == 0) host().keyboardAccess(true);
  else host().keyboardAccess(false);
  while (count == 0) {
    host().waitEvents(1000);
    if (count == 0) host().keyboardAccess(true);
  }
  unsigned char code = codes[head];
  head = (head + 1) % slots;
  --count;
  return code;
}

void unreadKeyCode(int code) {
  lastCallWasEmptyTest = false;
  if (count >= slots) return;
  head = (head + slots - 1) % slots;
  codes[head] = static_cast<unsigned char>(code);
  ++count;
}
