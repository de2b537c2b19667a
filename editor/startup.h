#pragma once
// Starting graphics, the title, and the orderly end.

bool startGraphics();  // false after "graphics error:%d" has been printed
bool showTitle();      // false when graphics could not be started
void drawTitleBanner();
void startEditing();   // the voice source choice and the first overview
void shutDown();       // MIDI interface reset, graphics closed, the Save box
