#pragma once
// Thrown by a host to end the program at once from wherever it is waiting
// (the script ran out; a signal came, or the window was closed a second
// time). The host's runner catches it and returns the status; when the exit
// keeps the voice, the runner first writes the voice's unsaved changes to a
// rescue file and resets the MIDI interface.
struct HostExit {
  int status;
  bool keepsVoice = false;
};
