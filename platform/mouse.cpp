/*
 * Keeps pointer events in a fixed ring, where head marks the oldest and count says how many
 * follow.
 */
#include "platform/mouse.h"

namespace {

MouseEvent events[mouseCapacity];
std::size_t head = 0;
std::size_t count = 0;

// Counts from the oldest event: with head at 63, at(1) is slot 0.
MouseEvent& at(std::size_t i) { return events[(head + i) % mouseCapacity]; }

}  // namespace

bool mouseWaiting() { return count > 0; }
std::size_t mouseCount() { return count; }

bool takeMouseEvent(MouseEvent* event) {
  if (count == 0) return false;
  *event = events[head];
  head = (head + 1) % mouseCapacity;
  --count;
  return true;
}

void mousePut(const MouseEvent& event) {
  if (event.kind == MouseEvent::motion && count > 0 && at(count - 1).kind == MouseEvent::motion) {
    at(count - 1) = event;
    return;
  }
  // Comes after the merge, so a full queue still updates a motion at its end.
  if (count >= mouseCapacity) return;
  at(count) = event;
  ++count;
}

void mouseClear() {
  head = 0;
  count = 0;
}
