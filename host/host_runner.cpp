#include "host/host_runner.h"

#include <cstdio>

#include "host/host_exit.h"

int runUntilHostExit(const std::function<int()>& program) {
  int status;
  try {
    status = program();
  } catch (const HostExit& exit) {
    status = exit.status;
  }
  std::fflush(stdout);
  return status;
}
