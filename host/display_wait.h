#pragma once
// The window's sleep under X11: a poll of the display's connection and of a
// wake descriptor of our own. SDL's own wait, while it sleeps, sends itself a
// wake-up message through a second connection for every event it queues and
// asks the display several times more per wake-up; this one sleeps in one
// poll and leaves the events to one SDL_PumpEvents.
#include <SDL2/SDL.h>

// Whether this wait serves the window (its display is an X11 one); otherwise
// SDL's own wait does.
bool openDisplayWait(SDL_Window* window);
void closeDisplayWait();
bool displayWaitOpen();

// Whether the display has events queued or bytes to read; asks no more than
// the kernel, where a pump asks the display several times.
bool displayHasInput();

enum class DisplayWaited { displayReady, woken, timedOut };
// Sleeps at most timeoutMs (0: only looks) until the display has something to
// read or displayWake() is called.
DisplayWaited waitOnDisplay(int timeoutMs);
// From any thread: ends a waitOnDisplay, or the next one, at once.
void displayWake();
