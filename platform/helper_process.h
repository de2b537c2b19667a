#pragma once
// Helper programs the editor waits for (the print spooler, the MIDI file
// reader), waited for in real time and in slices short enough that the host
// sees its events several times a second: an end signal, which the host acts
// on in its event wait by ending the program, ends such a wait too.
#include <sys/types.h>

#include <cstdint>

// Sleeps until fd is ready for events (POLLIN, POLLOUT; an error or a hang-up
// counts as ready) or the real clock (realTimeMs()) reaches deadlineMs; with
// fd < 0, one slice. True when fd is ready (or the slice is over).
bool waitUntilReady(int fd, short events, uint64_t deadlineMs);

// A child process that is the caller's to end: one still running when the
// caller lets go of it (its time ran out, or an end of the program unwinds
// the wait) is killed and reaped, so nothing is left behind; a child started
// as the leader of a process group of its own is killed with its group.
class HelperProcess {
 public:
  explicit HelperProcess(pid_t pid);
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;
  // Waits for its end until deadlineMs; true with its wait status when it ended.
  bool waitForEnd(uint64_t deadlineMs, int* status);

 private:
  pid_t pid;
  int endNotice;  // a descriptor that is ready when the process ends (-1: look in each slice)
  bool reaped = false;
};
