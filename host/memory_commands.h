#pragma once
// The whole instrument from the command line, for scripts: --backup FILE,
// --restore FILE, --compare FILE [FILE2]. Progress goes to standard error,
// the result or the differences to standard output.
#include <functional>

#include "host/command_line.h"

// Runs the command the settings name under a host without a window; the
// exit status: 0 done and verified (or no differences), 1 otherwise, 2 when
// the MIDI port named cannot be opened. linkOpened runs once the instrument's
// link has opened.
int runMemoryCommand(const HostSettings& settings, const std::function<void()>& linkOpened = [] {});
