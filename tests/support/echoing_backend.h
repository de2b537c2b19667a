#pragma once
// A MIDI cable that brings the editor's own output back to its input, as a
// thru or merge box does: every byte sent comes back delayUs later, merged
// with what the instrument behind it (when there is one) sends, a whole
// exclusive message at a time.
#include <memory>

#include "platform/midi_backend.h"

std::unique_ptr<MidiBackend> makeEchoingBackend(std::unique_ptr<MidiBackend> instrument, uint64_t delayUs);
