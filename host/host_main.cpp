#include "host/host_main.h"

#include <cstdio>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "host/command_line.h"
#include "host/headless_host.h"
#include "host/host_exit.h"
#include "host/host_runner.h"
#include "host/memory_commands.h"
#include "host/midi_link_assembly.h"
#include "host/midi_log_guard.h"
#include "host/session_end.h"
#include "host/settings.h"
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

// The settings file a session reads and writes: none with --no-settings.
std::string sessionSettingsFile(HostSettings* settings) {
  if (settings->noSettings) return "";
  std::string path = settingsPath();
  if (path.empty()) return "";
  std::vector<std::string> problems;
  readSettingsFile(path, settings, &problems);
  for (const std::string& problem : problems) std::fprintf(stderr, "tessaline: %s\n", problem.c_str());
  return path;
}

}  // namespace

int runHost(int argc, const char* const* argv) {
  HostSettings settings;
  std::string error;
  if (!parseCommandLine(argc, argv, &settings, &error)) {
    std::fprintf(stderr, "tessaline: %s\n%s", error.c_str(), usageText());
    return usageStatus;
  }
  if (settings.showHelp) {
    std::fputs(usageText(), stdout);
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
  if (!settings.cardsDirectory.empty()) {
    grChooseAdapter(settings.graphicsDriver, settings.graphicsMode);
    return writeVoiceCards(settings.cardsDirectory, settings.cardFiles);
  }
  std::string settingsFile = sessionSettingsFile(&settings);
  if (std::string clash = midiLogClash(settings, settingsFile); !clash.empty()) {
    std::fprintf(stderr, "tessaline: %s\n", clash.c_str());
    return usageStatus;
  }
  if (isMemoryCommand(settings)) return runMemoryCommand(settings);  // reads the settings, keeps nothing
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
    linked = openMidiLink(settings.midi, &error, &logRefused);
  } catch (const HostExit& exit) {  // a signal while a bank file is read: nothing is edited yet
    closeMidiLink();
    stopHost(settings);
    return exit.status;
  }
  if (!linked) {
    // A port named only by the settings file would otherwise stop every start without a word of why.
    if (!logRefused && !settingsFile.empty() && isHostMidiLink(settings.midi) && !settings.given.count("--midi"))
      error += " (the MIDI link kept in " + settingsFile + "; --midi or --no-settings chooses another)";
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    stopHost(settings);
    // A port or a log file the command line names that cannot be used is a usage error.
    return isHostMidiLink(settings.midi) || logRefused ? usageStatus : failureStatus;
  }
  // Kept now that the link is open, so the next session starts with what worked.
  if (!settingsFile.empty() && !writeSettingsFile(settingsFile, settings, &error))
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
  int status = runUntilHostExit(runEditor);
  closeMidiLink();
  stopHost(settings);
  return status;
}
