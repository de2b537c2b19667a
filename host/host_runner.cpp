/*
 * Runs the program and turns a thrown HostExit into its status, after trying to save the voice if
 * the exit asks for that.
 */
#include "host/host_runner.h"

#include <cstdio>
#include <string>

#include "editor/startup.h"
#include "host/host_exit.h"
#include "operations/voice_files.h"

namespace {

void endKeepingVoiceAndSay() {
  char fileName[fileNameSize];
  std::string reason;
  // Success with an empty file name prints nothing, as there is no file to point to.
  if (!endKeepingVoice(fileName, &reason))
    std::fprintf(stderr, "tessaline: the voice being edited could not be kept: %s\n", reason.c_str());
  else if (fileName[0] != '\0')
    std::fprintf(stderr, "tessaline: the voice being edited is kept in %s\n", fileName);
}

}  // namespace

int runUntilHostExit(const std::function<int()>& program) {
  int status;
  try {
    status = program();
  } catch (const HostExit& exit) {
    status = exit.status;
    if (exit.keepsVoice) endKeepingVoiceAndSay();
  }
  std::fflush(stdout);
  return status;
}
