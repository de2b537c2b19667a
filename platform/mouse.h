#pragma once
// The mouse beside the keyboard: a small queue of pointer events in the
// pixels of the active screen (the graphics framebuffer, or the text screen
// at 8 x 16 pixels a character). The hosts put events in; the key loop and
// the keyboard's readers take them out.
#include <cstddef>
#include <cstdint>

enum MouseButton : uint8_t { leftButton = 1, rightButton = 2 };

struct MouseEvent {
  enum Kind : uint8_t { press, release, motion, wheel } kind = press;
  uint8_t button = leftButton;  // press and release
  uint8_t clicks = 1;           // press: 2 for the second press of a double click
  int8_t notches = 0;           // wheel: positive away from the user (up)
  int16_t x = 0, y = 0;
};

enum { mouseCapacity = 64 };

bool mouseWaiting();
// Takes the oldest event; false when there is none.
bool takeMouseEvent(MouseEvent* event);
std::size_t mouseCount();

// For the hosts. Motions in a row are merged into the latest, so a busy
// pointer never fills the queue; a full queue drops the new event.
void mousePut(const MouseEvent& event);
void mouseClear();
