/*
 * Runs a command through popen, collects its standard output until end of file, then takes the
 * exit status from pclose.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdio>

ProgramOutcome runCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
