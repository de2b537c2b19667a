#pragma once
// What one editing session leaves in the voice layer: the working voice, the
// snapshot and the kept voice, the partial being edited, the notes sounding,
// the last fault of the MIDI interface and what the link was found to do
// with echoes. A session starts from this reset, so nothing of an earlier
// session in the same process (tests, fuzzing) is taken for its own.

void resetVoiceSession();  // all three voices and the edited areas zero, partial 1, no note sounding, no fault,
                           // nothing known of echoes
