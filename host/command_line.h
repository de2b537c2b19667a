#pragma once
// The host's command line: which front end, which emulated display adapter,
// what stands behind the MIDI interface. The editor itself reads no options.
#include <string>
#include <vector>

#include "host/midi_link_assembly.h"

struct HostSettings {
  bool showHelp = false;
  bool showVersion = false;
  bool listMidi = false;
  bool headless = false;
  std::string keysPath;          // headless: the key script
  std::string shotsDirectory = ".";
  std::string cardsDirectory;    // --cards: voice cards go here, one for each of cardFiles
  std::vector<std::string> cardFiles;
  int graphicsDriver = 0;        // what detection reports, see platform/graphics.h
  int graphicsMode = 0;
  MidiSettings midi;
};

// False with a one-line error for an unknown option, a bad or missing value.
bool parseCommandLine(int argc, const char* const* argv, HostSettings* settings, std::string* error);
const char* usageText();
