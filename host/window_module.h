#pragma once
// The entry points of the window module (tessaline-window.so, built from
// host/window_host.cpp): the program loads it when a window is to open, and
// the module uses the program's own keyboard, mouse, screen and session.
#include <string>

extern "C" bool tessalineOpenWindow(std::string* error);  // false with a one-line reason
extern "C" void tessalineCloseWindow();
