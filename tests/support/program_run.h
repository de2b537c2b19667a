#pragma once
// A command line run as a script runs it (the program's path first): what it
// writes to standard output and its exit status (-1 when it did not exit);
// standard error is left out.
#include <string>

struct ProgramOutcome {
  int status;
  std::string out;
};
ProgramOutcome runCommand(const std::string& command);
