#pragma once
// The program's front end: the command line, the chosen host, the MIDI link,
// then the editor.
int runHost(int argc, const char* const* argv);
