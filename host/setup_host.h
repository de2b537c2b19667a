#pragma once
// What the host lends the setup screen (operations/setup_screen.h): its MIDI
// outputs as --list-midi lists them, the link reopened on a choice, the
// settings kept once a chosen link has opened.
#include <string>

#include "host/command_line.h"

// The session's settings in force and the settings file ("" when none is
// kept); from now on the setup screen is offered.
void installSetupHost(const HostSettings& settings, const std::string& settingsFile);
