/*
 * Turns a port request into an output and an input name, and lists the ports for people to pick
 * from. Every entry point works on port lists the caller has gathered and opens nothing itself. A
 * request goes through an optional system prefix, then either a number or a part of a name.
 * Numbers come from the order of systems and their outputs, so choosing and listing must walk the
 * same vector in the same order. The listing also builds a name-based request for each output,
 * which can be fed back to the chooser later.
 */
#include "platform/midi_port_search.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

const char* const noMidiSystemMessage = "no MIDI system on this machine: no ALSA sequencer (/dev/snd/seq) and no JACK server";

namespace {

// A name's characters (UTF-8) in lower case, so that letters of either case
// match, Ü as ü too. A byte that is not UTF-8 stands for itself.
std::u32string folded(const std::string& text) {
  // Made once and kept for the whole run. Where the C.UTF-8 locale is absent this is null, and
  // only ASCII letters are folded below.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned length = byte(i) >= 0xF0 ? 4 : byte(i) >= 0xE0 ? 3 : byte(i) >= 0xC0 ? 2 : 1;
    // The mask keeps the lead byte's payload bits. Ü is C3 9C: length 2, C3 & 1F gives 3, then 3
    // << 6 | 1C gives DC, which folds to FC, ü.
    char32_t c = length == 1 ? byte(i) : byte(i) & (0x3F >> (length - 1));
    for (unsigned k = 1; k < length; ++k) {
      if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
        // A cut-off or broken sequence yields its first byte alone; with length back at 1, the
        // next byte is decoded afresh.
        length = 1, c = byte(i);
        break;
      }
      c = c << 6 | (byte(i + k) & 0x3F);
    }
    out.push_back(utf8 ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8))
                       : (c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c));
    i += length;
  }
  return out;
}

// Index of the first match, or -1. An empty part would match the first name, so chooseMidiPorts
// refuses one beforehand.
int firstContaining(const std::vector<std::string>& names, const std::string& part) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (folded(names[i]).find(folded(part)) != std::u32string::npos) return static_cast<int>(i);
  return -1;
}

std::size_t sharedBeginning(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The input of the same device as an output: it begins with the output's
// client name (what comes before the first colon) and, among those, shares
// the longest beginning with it ("Bridge:D-10 (playback)" and "Bridge:D-10 (capture)").
int inputOfDevice(const std::vector<std::string>& inputs, const std::string& output) {
  // Without a colon find gives npos, and the whole output name counts as the client's.
  std::size_t client = std::min(output.find(':'), output.size());
  int best = -1;
  std::size_t bestShared = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::size_t shared = sharedBeginning(inputs[i], output);
    // In the header's example the client part is 6 bytes and 13 are shared, up to the bracket. On
    // a tie the earlier input stays.
    if (shared >= client && shared > bestShared) best = static_cast<int>(i), bestShared = shared;
  }
  return best;
}

std::string quotedPort(HostMidiSystem api, const std::string& name) { return std::string("'") + midiApiName(api) + ":" + name + "'"; }

bool onlyDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

const char* midiApiName(HostMidiSystem api) { return api == alsaMidi ? "alsa" : "jack"; }

bool chooseMidiPorts(const std::string& wanted, const std::vector<MidiSystemPorts>& systems, MidiPortChoice* choice,
                     std::string* error) {
  std::string part = wanted;
  // Pointers into systems, not copies: the number branch below tells by address whether a system
  // was searched.
  std::vector<const MidiSystemPorts*> searched;
  bool prefixed = false;
  for (HostMidiSystem api : {alsaMidi, jackMidi}) {
    std::string prefix = std::string(midiApiName(api)) + ":";
    if (wanted.rfind(prefix, 0) != 0) continue;
    prefixed = true;
    part = wanted.substr(prefix.size());
    for (const MidiSystemPorts& system : systems)
      if (system.api == api) searched.push_back(&system);
    // A prefix naming an absent system fails here, with no fallback to the other one.
    if (searched.empty()) {
      *error = api == alsaMidi ? "no ALSA sequencer on this machine (/dev/snd/seq cannot be opened)"
                               : "no JACK server answers (is jackd or PipeWire's JACK running?)";
      return false;
    }
  }
  if (!prefixed)
    for (const MidiSystemPorts& system : systems) searched.push_back(&system);
  if (searched.empty()) {
    *error = noMidiSystemMessage;
    return false;
  }
  // Reached by an empty value or a bare prefix such as "alsa:".
  if (part.empty()) {
    *error = "no MIDI port named in '" + wanted + "'";
    return false;
  }

  std::string halfFound;  // the first system where only one direction matched
  // At most nine digits go to stoul, so it cannot overflow; a longer number becomes an index past
  // any list.
  if (onlyDigits(part)) {
    // The number counts the outputs of every system, as the list shows them.
    std::size_t index = part.size() <= 9 ? std::stoul(part) : SIZE_MAX;
    for (const MidiSystemPorts& system : systems) {
      if (index >= system.outputs.size()) {
        // With 3 ALSA outputs, number 4 becomes index 1 among JACK's.
        index -= std::min(index, system.outputs.size());
        continue;
      }
      const std::string& output = system.outputs[index];
      // A prefix does not restart the count: "jack:0" is refused when output 0 is an ALSA port.
      if (std::find(searched.begin(), searched.end(), &system) == searched.end()) {
        *error = "MIDI output " + part + " is " + quotedPort(system.api, output) + (searched[0]->api == alsaMidi ? ", not an ALSA port" : ", not a JACK port") +
                 " (see --list-midi)";
        return false;
      }
      int input = inputOfDevice(system.inputs, output);
      if (input < 0) {
        *error = "MIDI port " + wanted + ": output " + quotedPort(system.api, output) +
                 " found, but no input of the same device (see --list-midi)";
        return false;
      }
      *choice = {system.api, output, system.inputs[input]};
      return true;
    }
    *error = "no MIDI output numbered " + part + " (see --list-midi)";
    return false;
  }
  // Both directions must match within one system. A half match in ALSA does not stop JACK from
  // being chosen; it only supplies the error text if nothing better turns up.
  for (const MidiSystemPorts* system : searched) {
    int output = firstContaining(system->outputs, part), input = firstContaining(system->inputs, part);
    if (output >= 0 && input >= 0) {
      *choice = {system->api, system->outputs[output], system->inputs[input]};
      return true;
    }
    if (halfFound.empty() && output >= 0)
      halfFound = "output " + quotedPort(system->api, system->outputs[output]) + " found, but no input";
    if (halfFound.empty() && input >= 0)
      halfFound = "input " + quotedPort(system->api, system->inputs[input]) + " found, but no output";
  }
  if (!halfFound.empty()) {
    *error = "MIDI port '" + wanted + "': " + halfFound + " matches (see --list-midi)";
    return false;
  }
  *error = "no MIDI port matches '" + wanted + "' (see --list-midi)";
  return false;
}

std::vector<MidiPortEntry> midiOutputEntries(const std::vector<MidiSystemPorts>& systems) {
  std::vector<MidiPortEntry> entries;
  for (const MidiSystemPorts& system : systems)
    for (const std::string& output : system.outputs) {
      char number[16];
      // The count of entries so far is the number chooseMidiPorts resolves, running on across
      // systems.
      std::snprintf(number, sizeof number, "%3u", static_cast<unsigned>(entries.size()));
      std::string name = output;
      if (int input = inputOfDevice(system.inputs, output); input >= 0)
        name = output.substr(0, sharedBeginning(output, system.inputs[input]));
      std::size_t end = name.size();
      // ALSA's " 20:0" at the end: the client's and the port's numbers.
      std::size_t space = name.find_last_of(' ');
      // The last word must be digits and colons with at least one colon, so the 1 of "MIDI 1"
      // stays.
      if (system.api == alsaMidi && space != std::string::npos && name.find_first_not_of("0123456789:", space + 1) == std::string::npos &&
          name.find(':', space + 1) != std::string::npos)
        end = space;
      // What stands before the directions' own words: "D-10 MIDI 1 (" of "(playback)" and "(capture)".
      while (end > 0 && std::string(" (-_[:").find(name[end - 1]) != std::string::npos) --end;
      entries.push_back({std::string(number) + "  out  " + midiApiName(system.api) + ":" + output,
                         std::string(midiApiName(system.api)) + ":" + name.substr(0, end)});
    }
  return entries;
}

void writeMidiPortList(FILE* out, const std::vector<MidiSystemPorts>& systems) {
  bool any = false;
  for (const MidiPortEntry& entry : midiOutputEntries(systems)) {
    std::fprintf(out, "%s\n", entry.listed.c_str());
    any = true;
  }
  for (const MidiSystemPorts& system : systems)
    for (const std::string& name : system.inputs) {
      // Five blanks stand where an output has its number and gap, keeping the columns aligned.
      std::fprintf(out, "     in   %s:%s\n", midiApiName(system.api), name.c_str());
      any = true;
    }
  if (!any) std::fprintf(out, "no MIDI ports\n");
}
