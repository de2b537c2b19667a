#pragma once
// The host with a window (SDL2): shows the active screen, turns host keys
// into console codes, plays the speaker tone. Closing the window ends the
// session as Alt-E does, closing it again ends it at once keeping the voice
// (host/session_end.h; exit status 0).
#include <string>

// Opens the display and the window and installs the host. False with a
// one-line reason when there is no display.
bool startWindowHost(std::string* error);
void stopWindowHost();
