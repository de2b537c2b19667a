// Any byte stream through the message assembly that the MIDI log and the
// host port use, and into the simulated instrument's MIDI IN. Each message
// that comes out is of one kind and no longer than its kind allows.
#include <vector>

#include "fuzz/fuzz_platform.h"
#include "instrument/simulated_instrument.h"
#include "platform/midi_message_assembly.h"

namespace {

std::size_t longestOf(uint8_t status) {
  if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 2 : 3;
  if (status == 0xF0) return longestSysEx;
  if (status == 0xF2) return 3;
  if (status == 0xF1 || status == 0xF3) return 2;
  return 1;
}

void checkMessage(const MidiMessage& message) {
  if (message.empty()) fuzzFailure("an empty message");
  uint8_t first = message[0];
  if (message.size() > (first < 0x80 ? 1 : longestOf(first))) fuzzFailure("a message longer than its kind");
  for (std::size_t i = 1; i < message.size(); ++i) {
    bool endOfSysEx = first == 0xF0 && i == message.size() - 1 && message[i] == 0xF7;
    if (message[i] >= 0x80 && !endOfSysEx) fuzzFailure("a status byte inside a message");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  MidiMessageAssembler assembler;
  std::vector<MidiMessage> messages;
  for (std::size_t i = 0; i < size; ++i) assembler.feed(data[i], &messages);
  std::size_t out = 0;
  for (const MidiMessage& message : messages) {
    checkMessage(message);
    out += message.size();
  }
  // Running status adds at most one byte to each data byte, as after Cn.
  if (out > 2 * size) fuzzFailure("more bytes out than running status can add");

  for (SimulatedInstrument::Mode mode : {SimulatedInstrument::quiet, SimulatedInstrument::noisy}) {
    SimulatedInstrument instrument(mode);
    uint64_t nowUs = 0;
    uint8_t byte;
    for (std::size_t i = 0; i < size; ++i, nowUs += 320) {
      instrument.receive(data[i], nowUs);
      while (instrument.transmit(nowUs, &byte)) {
      }
    }
    for (int drained = 0; instrument.transmit(nowUs + 10'000'000, &byte) && drained < 1'000'000; ++drained) {
    }
  }
  return 0;
}
