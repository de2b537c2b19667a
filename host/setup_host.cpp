/*
 * Lends the setup screen the MIDI outputs, the displays, the choice in force and the means to
 * change it. A new choice is checked on a copy of the settings, then applied to the MIDI side,
 * then to the display, and only after that does it replace the shared state and go to the settings
 * file. installSetupHost must fill that state before the screen uses any of this.
 */
#include "host/setup_host.h"

#include "host/settings.h"
#include "operations/setup_screen.h"
#include "platform/graphics.h"
#include "platform/midi_link.h"
#include "platform/midi_port_search.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"

namespace {

struct SetupHostState {
  HostSettings settings;  // what is in force
  // When empty, a choice still goes in force but nothing is written.
  std::string settingsFile;
} state;

// A failed listing gives an empty list; problem is handed to the listing for its reason.
std::vector<SetupPort> hostPorts(std::string* problem) {
  std::vector<MidiPortEntry> entries;
  std::vector<SetupPort> ports;
  if (!listMidiOutputEntries(&entries, problem)) return ports;
  for (const MidiPortEntry& entry : entries) ports.push_back({entry.listed, entry.link});
  return ports;
}

// The model is the one in the settings, which after a choice may differ from the one running until
// the next start.
SetupChoice inForce() {
  const HostSettings& s = state.settings;
  return {s.midi.link, s.midi.unit, s.midi.part, s.midi.channel, displayName(s.graphicsDriver, s.graphicsMode), s.model};
}

std::string inForceText(const HostSettings& s) {
  return "MIDI " + s.midi.link + ", unit " + std::to_string(s.midi.unit) + ", part " + std::to_string(s.midi.part) +
         ", channel " + std::to_string(s.midi.channel) + ", " + displayName(s.graphicsDriver, s.graphicsMode);
}

// The choice as the options would set it, with their checks.
bool chosenSettings(const SetupChoice& choice, HostSettings* next) {
  return applyOptionValue("--midi", choice.link, next) && applyOptionValue("--unit", std::to_string(choice.unit), next) &&
         applyOptionValue("--part", std::to_string(choice.part), next) &&
         applyOptionValue("--channel", std::to_string(choice.channel), next) &&
         applyOptionValue("--display", choice.display, next) && applyOptionValue("--model", choice.model, next);
}

bool useChoice(const SetupChoice& choice, std::string* outcome) {
  // The checks set options one after another, so a refusal midway spoils only this copy.
  HostSettings next = state.settings;
  if (!chosenSettings(choice, &next)) {
    *outcome = "Not a setting this editor takes: " + choice.link;
    return false;
  }
  std::string error;
  // An unchanged link is not reopened; only its three numbers are set, stopping at the first that
  // is refused.
  bool opened = next.midi.link != state.settings.midi.link ? switchMidiLink(next.midi, &error)
                                                            : setUnitNumber(next.midi.unit) && setEditedPart(next.midi.part) &&
                                                                  setNoteChannel(next.midi.channel);
  if (!opened) {
    *outcome = choice.link + " did not open (" + error + "): still on " + state.settings.midi.link;
    return false;
  }
  grChooseAdapter(next.graphicsDriver, next.graphicsMode);
  // All five are marked as given, even those left as they were, so settingsText writes the whole
  // choice.
  for (const char* option : {"--midi", "--unit", "--part", "--channel", "--display"}) next.given.insert(option);
  // The model is kept only once chosen, and goes in force as the next session starts.
  if (next.model != state.settings.model) next.given.insert("--model");
  state.settings = next;
  *outcome = "In force: " + inForceText(next);
  // Compared with the running model and not the previous choice, so the reminder returns with each
  // later choice while another model is waiting.
  if (next.model != modelName()) *outcome += "; the " + next.model + " from the next start";
  if (state.settingsFile.empty()) return true;
  // A failed write only adds its reason to the outcome: the choice is already in force, so the
  // result stays true.
  if (!writeSettingsFile(state.settingsFile, next, &error)) *outcome += "; " + error;
  else *outcome += "; kept for the next session";
  return true;
}

const SetupHost setupHost = {hostPorts, displayNames, inForce, useChoice};

}  // namespace

void installSetupHost(const HostSettings& settings, const std::string& settingsFile) {
  state = SetupHostState{settings, settingsFile};
  setupState.host = &setupHost;
}
