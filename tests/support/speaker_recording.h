#pragma once
// The speaker under the headless host, recorded: every frequency the program
// sets (0: silence) with the virtual time it was set at.
#include <cstdint>
#include <utility>
#include <vector>

using SpeakerTones = std::vector<std::pair<unsigned, uint64_t>>;  // frequency, virtual time

extern SpeakerTones speakerTones;
// Installs a copy of the current host whose speaker records into
// speakerTones, and empties it. The next resetHeadless() undoes it.
void recordSpeaker();
