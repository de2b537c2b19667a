#pragma once
// "D-10 Patch Memory" and "D-10 Timbre Memory", the tone memory screen's
// siblings: 128 records in the librarian's grid over two pages (A11 ... A88,
// then B11 ... B88), read from the instrument once a session (G reads them
// again), taken, written into a slot, saved, loaded and sent. The display is
// in text mode.

enum RecordScreen { patchMemoryScreen, timbreMemoryScreen };

// Shows the screen until Tab (true: the next screen) or Esc (false).
bool showRecordMemory(RecordScreen screen);
