#pragma once
// The settings a session remembers for the next: the MIDI link, the unit, the
// part, the MIDI channel and the display adapter, as plain "key = value" lines in
// $XDG_CONFIG_HOME/tessaline/settings (~/.config/tessaline/settings when it is
// not set). A session starts with them, the command line's options override
// them, and a session that opened its MIDI link writes the ones it used.
#include <string>
#include <vector>

#include "host/command_line.h"

// The settings file's path; "" when neither XDG_CONFIG_HOME nor HOME gives one.
std::string settingsPath();

// Applies the text's settings to those the command line did not give. Blank
// lines and lines starting with # are passed over; a line that is not
// "key = value" with a known key and a value its option takes is skipped,
// and named in problems as "PATH:LINE: why".
void applySettingsText(const std::string& text, const std::string& path, HostSettings* settings,
                       std::vector<std::string>* problems);
// The settings in force as the file's text.
std::string settingsText(const HostSettings& settings);

// Reads the file at path into settings as above; a file that is not there
// changes nothing and says nothing. Problems, and why the file could not be
// read, go to problems.
void readSettingsFile(const std::string& path, HostSettings* settings, std::vector<std::string>* problems);
// Writes the settings in force to path, creating its directories; the text
// goes to a temporary file beside it that then replaces the old one, so the
// file is whole, old or new, whatever fails. A file that already holds this
// text is left alone. False with a one-line reason.
bool writeSettingsFile(const std::string& path, const HostSettings& settings, std::string* error);
