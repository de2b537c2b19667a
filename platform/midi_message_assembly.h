#pragma once
// Whole MIDI messages from a byte stream: running status filled in,
// real-time bytes (F8..FF) given out on their own even inside a message,
// system exclusive collected up to its F7. Bytes that belong to no message
// (data without a status, an unfinished message cut off by a new status)
// come out as they stand, so nothing is hidden.
#include <cstddef>
#include <cstdint>
#include <vector>

using MidiMessage = std::vector<uint8_t>;

class MidiMessageAssembler {
 public:
  // Feeds one byte; appends to *messages the messages it completes (0, 1 or 2).
  void feed(uint8_t byte, std::vector<MidiMessage>* messages);

 private:
  MidiMessage current;
  uint8_t runningStatus = 0;
  std::size_t expected = 0;  // bytes a channel or common message needs in all
};

enum { longestSysEx = 8192 };  // a longer one is given out in pieces of this size
