#pragma once
// Thrown by a host to end the program at once from wherever it is waiting
// (the script ran out, or the window was closed a second time). The host's
// runner catches it and returns the status.
struct HostExit {
  int status;
};
