#pragma once
// The commands that move the whole voice to or from the instrument and say
// how it went: Get and Memorize.
#include <string>

// Get: the edited part's timbre from the instrument into voiceSession.workingVoice; false,
// with the problem shown and voiceSession.workingVoice as it was, when no good reply came.
bool fetchVoice();
// Sends the voice with a "Memorizing" notice on screen, during which the
// part's temporary area is read back; "Not verified: ..." follows when it
// does not hold the voice or the reply is missing or bad, and "Sent, not
// verified: the instrument does not answer requests" on a one-way link
// (nothing asked for). Returns what followed, "" when the voice was verified.
std::string memorize();
