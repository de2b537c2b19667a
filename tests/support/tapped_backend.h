#pragma once
// A tap on the cable to an instrument: every exclusive message the editor
// sends, whole, with the link time its last byte left at; and a port that
// goes away for good after a number of data sets have gone through it, as a
// USB interface pulled out in the middle of a long exchange does.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/midi_backend.h"

using Bytes = std::vector<uint8_t>;

struct CableTap {
  std::vector<Bytes> messages;     // exclusive messages sent, in order
  std::vector<uint64_t> sentAtUs;  // when each one's F7 left
  int loseAfterDataSets = -1;      // the port goes at the first byte after this many DT1s (-1: never)
  int dataSets = 0;                // DT1s that went through
  bool lost = false;
};

std::unique_ptr<MidiBackend> makeTappedBackend(std::unique_ptr<MidiBackend> instrument, CableTap* tap);
