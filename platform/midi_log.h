#pragma once
// --midi-log: every message that passes the interface, a line each:
// "out 90 3C 40", "in F0 41 ...", "cmd FF".
#include <cstdint>
#include <string>

#include "platform/midi_message_assembly.h"

bool openMidiLog(const std::string& path, std::string* error);
void closeMidiLog();
void logMidiCommand(uint8_t command);
void logMidiOut(uint8_t byte);  // bytes are gathered into whole messages first
void logMidiIn(uint8_t byte);
