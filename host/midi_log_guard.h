#pragma once
// The MIDI log is opened (and emptied) before anything else is read or
// written: a log named like one of the files the command reads, or the
// backup it writes, would destroy that file first. Such a log is refused.
#include <string>

#include "host/command_line.h"

// "" when the log is none of the files the settings read or write (the
// settings file among them, when one is used); otherwise the one-line reason:
// "cannot write the MIDI log v.syx: it is the file --restore reads".
std::string midiLogClash(const HostSettings& settings, const std::string& settingsFile);
