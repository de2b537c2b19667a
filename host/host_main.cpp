#include "host/host_main.h"

#include <cstdio>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "operations/setup_screen.h"
#include "host/command_line.h"
#include "host/convert_command.h"
#include "host/headless_host.h"
#include "host/host_exit.h"
#include "host/host_runner.h"
#include "host/library_commands.h"
#include "host/memory_commands.h"
#include "host/midi_link_assembly.h"
#include "host/midi_log_guard.h"
#include "host/session_end.h"
#include "host/settings.h"
#include "host/library_host.h"
#include "host/setup_host.h"
#include "host/voice_cards.h"
#include "host/window_host.h"
#include "platform/graphics.h"
#include "platform/host.h"

namespace {

constexpr int usageStatus = 2;
constexpr int failureStatus = 1;

void stopHost(const HostSettings& settings) {
  if (settings.headless) installHost(nullptr);
  else stopWindowHost();
}

// The settings file a session reads and writes: none with --no-settings, and
// none for a key script, which must run the same whatever the user keeps.
std::string sessionSettingsFile(HostSettings* settings) {
  if (settings->noSettings || settings->headless) return "";
  std::string path = settingsPath();
  if (path.empty()) return "";
  std::vector<std::string> problems;
  readSettingsFile(path, settings, &problems);
  for (const std::string& problem : problems) std::fprintf(stderr, "tessaline: %s\n", problem.c_str());
  return path;
}

// What the user chose on the command line, kept once the link it names has opened.
void keepChosenSettings(const std::string& settingsFile, const HostSettings& settings) {
  std::string error;
  if (!settingsFile.empty() && !writeSettingsFile(settingsFile, settings, &error))
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
}

// A port only the settings file names is the user's choice of an earlier
// day: when it is not there now, the editor starts without the instrument
// rather than not at all, and says so on the title and in its first notice.
bool openRememberedLinkOrNone(HostSettings* settings, std::string* error, bool* logRefused) {
  if (openMidiLink(settings->midi, error, logRefused)) return true;
  if (*logRefused || !isHostMidiLink(settings->midi) || settings->given.count("--midi")) return false;
  setupState.startNotice =
      "The MIDI port " + settings->midi.link + " (remembered) is not there: working without the instrument";
  std::fprintf(stderr, "tessaline: %s (%s)\n", terminalSafe(setupState.startNotice).c_str(), error->c_str());
  settings->midi.link = "none";
  return openMidiLink(settings->midi, error, logRefused);
}

}  // namespace

int runHost(int argc, const char* const* argv) {
  HostSettings settings;
  std::string error;
  if (!parseCommandLine(argc, argv, &settings, &error)) {
    std::fprintf(stderr, "tessaline: %s\n%s", error.c_str(), usageText().c_str());
    return usageStatus;
  }
  if (!chooseModelNamed(settings.model)) {  // the editor, its texts and its messages run on this model from here
    std::fprintf(stderr, "tessaline: no instrument model is named %s\n", settings.model.c_str());
    return usageStatus;
  }
  if (settings.showHelp) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (settings.showVersion) {
    std::printf("tessaline %s\n", TESSALINE_VERSION);
    return 0;
  }
  if (settings.listMidi) {
    if (listMidiPorts(stdout, &error)) return 0;
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    return failureStatus;
  }
  if (isConvertCommand(settings)) return runConvertCommand(settings);
  if (!settings.cardsDirectory.empty()) {
    grChooseAdapter(settings.graphicsDriver, settings.graphicsMode);
    return writeVoiceCards(settings.cardsDirectory, settings.cardFiles);
  }
  if (!settings.importPaths.empty())
    return runLibraryImport(chosenLibraryPath(settings.libraryPath), settings.importPaths);
  if (settings.librarySearch || settings.libraryExport) {
    LibrarySearchOptions search{settings.searchText, settings.searchKind,
                                settings.given.count("--model") ? settings.model : "", settings.searchFavourites};
    std::string library = chosenLibraryPath(settings.libraryPath);
    return settings.libraryExport ? runLibraryExport(library, search, settings.exportFile)
                                  : runLibrarySearch(library, search);
  }
  std::string settingsFile = sessionSettingsFile(&settings);
  chooseModelNamed(settings.model);  // the settings' model, when the command line named none
  settings.midi.instrumentModel = settings.model;  // --midi virtual is the simulated instrument of that model
  if (std::string clash = midiLogClash(settings, settingsFile); !clash.empty()) {
    std::fprintf(stderr, "tessaline: %s\n", clash.c_str());
    return usageStatus;
  }
  if (isMemoryCommand(settings)) return runMemoryCommand(settings, [&] { keepChosenSettings(settingsFile, settings); });
  grChooseAdapter(settings.graphicsDriver, settings.graphicsMode);
  catchEndSignals();  // from here on a signal ends the session keeping the voice
  if (settings.headless) {
    if (!startHeadlessHost(settings.keysPath, settings.shotsDirectory, isHostMidiLink(settings.midi), &error)) {
      std::fprintf(stderr, "tessaline: %s\n", error.c_str());
      return usageStatus;
    }
  } else if (!startWindowHost(&error)) {
    // The editor's own start would fail the same way: no display to show graphics on.
    std::printf("graphics error:%d\n", graphicsNotDetected);
    std::fflush(stdout);
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    return failureStatus;
  }
  bool linked = false, logRefused = false;
  try {
    linked = settingsFile.empty() ? openMidiLink(settings.midi, &error, &logRefused)
                                  : openRememberedLinkOrNone(&settings, &error, &logRefused);
  } catch (const HostExit& exit) {  // a signal while a bank file is read: nothing is edited yet
    closeMidiLink();
    stopHost(settings);
    return exit.status;
  }
  if (!linked) {
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    stopHost(settings);
    // A port or a log file the command line names that cannot be used is a usage error.
    return isHostMidiLink(settings.midi) || logRefused ? usageStatus : failureStatus;
  }
  keepChosenSettings(settingsFile, settings);
  installSetupHost(settings, settingsFile);
  installLibraryHost(chosenLibraryPath(settings.libraryPath));
  int status = runUntilHostExit(runEditor);
  closeMidiLink();
  stopHost(settings);
  return status;
}
