#include "host/host_main.h"

#include <cstdio>
#include <string>

#include "editor/main_loop.h"
#include "host/command_line.h"
#include "host/headless_host.h"
#include "host/host_runner.h"
#include "host/midi_link_assembly.h"
#include "host/session_end.h"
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
  grChooseAdapter(settings.graphicsDriver, settings.graphicsMode);
  if (!settings.cardsDirectory.empty()) return writeVoiceCards(settings.cardsDirectory, settings.cardFiles);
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
  if (!openMidiLink(settings.midi, &error)) {
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    stopHost(settings);
    // A port the command line names that cannot be used is a usage error.
    return isHostMidiLink(settings.midi) ? usageStatus : failureStatus;
  }
  int status = runUntilHostExit(runEditor);
  closeMidiLink();
  stopHost(settings);
  return status;
}
