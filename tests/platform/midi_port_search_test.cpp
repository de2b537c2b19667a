/*
 * Runs the port search over a fixed table of port names, so the results do not depend on the MIDI
 * devices of the machine. A wanted text goes in and either an output and input of one system or a
 * one-line refusal comes out. The same table is then printed as a list and turned into chooser
 * entries, whose links are fed back into the search. Output numbers run on from one system to the
 * next, ALSA's 0 and 1 before JACK's 2 to 4, and mean the same port in the list, the wanted text
 * and the refusals.
 */
#include "platform/midi_port_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// PipeWire shows one device to both systems; a JACK-only device names its
// directions apart, with spaces, a colon and non-ASCII letters in them.
const std::vector<MidiSystemPorts> bothSystems = {
    {alsaMidi,
     {"Midi Through:Midi Through Port-0 14:0", "D-10:D-10 MIDI 1 20:0"},
     {"Midi Through:Midi Through Port-0 14:0", "D-10:D-10 MIDI 1 20:0"}},
    {jackMidi,
     {"Midi-Bridge:D-10 MIDI 1 (playback)", "Fern Gerät Ü:MIDI in", "Solo:only out"},
     {"Midi-Bridge:Other (capture)", "Midi-Bridge:D-10 MIDI 1 (capture)", "Fern Gerät Ü-01:MIDI out"}},
};

// A text matches any part of a port name, whatever the case, also for letters such as ä and Ü. A
// prefix restricts the system but does not restart the numbers: "jack:3" is output 3 of the whole
// list, JACK's second.
TEST(MidiPortSearch, ChoosesEachDirectionByNameOrNumber) {
  struct Case {
    const char* wanted;
    HostMidiSystem api;
    const char* output;
    const char* input;
  } cases[] = {
      {"d-10", alsaMidi, "D-10:D-10 MIDI 1 20:0", "D-10:D-10 MIDI 1 20:0"},  // ALSA first
      {"jack:d-10", jackMidi, "Midi-Bridge:D-10 MIDI 1 (playback)", "Midi-Bridge:D-10 MIDI 1 (capture)"},
      {"alsa:MIDI 1", alsaMidi, "D-10:D-10 MIDI 1 20:0", "D-10:D-10 MIDI 1 20:0"},
      {"fern gerät ü", jackMidi, "Fern Gerät Ü:MIDI in", "Fern Gerät Ü-01:MIDI out"},
      {"jack:FERN GERÄT Ü", jackMidi, "Fern Gerät Ü:MIDI in", "Fern Gerät Ü-01:MIDI out"},
      {"Gerät Ü", jackMidi, "Fern Gerät Ü:MIDI in", "Fern Gerät Ü-01:MIDI out"},
      {"1", alsaMidi, "D-10:D-10 MIDI 1 20:0", "D-10:D-10 MIDI 1 20:0"},
      // Number 2 is JACK's first output: its input is the one of the same device, not the first.
      {"2", jackMidi, "Midi-Bridge:D-10 MIDI 1 (playback)", "Midi-Bridge:D-10 MIDI 1 (capture)"},
      {"jack:3", jackMidi, "Fern Gerät Ü:MIDI in", "Fern Gerät Ü-01:MIDI out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    MidiPortChoice choice;
    std::string error;
    // A refusal stops the test here, since the choice would then have nothing to compare.
    ASSERT_TRUE(chooseMidiPorts(c.wanted, bothSystems, &choice, &error)) << error;
    EXPECT_EQ(choice.api, c.api);
    EXPECT_EQ(choice.output, c.output);
    EXPECT_EQ(choice.input, c.input);
  }
}

// Half a match is refused too: "Solo" and "4" both reach an output that has no input beside it.
// The long number does not fit 32 bits and must come back digit for digit, not wrapped round to
// some existing port.
TEST(MidiPortSearch, RefusesWithOneLineThatSaysWhatIsMissing) {
  // A system that does not answer has no entry at all, which is different from an entry with empty
  // port lists.
  const std::vector<MidiSystemPorts> alsaOnly = {bothSystems[0]}, jackOnly = {bothSystems[1]}, none;
  struct Case {
    const char* wanted;
    const std::vector<MidiSystemPorts>* systems;
    std::string error;
  } cases[] = {
      {"Solo", &bothSystems, "MIDI port 'Solo': output 'jack:Solo:only out' found, but no input matches (see --list-midi)"},
      {"Other", &bothSystems,
       "MIDI port 'Other': input 'jack:Midi-Bridge:Other (capture)' found, but no output matches (see --list-midi)"},
      {"4", &bothSystems,
       "MIDI port 4: output 'jack:Solo:only out' found, but no input of the same device (see --list-midi)"},
      {"5", &bothSystems, "no MIDI output numbered 5 (see --list-midi)"},
      {"99999999999999", &bothSystems, "no MIDI output numbered 99999999999999 (see --list-midi)"},
      {"alsa:3", &bothSystems, "MIDI output 3 is 'jack:Fern Gerät Ü:MIDI in', not an ALSA port (see --list-midi)"},
      {"nothing", &bothSystems, "no MIDI port matches 'nothing' (see --list-midi)"},
      {"jack:", &bothSystems, "no MIDI port named in 'jack:'"},
      {"jack:D-10", &alsaOnly, "no JACK server answers (is jackd or PipeWire's JACK running?)"},
      {"alsa:D-10", &jackOnly,
       "no ALSA sequencer on this machine (/dev/snd/seq cannot be opened)"},
      {"D-10", &none, noMidiSystemMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    MidiPortChoice choice;
    std::string error;
    EXPECT_FALSE(chooseMidiPorts(c.wanted, *c.systems, &choice, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(MidiPortSearch, ListsEveryPortWithItsSystemDirectionAndNumber) {
  char buffer[2048] = {};
  // The text is sure to be in the buffer only once the stream is closed, so each comparison comes
  // after fclose.
  FILE* out = fmemopen(buffer, sizeof buffer, "w");
  writeMidiPortList(out, bothSystems);
  std::fclose(out);
  EXPECT_EQ(std::string(buffer),
            "  0  out  alsa:Midi Through:Midi Through Port-0 14:0\n"
            "  1  out  alsa:D-10:D-10 MIDI 1 20:0\n"
            "  2  out  jack:Midi-Bridge:D-10 MIDI 1 (playback)\n"
            "  3  out  jack:Fern Gerät Ü:MIDI in\n"
            "  4  out  jack:Solo:only out\n"
            "     in   alsa:Midi Through:Midi Through Port-0 14:0\n"
            "     in   alsa:D-10:D-10 MIDI 1 20:0\n"
            "     in   jack:Midi-Bridge:Other (capture)\n"
            "     in   jack:Midi-Bridge:D-10 MIDI 1 (capture)\n"
            "     in   jack:Fern Gerät Ü-01:MIDI out\n");
  // Writing starts again at the front, and the closing null byte cuts off what remains of the
  // longer list.
  out = fmemopen(buffer, sizeof buffer, "w");
  writeMidiPortList(out, {{jackMidi, {}, {}}});
  std::fclose(out);
  EXPECT_EQ(std::string(buffer), "no MIDI ports\n");
}

// The chooser's entries: each link finds its output and the input of the same
// device again, by a name that outlives ALSA's client numbers.
TEST(MidiPortSearch, EachOutputsLinkFindsItAgain) {
  const struct Case {
    // The link drops ALSA's " 20:0" and, where an input pairs with the output, JACK's direction:
    // "(playback)" or ":MIDI in". Solo has no partner and keeps its whole name.
    const char *listed, *link, *input;  // input: nullptr when the device has none
  } cases[] = {
      {"  0  out  alsa:Midi Through:Midi Through Port-0 14:0", "alsa:Midi Through:Midi Through Port-0",
       "Midi Through:Midi Through Port-0 14:0"},
      {"  1  out  alsa:D-10:D-10 MIDI 1 20:0", "alsa:D-10:D-10 MIDI 1", "D-10:D-10 MIDI 1 20:0"},
      {"  2  out  jack:Midi-Bridge:D-10 MIDI 1 (playback)", "jack:Midi-Bridge:D-10 MIDI 1", "Midi-Bridge:D-10 MIDI 1 (capture)"},
      {"  3  out  jack:Fern Gerät Ü:MIDI in", "jack:Fern Gerät Ü", "Fern Gerät Ü-01:MIDI out"},
      {"  4  out  jack:Solo:only out", "jack:Solo:only out", nullptr},
  };
  std::vector<MidiPortEntry> entries = midiOutputEntries(bothSystems);
  // Entries and cases are paired by index, so a differing count must stop the test before cases is
  // read past its end.
  ASSERT_EQ(entries.size(), std::size(cases));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(entries[i].listed, c.listed);
    EXPECT_EQ(entries[i].link, c.link);
    MidiPortChoice choice;
    std::string error;
    bool found = chooseMidiPorts(entries[i].link, bothSystems, &choice, &error);
    EXPECT_EQ(found, c.input != nullptr) << c.link << ": " << error;
    // Solo's link is rightly refused for want of an input, which leaves no choice to check.
    if (!found || !c.input) continue;
    // The first 10 characters, as in "  1  out  ", are number and direction; the rest is system
    // and full port name.
    EXPECT_EQ(std::string(midiApiName(choice.api)) + ":" + choice.output, std::string(c.listed).substr(10)) << c.link;
    EXPECT_EQ(choice.input, c.input) << c.link;
  }
}

}  // namespace
