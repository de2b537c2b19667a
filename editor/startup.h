#pragma once
// Starting graphics and editing, and the orderly end.

bool startGraphics();  // false after "graphics error:%d" has been printed
void startEditing();   // the voice source choice and the first overview
void shutDown();       // MIDI interface reset, graphics closed, the Save box
