#include "platform/midi_message_assembly.h"

namespace {

// Length in bytes, status included, of a message that starts with status; 0 for sysex.
std::size_t messageLength(uint8_t status) {
  if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 2 : 3;  // Cn and Dn carry one data byte
  switch (status) {
    case 0xF1: case 0xF3: return 2;
    case 0xF2: return 3;
    case 0xF0: return 0;
    default: return 1;  // F4..F7 and the tune request stand alone
  }
}

}  // namespace

void MidiMessageAssembler::feed(uint8_t byte, std::vector<MidiMessage>* messages) {
  if (byte >= 0xF8) {
    messages->push_back({byte});
    return;
  }
  bool inSysEx = !current.empty() && current[0] == 0xF0;
  if (inSysEx && (byte < 0x80 || byte == 0xF7)) {
    current.push_back(byte);
    if (byte == 0xF7) {
      messages->push_back(std::move(current));
      current.clear();
    } else if (current.size() >= longestSysEx) {
      messages->push_back(std::move(current));
      current = {0xF0};  // the rest follows in the next piece
    }
    return;
  }
  if (byte >= 0x80) {
    if (!current.empty()) messages->push_back(std::move(current));
    current = {byte};
    expected = messageLength(byte);
    runningStatus = byte < 0xF0 ? byte : 0;
  } else if (current.empty()) {
    if (runningStatus == 0) {
      messages->push_back({byte});
      return;
    }
    current = {runningStatus, byte};
    expected = messageLength(runningStatus);
  } else {
    current.push_back(byte);
  }
  if (expected != 0 && current.size() >= expected) {
    messages->push_back(std::move(current));
    current.clear();
  }
}
