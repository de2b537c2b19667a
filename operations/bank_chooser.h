#pragma once
// Choosing a bank file of the current directory: the *.syx and *.mid files
// (without regard to case), sorted, in the browser's grid.

// Shows the chooser under a title that says what the file is for ("Load a
// Bank File"; the kinds of file are added); on a choice stores the file's
// name (fileNameSize bytes, operations/voice_files.h) and returns true; false
// for Esc or when there is no such file, with *noFiles telling which.
bool chooseBankFile(const char* title, char* fileName, bool* noFiles);
