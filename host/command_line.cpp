/*
 * Turns argv into a HostSettings in two stages. A loop looks each option up in one table, whose
 * rows carry their own setter, and gathers all free arguments in cardFiles. Checks on the finished
 * settings then refuse what does not go together and move the free arguments to the command that
 * wants them. Those moves come before the check that ties cardFiles to --cards, so their order
 * matters. The same table serves single settings applied by name, and the display table is read
 * both ways, from name to driver and mode and back. No file or port is opened here.
 */
#include "host/command_line.h"


#include "operations/model_conversion.h"
#include "platform/graphics.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/tone_memory.h"

namespace {

// One row ties a --display name to the driver and mode that belong together; setDisplay() reads it
// by name, displayName() by the pair.
struct DisplayChoice {
  const char* name;
  int driver, mode;
};
// The first row is also what displayName() falls back on, so moving it changes that fallback.
constexpr DisplayChoice displays[] = {
    {"vga", vgaDriver, vgaHiMode},       {"ega", egaDriver, egaHiMode},   {"ega64", ega64Driver, ega64LoMode},
    {"cga", cgaDriver, cgaHiMode},       {"hercules", hercDriver, hercMode},
};

// The match is exact and case counts: "VGA" is refused. Driver and mode change together or, for an
// unknown name, not at all.
bool setDisplay(HostSettings* settings, const std::string& value) {
  for (const DisplayChoice& display : displays)
    if (value == display.name) {
      settings->graphicsDriver = display.driver;
      settings->graphicsMode = display.mode;
      return true;
    }
  return false;
}

// NAME, N, raw:PATH, virtual, virtual:silent, virtual:noisy, virtual:protected, virtual:oneway or none; what a
// port name or number means is the MIDI link's to decide when it opens.
bool setMidiLink(HostSettings* settings, const std::string& value) {
  // A bare "raw:" names no device. "virtual" without a colon passes the next test too, as do port
  // names such as "7"; only something like "virtual:loud" is caught there, because the prefix is
  // reserved for the four listed forms.
  if (value.empty() || value == "raw:") return false;
  if (value.rfind("virtual:", 0) == 0 && value != "virtual:silent" && value != "virtual:noisy" && value != "virtual:protected" &&
      value != "virtual:oneway")
    return false;
  settings->midi.link = value;
  return true;
}

// A whole decimal number from first to last.
bool setNumber(int* field, const std::string& value, int first, int last) {
  // The limit of two characters keeps std::stoi from overflowing and the digit test keeps it from
  // throwing. Signs and spaces are refused as well. With a range of 1 to 8, "08" gives 8, "9"
  // fails the range below, and "008" is already too long.
  if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) return false;
  int number = std::stoi(value);
  if (number < first || number > last) return false;
  *field = number;
  return true;
}

// An empty path in HostSettings means that the option was not given, and the checks in
// parseCommandLine() rely on that. Refusing an empty value makes "--backup=" an error instead of a
// command that silently does not happen.
bool setNonEmpty(std::string* field, const std::string& value) {
  if (value.empty()) return false;
  *field = value;
  return true;
}

// A model of the family by its name ("MT-32", "mt32"), kept as the family names it.
bool setModelName(std::string* field, const std::string& value) {
  // A negative index means that no model has this name; the field then keeps what it held.
  int model = laModelNamed(value.c_str());
  if (model < 0) return false;
  *field = laModelName(model);
  return true;
}

// A row of the option table. apply both judges and stores the value, and its false becomes the
// error message of parseCommandLine(). An option that takes no value gets an empty string, which
// its setter ignores.
struct Option {
  const char* name;
  bool takesValue;
  bool (*apply)(HostSettings*, const std::string&);
};
// Names are compared whole, so the order of the rows has no effect. The flag setters return the
// true they have just assigned. A repeated --compare starts its list afresh, while a repeated
// --import adds to its own. --library-search and --library-export share searchText and accept an
// empty text, which is why each sets a flag of its own to show that it was asked for.
constexpr Option options[] = {
    {"--help", false, [](HostSettings* s, const std::string&) { return s->showHelp = true; }},
    {"--version", false, [](HostSettings* s, const std::string&) { return s->showVersion = true; }},
    {"--display", true, setDisplay},
    {"--headless", false, [](HostSettings* s, const std::string&) { return s->headless = true; }},
    {"--keys", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->keysPath, v); }},
    {"--shots", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->shotsDirectory, v); }},
    {"--midi", true, setMidiLink},
    {"--midi-log", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->midi.logPath, v); }},
    {"--list-midi", false, [](HostSettings* s, const std::string&) { return s->listMidi = true; }},
    {"--unit", true, [](HostSettings* s, const std::string& v) { return setNumber(&s->midi.unit, v, firstUnitNumber, lastUnitNumber); }},
    {"--part", true, [](HostSettings* s, const std::string& v) { return setNumber(&s->midi.part, v, 1, toneTemporaryParts); }},
    {"--channel", true, [](HostSettings* s, const std::string& v) { return setNumber(&s->midi.channel, v, 1, midiChannelCount); }},
    {"--cards", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->cardsDirectory, v); }},
    {"--instrument-voice", true,
     [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->midi.instrumentVoicePath, v); }},
    {"--instrument-bank", true,
     [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->midi.instrumentBankPath, v); }},
    {"--no-settings", false, [](HostSettings* s, const std::string&) { return s->noSettings = true; }},
    {"--instrument-dump", true,
     [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->midi.instrumentDumpPath, v); }},
    {"--backup", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->backupPath, v); }},
    {"--restore", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->restorePath, v); }},
    {"--compare", true,
     [](HostSettings* s, const std::string& v) { return !v.empty() && (s->comparePaths = {v}, true); }},
    {"--library", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->libraryPath, v); }},
    {"--import", true,
     [](HostSettings* s, const std::string& v) { return !v.empty() && (s->importPaths.push_back(v), true); }},
    {"--library-search", true,
     [](HostSettings* s, const std::string& v) { return s->librarySearch = true, s->searchText = v, true; }},
    {"--library-export", true,
     [](HostSettings* s, const std::string& v) { return s->libraryExport = true, s->searchText = v, true; }},
    {"--kind", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->searchKind, v); }},
    {"--favourite", false, [](HostSettings* s, const std::string&) { return s->searchFavourites = true; }},
    {"--all", false, [](HostSettings* s, const std::string&) { return s->compareAll = true; }},
    {"--convert", true, [](HostSettings* s, const std::string& v) { return setNonEmpty(&s->convertPath, v); }},
    {"--to", true, [](HostSettings* s, const std::string& v) { return setModelName(&s->convertTo, v); }},
    // The model the editor runs on, and the one a file to convert is taken for when it does not tell.
    {"--model", true, [](HostSettings* s, const std::string& v) { return setModelName(&s->modelName, v) && (s->model = s->modelName, true); }},
};

// Only the full name matches, so "--card" does not stand for "--cards". The pointer leads into the
// constant table and stays valid for the whole run.
const Option* findOption(const std::string& name) {
  for (const Option& option : options)
    if (name == option.name) return &option;
  return nullptr;
}

}  // namespace

// The settings are reset first, so nothing of an earlier call survives. After a false they may be
// partly filled, and only *error is meant to be read. --help and --version just set flags: a bad
// option after them still fails the parse.
bool parseCommandLine(int argc, const char* const* argv, HostSettings* settings, std::string* error) {
  *settings = HostSettings{};
  // HostSettings itself starts with driver and mode 0. Setting VGA before the loop gives a default
  // that --display can still replace.
  settings->graphicsDriver = vgaDriver;
  settings->graphicsMode = vgaHiMode;
  // shotsDirectory starts as ".", so its content cannot tell whether --shots was given.
  bool shotsGiven = false;
  bool optionsEnded = false;
  // argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // The first "--" is dropped and makes everything after it a free argument, so a file called
    // "-a.p01" can be named. A second "--" is then taken as a file name itself.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Free arguments go into cardFiles whatever the command is; the blocks after the loop hand
    // them on. A lone "-" is not one of them: it starts with a dash and fails as an unknown
    // option.
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      settings->cardFiles.push_back(argument);
      continue;
    }
    std::string name = argument, value;
    bool valueInline = false;
    // The split is at the first '=', so the value may hold more of them: "--midi=raw:/dev/a=b"
    // gives "--midi" and "raw:/dev/a=b". valueInline is kept apart from value because
    // "--library-search=" has a value that is empty, and must not take the next argument instead.
    if (std::size_t equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
      valueInline = true;
    }
    const Option* option = findOption(name);
    if (!option) {
      *error = "unknown option '" + argument + "'";
      return false;
    }
    if (option->takesValue && !valueInline) {
      if (i + 1 >= argc) {
        *error = "option " + name + " needs a value";
        return false;
      }
      // The next argument is the value whatever it looks like, even with a leading dash. Stepping
      // i past it keeps the loop from reading it again as an option or a file.
      value = argv[++i];
    } else if (!option->takesValue && valueInline) {
      *error = "option " + name + " takes no value";
      return false;
    }
    if (!option->apply(settings, value)) {
      *error = name == "--model" ? "no instrument model is named '" + value + "': " + modelNamesText()
                                 : "bad value '" + value + "' for " + name;
      return false;
    }
    if (name == "--shots") shotsGiven = true;
    // Recorded only once the value has been accepted, and without it: "--unit=18" is kept as
    // "--unit".
    settings->given.insert(name);
    // --compare A B: a second file, when one follows, instead of the instrument.
    if (name == "--compare" && i + 1 < argc && argv[i + 1][0] != '-' && argv[i + 1][0] != '\0')
      settings->comparePaths.push_back(argv[++i]);
  }
  // From here on the whole command line has been read, so the order in which the options were
  // given does not matter to these checks. A headless run has no source of keys but the script.
  if (settings->headless && settings->keysPath.empty()) {
    *error = "--headless needs --keys SCRIPT";
    return false;
  }
  if (!settings->headless && (!settings->keysPath.empty() || shotsGiven)) {
    *error = "--keys and --shots need --headless";
    return false;
  }
  // The loop takes a second file only when it directly follows the first. In "--compare A B C" C
  // is left in cardFiles and is refused here, and so is B in "--compare A --all B". With --cards
  // the free arguments are that option's, and the count of commands further down refuses the mix.
  if (!settings->comparePaths.empty() && !settings->cardFiles.empty() && settings->cardsDirectory.empty()) {
    *error = "--compare takes at most two files";
    return false;
  }
  // The flag only adds detail to a comparison, so alone it would have no effect.
  if (settings->compareAll && settings->comparePaths.empty()) {
    *error = "--all goes with --compare";
    return false;
  }
  if (!settings->convertPath.empty() && settings->cardsDirectory.empty()) {
    // The single free argument is OUT, as in "--convert a.syx --to MT-32 b.syx". None or several
    // leave no clear file to write.
    if (settings->convertTo.empty() || settings->cardFiles.size() != 1) {
      *error = "--convert FILE needs --to MODEL and one file to write";
      return false;
    }
    settings->convertOut = settings->cardFiles[0];
    // Must be emptied once OUT is taken, or the check of cardFiles against --cards would refuse
    // the command.
    settings->cardFiles.clear();
  } else if (!settings->convertTo.empty()) {
    *error = "--to goes with --convert";
    return false;
  }
  // --import A B C: the paths after the first are the free arguments.
  if (!settings->importPaths.empty() && settings->cardsDirectory.empty()) {
    // Paths given by the option itself come first: "--import A B --import C" holds A and C after
    // the loop and becomes A, C, B.
    settings->importPaths.insert(settings->importPaths.end(), settings->cardFiles.begin(), settings->cardFiles.end());
    settings->cardFiles.clear();
  }
  // --library-export QUERY FILE: the file is the free argument.
  if (settings->libraryExport && settings->cardsDirectory.empty()) {
    // The query was already taken as the option's value, so exactly one free argument, the file,
    // has to be left.
    if (settings->cardFiles.size() != 1) {
      *error = "--library-export needs a query and one file";
      return false;
    }
    settings->exportFile = settings->cardFiles[0];
    settings->cardFiles.clear();
  }
  // Unequal means that just one of the two is there: a directory without files, or files without a
  // directory. This has to follow the blocks above, which empty cardFiles for their commands; a
  // stray file, as in "--backup a.syx b.syx", ends here.
  if (settings->cardsDirectory.empty() != settings->cardFiles.empty()) {
    *error = settings->cardFiles.empty() ? "--cards needs one or more voice files"
                                         : "voice files are named only with --cards";
    return false;
  }
  if (!settings->cardsDirectory.empty() && settings->headless) {
    *error = "--cards and --headless exclude each other";
    return false;
  }
  // Each term counts 0 or 1, however many paths an option collected. "--backup A --restore B"
  // makes 2 and is refused; "--backup A" alone makes 1 and passes unless --headless or --cards is
  // there too. A sum of 0 is a session, a headless run or a card run.
  int memoryCommands = !settings->backupPath.empty() + !settings->restorePath.empty() + !settings->comparePaths.empty();
  memoryCommands += !settings->convertPath.empty();
  // Search and export are counted by their flags, since their text may be empty.
  memoryCommands += !settings->importPaths.empty() + settings->librarySearch + settings->libraryExport;
  if (memoryCommands > 1 || (memoryCommands == 1 && (settings->headless || !settings->cardsDirectory.empty()))) {
    *error = "--backup, --restore, --compare, --convert, --import, --library-search and --library-export each run alone,"
             " without --headless or --cards";
    return false;
  }
  // Both narrow what a library search finds; without one they would be ignored without a word.
  if ((!settings->searchKind.empty() || settings->searchFavourites) && !settings->librarySearch &&
      !settings->libraryExport) {
    *error = "--kind and --favourite go with --library-search or --library-export";
    return false;
  }
  return true;
}

// Goes through the same setters as the command line, but runs none of the checks between options
// and leaves given alone, so that set keeps naming only what the command line held. Unknown names
// give false too.
bool applyOptionValue(const std::string& name, const std::string& value, HostSettings* settings) {
  const Option* option = findOption(name);
  return option && option->takesValue && option->apply(settings, value);
}

// Driver and mode must both match a row. Any other pair, such as a known driver in another mode,
// is called "vga", so the result is never null and can be handed back to setDisplay().
const char* displayName(int driver, int mode) {
  for (const DisplayChoice& display : displays)
    if (display.driver == driver && display.mode == mode) return display.name;
  return displays[0].name;
}

// Built from the table, so a new row appears here by itself; the list in usageText() is written
// out and has to be extended by hand.
std::vector<std::string> displayNames() {
  std::vector<std::string> names;
  for (const DisplayChoice& display : displays) names.push_back(display.name);
  return names;
}

// Narrower than the count in parseCommandLine(): --convert and the library commands are left out,
// as they do not work on the instrument's memory.
bool isMemoryCommand(const HostSettings& settings) {
  return !settings.backupPath.empty() || !settings.restorePath.empty() || !settings.comparePaths.empty();
}

// Put together at each call because the instrument's name and the list of models come from
// functions. The ranges and defaults of --unit, --part and --channel are plain text here, so a
// change to the constants in the option table needs the same change in this text.
std::string usageText() {
  const std::string the = theInstrument();
  return "usage: tessaline [--model NAME] [--display vga|ega|ega64|cga|hercules] [MIDI options] [--no-settings]\n"
         "       tessaline --headless --keys SCRIPT [--shots DIR] [--display ...] [MIDI options]\n"
         "       tessaline --cards DIR [--display ...] FILE...\n"
         "       tessaline --backup FILE | --restore FILE | --compare FILE [FILE2] [--all] [MIDI options]\n"
         "       tessaline --convert FILE --to MODEL OUT [--model MODEL]\n"
         "       tessaline --import PATH... [--library FILE]\n"
         "       tessaline --library-search TEXT | --library-export TEXT FILE [--kind KIND] [--favourite]\n"
         "                 [--library FILE]\n"
         "       tessaline --list-midi | --help | --version\n"
         "  --model NAME            the instrument: " + modelNamesText() + " (default " + defaultModelName + ");\n"
         "                          with --convert, the model FILE is taken for when its areas do not tell\n"
         "  --display ADAPTER       the emulated display adapter (default vga)\n"
         "  --headless              no window: keys from SCRIPT, screens to DIR (default .) as PNG\n"
         "  --keys SCRIPT           the key script of a headless run\n"
         "  --shots DIR             where shot:NAME writes NAME.png (and NAME.txt in text mode)\n"
         "  --midi LINK             NAME or N (a host MIDI port; alsa:NAME, jack:NAME pick the system),\n"
         "                          raw:PATH (a raw MIDI device),\n"
         "                          virtual (default), virtual:silent, virtual:noisy,\n"
         "                          virtual:protected (its memory protect on),\n"
         "                          virtual:oneway (it never answers), or none\n"
         "  --midi-log FILE         log the MIDI bytes both ways\n"
         "  --list-midi             list the host's MIDI ports (ALSA and JACK)\n"
         "  --unit N                " + the + "'s unit number, 17 to 32 (default 17)\n"
         "  --part N                the part whose tone is edited, 1 to 8 (default 1)\n"
         "  --channel N             the MIDI channel of the test note and note runs, 1 to 16 (default 1)\n"
         "  --instrument-voice FILE start the simulated instrument with this voice file\n"
         "  --instrument-bank FILE  start the simulated instrument's tone memory with this bank file\n"
         "  --instrument-dump FILE  start the simulated instrument with what this dump or bank file holds\n"
         "  --backup FILE           read " + the + "'s whole memory and write it to FILE as data sets\n"
         "  --restore FILE          send " + the + " what differs from FILE, then read it back to check\n"
         "  --compare FILE [FILE2]  list what differs between FILE and " + the + " (or FILE2), first line\n"
         "                          \"FILE -> " + the + "\": the values before each arrow are FILE's\n"
         "  --all                   with --compare, also each differing tone's parameters\n"
         "  --convert FILE          write FILE's sounds (voice file, bank, .syx, .mid or dump) to OUT\n"
         "  --to MODEL              as MODEL's data sets, converted: " + modelNamesText() + "\n"
         "  --import PATH...        every tone, timbre, patch, rhythm setup and system of the files\n"
         "                          and folders (walked through, links only inside them) into the\n"
         "                          library; the same sound under other names or in other files is\n"
         "                          one entry, a patch's user tones linked to those of its own file\n"
         "  --library-search TEXT   the library's entries whose name, kind, model, file or position\n"
         "                          holds TEXT (\"\" for all), each with where it was found and the\n"
         "                          user tones it plays: \"Fantasia plays i23 'Warm Pad' from FILE\"\n"
         "  --library-export TEXT FILE\n"
         "                          the entries --library-search TEXT finds into FILE as data sets,\n"
         "                          the user tones a patch, timbre or rhythm key plays carried along\n"
         "                          into free slots of the tone memory and its reference rewritten\n"
         "  --kind KIND             with either: tone, timbre, patch, rhythm setup or system\n"
         "  --favourite             with either: the entries marked favourite only\n"
         "  --library FILE          the library (default $XDG_DATA_HOME/tessaline/library.sqlite,\n"
         "                          ~/.local/share/tessaline/library.sqlite without XDG_DATA_HOME)\n"
         "  --cards DIR             write DIR/NAME.png for each voice file NAME.p01: all its pages\n"
         "  --no-settings           neither read nor write the settings a session keeps (model, MIDI\n"
         "                          link, unit, part, channel, display) in $XDG_CONFIG_HOME/tessaline/settings;\n"
         "                          key-script runs never do, F10 (the setup screen) chooses and keeps them\n"
         "Headless exit status: the editor's own, 2 for a bad script, 3 when the script runs out\n"
         "while the editor waits for a key, 4 when a shot cannot be written.\n"
         "--backup, --restore, --compare: progress on standard error, the result on standard output;\n"
         "exit status 0 when done and verified (or no differences), 1 otherwise, 2 for a bad option or port.\n"
         "--convert: what changed on standard output; exit status 0 when OUT is written, 1 when FILE\n"
         "cannot be read or OUT written, 2 for a bad option or an OUT that is FILE.\n"
         "--import: progress on standard error, the summary on standard output; exit status 0 when\n"
         "done, 1 when a file could not be stored, 2 for a bad option or no library.\n"
         "--library-search, --library-export: exit status 0 when an entry is found (and written),\n"
         "1 when none is or the file cannot be written, 2 for a bad option or no library.\n";
}
