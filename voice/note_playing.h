#pragma once
// Notes that let the voice being edited be heard: a held test note that
// Space turns on and off, and runs of short notes up or down the keyboard.

extern bool testNoteSounding;

void toggleTestNote();
void playNote(int key);         // a short note: Note On, a pause, the same note with velocity 0
// Every key from 0x24 to 0x60, rising or falling; a key press ends the run
// and is taken, both bytes of an extended key.
void playNoteRun(bool rising);
