#pragma once
// The pointer on the graphics pages, beside the keys: a click selects a
// field as the arrows would (a click on the selected one starts typed
// entry), the wheel steps the field under it as "+" and "_" do, a click on
// the overview opens a page or flips a partial as its function key does, a
// right click is Esc, and on the partial page an envelope's breakpoint can be
// dragged. While comparing, a press or the wheel only brings the working
// voice back, as any key does.

#include "screens/envelope_panels.h"

enum PointerOutcome { pointerDone, pointerStartsTypedEntry };

// A dragged breakpoint: the bytes it moves, their values when it was taken,
// and those changed since the instrument last heard them.
struct Drag {
  bool active = false;
  Envelope envelope = tvaEnvelope;
  int pressX = 0, pressY = 0;
  double pixelsPerTime = 1, pixelsPerLevel = 1;
  int offsets[2] = {-1, -1};  // time, level
  int original[2] = {0, 0};
  bool unsent[2] = {false, false};
  bool moved[2] = {false, false};  // changed at some time during the drag
  bool sendFailed = false;         // a send failed (and was said): the rest of the drag is only drawn
  bool operator==(const Drag&) const = default;
};

// When no key waits: handles one pointer event (keys it stands for go into
// the keyboard) and sends what a drag has left to send once the interface
// takes it.
PointerOutcome handlePagePointer();

// A key read while a drag is held: Esc puts the dragged values back and is
// taken; any other key ends the drag first and is left to the key loop.
bool dragTakesKey(int key);
