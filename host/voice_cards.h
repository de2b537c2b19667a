#pragma once
// Voice cards: one PNG per voice file with every page of the voice on it
// (the overview, the four partial pages and the common page, tiled) under
// the file's name, drawn on the chosen display adapter without a session.
#include <string>
#include <vector>

// Writes DIRECTORY/NAME.png for each file (NAME: the file's name without its
// extension; a name already used in this run gets -2, -3, ...). A file that
// cannot be read as a voice gets a message on standard error and the next
// goes on; with many files, progress goes to standard error as well.
// Returns 0 when every card was written, 1 otherwise.
int writeVoiceCards(const std::string& directory, const std::vector<std::string>& files);
