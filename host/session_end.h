#pragma once
// How a session ends from outside the keys. SIGTERM, SIGHUP and SIGINT end
// it at once wherever the program is; the window's first close ends it as
// Alt-E does (a dialog in progress first ends as its Esc would), a second
// close ends it at once. Ending at once is a HostExit that keeps the voice:
// the runner writes its unsaved changes to a rescue file (host_runner.h).

// Installs the handlers of the three signals. A handler only notes its
// signal and wakes the host's event wait, through a thread of its own.
void catchEndSignals();
// The hosts call this in every event wait and keyboard access: after a
// signal it throws HostExit with 128 + the signal's number.
void endIfSignalled();
void windowClosed();
// A new session: no signal or close counted yet, nothing ending.
void resetSessionEnd();
