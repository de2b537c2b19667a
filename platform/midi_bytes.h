#pragma once
// MIDI status bytes that the program and its stand-ins look for on the wire.
#include <cstdint>

constexpr uint8_t noteOffStatus = 0x80, noteOnStatus = 0x90;  // with the channel in the low four bits
constexpr uint8_t sysExStart = 0xF0, sysExEnd = 0xF7;
constexpr uint8_t firstRealTime = 0xF8;  // F8..FF may come anywhere, even inside an exclusive message
constexpr uint8_t activeSensing = 0xFE;

// The MIDI wire carries 31,250 bits a second: ten bits, 320 microseconds, a byte.
constexpr unsigned wireByteUs = 320;
