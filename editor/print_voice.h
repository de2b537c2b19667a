#pragma once
// The Print command: a listing of the working voice for the printer.
#include <string>

// The name, structures, switches and envelope mode, then every field of each
// partial with its prompt label and its value as the pages show it, under
// the heading of its section (TVA, TVF, Pitch, WG); UTF-8 text, the labels
// in one column and the values in another.
std::string voiceListing();
// The listing to the printer, then a box like Memorize's says where it went:
// the printer, the file's name, or why neither took it ("Not printed: the
// printer did not answer" for a spooler that did not take it in time).
void printVoice();
