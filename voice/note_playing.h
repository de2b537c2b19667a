#pragma once
// Notes that let the voice being edited be heard: a held test note that
// Space turns on and off, and runs of short notes up or down the keyboard.
#include "voice/link_result.h"

// Whether the test note sounds is the session's (voiceSession.testNoteSounding).

// Each returns what came of sending its notes (linkDone, or the first fault).
LinkResult toggleTestNote();
LinkResult playNote(int key);   // a short note: Note On, a pause, the same note with velocity 0
// The same on another channel (1..16): a rhythm key, a part of a multi-timbral setup.
LinkResult playNoteOnChannel(int key, int channel);
enum { middleKey = 0x3C };      // the test note's key, C4
// Every key from 0x24 to 0x60, rising or falling; a key press ends the run
// and is taken, both bytes of an extended key, and only that key. A fault
// ends the run too.
LinkResult playNoteRun(bool rising);
// Ends the test note and a run's note cut short, at the end of a session;
// says nothing of a lost port, since the program is ending.
void silenceNotes();
