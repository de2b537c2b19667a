#pragma once
// The settings a session remembers for the next: the instrument model, the
// MIDI link, the unit, the part, the MIDI channel and the display adapter, as plain "key = value" lines in
// $XDG_CONFIG_HOME/tessaline/settings (~/.config/tessaline/settings when it is
// not set). A session starts with them, the command line's options override
// them. A session writes only what its user chose (the options given, or a
// choice on the setup screen), and only once the MIDI link chosen has opened;
// the file's other lines, comments and keys it does not know stay as they are.
#include <string>
#include <vector>

#include "host/command_line.h"

// The settings file's path; "" when neither XDG_CONFIG_HOME nor HOME gives one.
std::string settingsPath();

// Applies the text's settings to those the command line did not give. Blank
// lines and lines starting with # are passed over; a line that is not
// "key = value" with a known key and a value its option takes is skipped,
// and named in problems as "PATH:LINE: why", its bytes that a terminal would
// act on written as \xNN.
void applySettingsText(const std::string& text, const std::string& path, HostSettings* settings,
                       std::vector<std::string>* problems);
// The file's text old with the keys of the options given in settings set to
// the values in force: each line of such a key gets the new value, a key with
// no line gets one at the end; every other line stays byte for byte.
std::string settingsText(const HostSettings& settings, const std::string& old = "");

// Reads the file at path into settings as above; a file that is not there
// changes nothing and says nothing. Problems, and why the file could not be
// read, go to problems.
void readSettingsFile(const std::string& path, HostSettings* settings, std::vector<std::string>* problems);
// Writes the settings given (see settingsText) into path, creating its
// directories; nothing is written when none is given. The text
// goes to a temporary file beside it that then replaces the old one, so the
// file is whole, old or new, whatever fails. A file that already holds this
// text is left alone. False with a one-line reason.
bool writeSettingsFile(const std::string& path, const HostSettings& settings, std::string* error);

// Text from a file as a terminal may show it: a control character, DEL, a C1
// control and a byte that is not UTF-8 become \xNN, so no escape sequence in
// a settings file reaches the terminal.
std::string terminalSafe(const std::string& text);
