#pragma once
// Opening a MIDI link the way the command line does, for tests.
#include <string>

// Opens link (as --midi names it) with the MIDI log at logPath and, for the
// simulated D-10, the voice file at voicePath; fails the test if it cannot.
void openTestMidiLink(const std::string& link, const std::string& logPath, const std::string& voicePath = "");
