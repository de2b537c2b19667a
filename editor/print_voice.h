#pragma once
// The Print command: a listing of the working voice, or of the record of the
// patch, rhythm setup or parts page shown, for the printer.
#include <string>

#include "fields/area_fields.h"

// The name, structures, switches and envelope mode, then every field of each
// partial with its prompt label and its value as the pages show it, under
// the heading of its section (TVA, TVF, Pitch, WG); UTF-8 text, the labels
// in one column and the values in another.
std::string voiceListing();
// The page's single fields, then each grid row under its heading ("Upper",
// "Key C#1", "Part R") with its fields, each field with its prompt and its
// value as the page shows it, in the voice listing's columns.
std::string areaPageListing(EditPage page);
// The listing to the printer, then a box like Memorize's says where it went:
// the printer, the file's name, or why neither took it ("Not printed: the
// printer did not answer" for a spooler that did not take it in time).
void printListing(const std::string& listing);
inline void printVoice() { printListing(voiceListing()); }
