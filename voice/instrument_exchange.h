#pragma once
// Everything said to the instrument and the one thing asked of it.
#include <cstdint>

// Outgoing messages are built here and the Get reply is collected here; a
// reply longer than this keeps only its last bytes.
enum { midiBufferSize = 512 };
extern uint8_t midiOut[midiBufferSize];

// Get: replaces workingVoice with the instrument's timbre; false, with the
// problem shown and workingVoice as it was, when no good reply came.
bool requestVoice();
