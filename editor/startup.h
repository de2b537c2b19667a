#pragma once
// Starting graphics and editing, and the orderly end.
#include <string>


bool startGraphics();  // false after "graphics error:%d" has been printed
void startEditing();   // the voice source choice and the first overview
// Graphics again, on the display adapter the setup screen chose, when it chose another.
void startGraphicsOnChosenAdapter();
void shutDown();       // notes silenced, MIDI interface reset, graphics closed, the Save box
// The end without the Save box (a signal, a second close of the window): a
// voice with unsaved changes goes to a new rescue file first, then the notes
// are silenced and the MIDI interface reset. The file's name is stored in
// fileName (fileNameSize bytes; empty when nothing needed keeping), or false
// with the reason the write failed.
bool endKeepingVoice(char* fileName, std::string* reason);
