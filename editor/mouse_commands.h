#pragma once
// The pointer on the graphics pages, beside the keys: a click selects a
// field as the arrows would (a click on the selected one starts typed
// entry), the wheel steps the field under it as "+" and "_" do, a click on
// the overview opens a page or flips a partial as its function key does, a
// right click is Esc, and on the partial page an envelope's breakpoint can be
// dragged. While comparing, a press or the wheel only brings the working
// voice back, as any key does.

enum PointerOutcome { pointerDone, pointerStartsTypedEntry };

// When no key waits: handles one pointer event (keys it stands for go into
// the keyboard) and sends what a drag has left to send once the interface
// takes it.
PointerOutcome handlePagePointer();

// A key read while a drag is held: Esc puts the dragged values back and is
// taken; any other key ends the drag first and is left to the key loop.
bool dragTakesKey(int key);
void resetPointerDrag();  // a new session holds no drag
