#pragma once
// The setup screen: the MIDI link the editor talks through (one of the host's
// outputs, the simulated instrument or none), the instrument's unit number, the edited
// part, the channel of the test note, the display adapter and the instrument
// model (in force from the next start: the session's records are the model's). What only the
// host can do (list its ports, open a link, keep the settings) it lends
// through a SetupHost; the screen chooses and the host carries it out.
#include <string>
#include <vector>

struct SetupPort {
  std::string listed;  // the line --list-midi shows for it
  std::string link;    // the --midi value that opens it
};

struct SetupChoice {
  std::string link;
  int unit = 17, part = 1, channel = 1;
  std::string display;  // a --display name
  std::string model;    // a --model name
};

struct SetupHost {
  // The host's MIDI outputs; empty with the reason in problem when there is no MIDI system.
  std::vector<SetupPort> (*ports)(std::string* problem);
  std::vector<std::string> (*displays)();  // the --display names
  SetupChoice (*current)();                 // what is in force
  // Puts the choice in force at once: the link reopened when it changed (and
  // the one before back when it does not open), the numbers set, the adapter
  // chosen for the next start of graphics; the settings written when the
  // link opened. The outcome in one line either way.
  bool (*use)(const SetupChoice& choice, std::string* outcome);
};

struct SetupState {
  const SetupHost* host = nullptr;  // none: the screen is not offered
  std::string startNotice;          // what the session has to say before anything else
  bool adapterChanged = false;      // a display adapter chosen that graphics have not started on yet
};
extern SetupState setupState;

// The entries the screen offers, in order: the host's outputs, the link in
// force when it is none of them, the simulated D-10 and none.
std::vector<SetupPort> setupEntries(const std::vector<SetupPort>& ports, const std::string& linkInForce);

// Shows the screen in text mode (the caller has switched to it) until Esc;
// sets adapterChanged when a display adapter was chosen, so graphics start anew.
void runSetupScreen();
// The start notice once, on the bottom line of the text screen shown.
void showStartNotice();
