#pragma once
// The tone memory screen (Alt-B): the instrument's 64 tones, or a bank
// file's, in a grid; a tone taken to edit, the working voice written into a
// slot, a bank saved, loaded and sent.
#include "operations/bank_files.h"

// What the screen shows is operations.toneMemory (operations/operations_session.h).

// Shows the screen (the display is in text mode) until Esc or Enter on a
// tone; fetches the instrument's tones on the first visit of a session (G
// fetches them again), and shows them as they were, cursor and all, later.
// Returns the bank as the screen leaves it.
const ToneBank& showToneMemory();

// Makes the tone in slot of the shown bank the working voice, with the
// header of a Get reply, and sends it to the tone temporary area.
void takeTone(int slot);
