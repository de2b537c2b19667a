#pragma once
// The system-exclusive messages kept in a Standard MIDI File (formats 0, 1
// and 2), read with portSMF's file reader.
#include <cstddef>
#include <cstdint>
#include <vector>

// Does the file start like a Standard MIDI File ("MThd")?
bool isStandardMidiFile(const uint8_t* bytes, std::size_t length);

// Appends to *sysex, in the order of the file's tracks and events, every
// system-exclusive message: an F0 event joined with the F7 continuation
// events of a split message, and the bytes of other F7 (escape) events as they
// stand. False when the file cannot be read as a MIDI file (nothing is found
// in it, or reading it failed or took too long).
bool midiFileSystemExclusive(const uint8_t* bytes, std::size_t length, std::vector<uint8_t>* sysex);
