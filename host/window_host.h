#pragma once
// The host with a window (SDL2): shows the active screen, turns host keys
// into console codes, plays the speaker tone. Closing the window types Alt-E
// (the editor ends as it does for Alt-E); closing it again ends the program
// at once (HostExit with status 0).
#include <string>

// Opens the display and the window and installs the host. False with a
// one-line reason when there is no display.
bool startWindowHost(std::string* error);
void stopWindowHost();
