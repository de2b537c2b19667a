#pragma once
// The system-exclusive bytes of a file from anywhere: a .syx file as it is,
// a Standard MIDI File's exclusive events joined. Bank and dump files both
// read through here, so they take the same files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum SysExFileRead { sysExFileRead, sysExFileUnreadable, sysExFileTooBig };

// Longer files than `limit` are sysExFileTooBig (the caller names them);
// an unreadable file or MIDI file says why in `problem`.
SysExFileRead readSysExFile(const char* name, std::size_t limit, std::vector<uint8_t>* bytes, std::string* problem);
