#pragma once
// A host port that is gone for good, behind the interface.
#include <cstdint>

#include "platform/midi_backend.h"

class GonePort : public MidiBackend {
 public:
  void send(uint8_t, uint64_t) override {}
  bool receive(uint64_t, uint8_t*) override { return false; }
  bool lost() override { return true; }
};
