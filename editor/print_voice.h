#pragma once
// The Print command: a listing of the working voice for the printer.
#include <string>

// The name, structures, switches and envelope mode, then every field of each
// partial with its prompt label and its value as the pages show it.
std::string voiceListing();
void printVoice();  // the listing to the printer; nothing on screen changes
