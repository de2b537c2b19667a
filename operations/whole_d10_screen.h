#pragma once
// "The Whole D-10", the librarian's screen of the instrument's whole memory:
// one line per area with its size and whether it has been read this session,
// and the keys B (back up to a file), R (restore a file), V (compare a file
// with the instrument), Tab or Esc (back). The display is in text mode.
// True when left with Tab (the next screen), false with Esc.
bool showWholeD10();
