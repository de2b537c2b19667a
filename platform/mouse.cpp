/*
 * Keeps pointer events in a fixed ring: putting writes behind the newest, taking advances head,
 * and count tells full from empty.
 */
#include "platform/mouse.h"

namespace {

// A session's queue: mouseClear() starts it afresh.
struct MouseQueue {
  MouseEvent events[mouseCapacity];
  std::size_t head = 0;
  std::size_t count = 0;
};
MouseQueue mouse;

// Counts from the oldest: with head 62, i = 3 gives slot 1.
MouseEvent& at(std::size_t i) { return mouse.events[(mouse.head + i) % mouseCapacity]; }

}  // namespace

bool mouseWaiting() { return mouse.count > 0; }
std::size_t mouseCount() { return mouse.count; }

bool takeMouseEvent(MouseEvent* event) {
  if (mouse.count == 0) return false;
  *event = mouse.events[mouse.head];
  mouse.head = (mouse.head + 1) % mouseCapacity;
  --mouse.count;
  return true;
}

void mousePut(const MouseEvent& event) {
  if (event.kind == MouseEvent::motion && mouse.count > 0 && at(mouse.count - 1).kind == MouseEvent::motion) {
    at(mouse.count - 1) = event;
    return;
  }
  // Tested after the merge, so a full queue still updates a trailing motion.
  if (mouse.count >= mouseCapacity) return;
  at(mouse.count) = event;
  ++mouse.count;
}

void mouseClear() { mouse = MouseQueue{}; }
