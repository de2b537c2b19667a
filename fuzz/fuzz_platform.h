#pragma once
// What every fuzz target sets up before an input: the headless host with its
// virtual clock at 0 (no wait takes real time), an empty keyboard, the text
// screen blank, graphics closed, and no MIDI interface attached.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void resetFuzzPlatform();
// A directory of this process's own for the files a target writes.
const std::string& fuzzScratchDirectory();
// Stops the run at once with a line that says what went wrong; libFuzzer
// keeps the input that led here.
[[noreturn]] void fuzzFailure(const char* what);

// The key codes of the headless script (see host/key_script.h): each code as
// one key, so a key that is two codes (0, scan) may also be split.
void typeFuzzCodes(const uint8_t* codes, std::size_t count);
