/*
 * Keeps a copy of each byte sent, due back after the delay, and merges those copies with the bytes
 * read from an optional backend behind it. Sending fills one queue, receiving moves waiting
 * instrument bytes into a second and hands out one byte per call. Two flags kept between calls
 * stop an exclusive message from being split by the other stream.
 */
#include "tests/support/echoing_backend.h"

#include <deque>

namespace {

struct Timed {
  uint8_t byte;
  uint64_t dueUs;
};

class EchoingBackend : public MidiBackend {
 public:
  EchoingBackend(std::unique_ptr<MidiBackend> behind, uint64_t delay) : instrument(std::move(behind)), delayUs(delay) {}

  void send(uint8_t byte, uint64_t atUs) override {
    if (instrument) instrument->send(byte, atUs);
    // With a delay of 1000, a byte sent at 500 is due at 1500. Only the front is tested later, so
    // send times must not decrease.
    echo.push_back({byte, atUs + delayUs});
  }

  bool receive(uint64_t nowUs, uint8_t* byte) override {
    uint8_t heard = 0;
    while (instrument && instrument->receive(nowUs, &heard)) fromInstrument.push_back({heard, nowUs});
    bool echoDue = !echo.empty() && echo.front().dueUs <= nowUs;
    bool instrumentDue = !fromInstrument.empty();
    // An exclusive message under way is finished before the other stream's next one.
    std::deque<Timed>* source = nullptr;
    // Inside an echoed message, a next byte that is not yet due gives nothing, even when
    // instrument bytes wait.
    if (inEcho) source = echoDue ? &echo : nullptr;
    else if (inInstrument) source = instrumentDue ? &fromInstrument : nullptr;
    else if (echoDue && (!instrumentDue || echo.front().dueUs <= fromInstrument.front().dueUs)) source = &echo;
    else if (instrumentDue) source = &fromInstrument;
    if (!source) return false;
    *byte = source->front().byte;
    source->pop_front();
    bool& inMessage = source == &echo ? inEcho : inInstrument;
    if (*byte == 0xF0) inMessage = true;
    if (*byte == 0xF7) inMessage = false;
    return true;
  }

 private:
  std::unique_ptr<MidiBackend> instrument;
  uint64_t delayUs;
  std::deque<Timed> echo, fromInstrument;
  bool inEcho = false, inInstrument = false;
};

}  // namespace

std::unique_ptr<MidiBackend> makeEchoingBackend(std::unique_ptr<MidiBackend> instrument, uint64_t delayUs) {
  return std::make_unique<EchoingBackend>(std::move(instrument), delayUs);
}
