#pragma once
// The host's command line: which front end, which emulated display adapter,
// what stands behind the MIDI interface. The editor itself reads no options.
#include <set>
#include <string>
#include <vector>

#include "host/midi_link_assembly.h"
#include "voice/instrument_model.h"

struct HostSettings {
  bool showHelp = false;
  bool showVersion = false;
  bool listMidi = false;
  bool headless = false;
  std::string keysPath;          // headless: the key script
  std::string shotsDirectory = ".";
  std::string cardsDirectory;    // --cards: voice cards go here, one for each of cardFiles
  std::vector<std::string> cardFiles;
  std::string backupPath;         // --backup, --restore, --compare: the whole instrument, no window
  std::string restorePath;
  std::vector<std::string> comparePaths;  // one file (against the instrument) or two
  bool compareAll = false;        // --all: each differing tone's parameters too
  std::string convertPath;        // --convert FILE --to MODEL OUT: another model's data sets, no window
  std::string convertTo;
  std::string convertOut;
  std::string modelName;          // --model: the model a file that cannot be told apart is taken for
  int graphicsDriver = 0;        // what detection reports, see platform/graphics.h
  int graphicsMode = 0;
  MidiSettings midi;
  std::string model = defaultModelName;  // the instrument model's name, as its row has it
  std::string libraryPath;        // --library: the library's file instead of the default one
  std::vector<std::string> importPaths;  // --import: files and folders into the library, no window
  bool librarySearch = false;     // --library-search TEXT: the entries found
  bool libraryExport = false;     // --library-export TEXT FILE: the entries found into FILE
  std::string exportFile;
  std::string searchText, searchKind;  // the text, --kind
  bool searchFavourites = false;  // --favourite
  bool noSettings = false;       // --no-settings: the settings file is neither read nor written
  std::set<std::string> given;   // the options the command line gave, by name ("--unit")
};

// Whether the settings ask for --backup, --restore or --compare.
bool isMemoryCommand(const HostSettings& settings);

// Whether the settings ask for --convert.
inline bool isConvertCommand(const HostSettings& settings) { return !settings.convertPath.empty(); }

// False with a one-line error for an unknown option, a bad or missing value.
bool parseCommandLine(int argc, const char* const* argv, HostSettings* settings, std::string* error);
// The usage --help prints, naming the instrument as the current model is named.
std::string usageText();
// Sets what an option with a value sets, as the command line would; false
// for a bad value or an option that takes none.
bool applyOptionValue(const std::string& name, const std::string& value, HostSettings* settings);
// The --display name of an adapter and mode ("vga").
const char* displayName(int driver, int mode);
std::vector<std::string> displayNames();  // every --display name, in the order --help gives them
