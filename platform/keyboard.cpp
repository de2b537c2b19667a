#include "platform/keyboard.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/key_polling.h"
#include "platform/mouse.h"
#include "platform/pointer_keys.h"

namespace {

// A session's keyboard: keyboardClear() starts it afresh.
struct KeyboardState {
  // The PC's type-ahead buffer: keyboardCapacity codes, plus one slot that only
  // a pushed-back code may use, so unreadKeyCode never loses its code.
  unsigned char codes[keyboardCapacity + 1]{};
  std::size_t head = 0;
  std::size_t count = 0;
  bool lastCallWasEmptyTest = false;
  unsigned pollingSleepMs = 0;  // grows while a polling loop keeps finding nothing
  bool endPending = false;      // a request to end the session from outside the keys
  int endEscapesLeft = 0;       // the Esc it still gives
};
KeyboardState keyboard;

constexpr std::size_t slots = keyboardCapacity + 1;
// A key or any other host event ends the sleep at once, so a longer sleep
// costs no response time; it only saves wake-ups of an idle program.
constexpr unsigned firstPollingSleepMs = 50;
constexpr unsigned longestPollingSleepMs = 400;
// Esc for an end request, enough for the deepest nesting of dialogs; one
// that does not end on Esc then waits for real keys instead of spinning.
constexpr int endEscapesMost = 32;

// A code to read: a key typed, or the Esc of an end request.
bool codeReady() { return keyboard.count > 0 || keyboard.endEscapesLeft > 0; }

}  // namespace

std::size_t keyboardCount() { return keyboard.count; }
void endKeyPolling() {
  keyboard.lastCallWasEmptyTest = false;
  keyboard.pollingSleepMs = 0;
}

void keyboardPut(unsigned char code) {
  endPointerWalk();
  if (keyboard.count >= keyboardCapacity) return;  // a full buffer drops the new key, as the PC's does
  keyboard.codes[(keyboard.head + keyboard.count) % slots] = code;
  ++keyboard.count;
}

void keyboardClear() { keyboard = KeyboardState{}; }

void requestEnd() {
  keyboard.endPending = true;
  keyboard.endEscapesLeft = endEscapesMost;
}

bool endRequested() { return keyboard.endPending; }

bool takeEndRequest() {
  if (!keyboard.endPending) return false;
  keyboard.endPending = false;
  keyboard.endEscapesLeft = 0;
  return true;
}

bool keyWaiting() {
  host().keyboardAccess(false);
  // In a polling streak the sleep below looks first and returns at once on
  // anything pending; a zero-time look before it would ask the window system twice.
  if (!codeReady() && !keyboard.lastCallWasEmptyTest) host().waitEvents(0);
  if (!codeReady() && keyboard.lastCallWasEmptyTest) {
    // A loop that keeps asking: sleep until something happens.
    host().keyboardAccess(true);
    unsigned& sleepMs = keyboard.pollingSleepMs;
    sleepMs = sleepMs == 0 ? firstPollingSleepMs : std::min(2 * sleepMs, longestPollingSleepMs);
    if (!codeReady()) host().waitEvents(keyboard.pollingSleepMs);
  }
  if (codeReady()) endKeyPolling();
  else keyboard.lastCallWasEmptyTest = true;
  return codeReady();
}

// A reader of keys takes the pointer's events as the keys they stand for.
static void pointerEventsAsKeys() {
  MouseEvent event;
  while (!codeReady() && takeMouseEvent(&event)) pointerAsKeys(event);
  if (!codeReady()) continuePointerWalk();
}

int readKeyCode() {
  endKeyPolling();
  pointerEventsAsKeys();
  host().keyboardAccess(!codeReady() && !mouseWaiting());
  pointerEventsAsKeys();
  while (!codeReady()) {
    host().waitEvents(1000);
    pointerEventsAsKeys();
    if (!codeReady()) host().keyboardAccess(!mouseWaiting());
    pointerEventsAsKeys();
  }
  if (keyboard.endEscapesLeft > 0) {  // an end request comes before the keys typed
    --keyboard.endEscapesLeft;
    return escapeKey;
  }
  unsigned char code = keyboard.codes[keyboard.head];
  keyboard.head = (keyboard.head + 1) % slots;
  --keyboard.count;
  return code;
}

void unreadKeyCode(int code) {
  endKeyPolling();
  if (keyboard.count >= slots) return;
  keyboard.head = (keyboard.head + slots - 1) % slots;
  keyboard.codes[keyboard.head] = static_cast<unsigned char>(code);
  ++keyboard.count;
}

// A look between pieces of work, not a polling loop: it never sleeps, and
// leaves no streak behind for the next key test to sleep on.
bool escapePressed() {
  endKeyPolling();
  int typed[keyboardCapacity];
  int kept = 0;
  bool escape = false;
  while (kept + 1 < keyboardCapacity && keyWaiting()) {
    int key = readKeyCode();
    if (key == extendedPrefix && keyWaiting()) {
      typed[kept++] = key;
      typed[kept++] = readKeyCode();  // a scan code, never Esc
    } else if (key == escapeKey) {
      escape = true;
    } else {
      typed[kept++] = key;
    }
  }
  while (kept > 0) unreadKeyCode(typed[--kept]);
  endKeyPolling();
  return escape;
}
