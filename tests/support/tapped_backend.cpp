/*
 * Passes bytes on to the wrapped backend while gathering them from F0 to F7, and notes each
 * finished message in the caller's CableTap, which must outlive the backend.
 */
#include "tests/support/tapped_backend.h"

namespace {

constexpr uint8_t dt1 = 0x12;
constexpr std::size_t commandAt = 4;

class TappedBackend : public MidiBackend {
 public:
  TappedBackend(std::unique_ptr<MidiBackend> behind, CableTap* t) : instrument(std::move(behind)), tap(t) {}

  void send(uint8_t byte, uint64_t atUs) override {
    // Tested before the byte is passed on, so the last data set counted still arrives whole; 0
    // cuts the port before its first byte, and -1 never equals the count.
    if (tap->dataSets == tap->loseAfterDataSets) tap->lost = true;  // at the next message's first byte
    if (tap->lost) return;
    instrument->send(byte, atUs);
    if (byte == 0xF0) message.clear();
    message.push_back(byte);
    if (byte != 0xF7) return;
    tap->messages.push_back(message);
    tap->sentAtUs.push_back(atUs);
    if (message.size() > commandAt && message[commandAt] == dt1) ++tap->dataSets;
  }
  bool receive(uint64_t nowUs, uint8_t* byte) override { return !tap->lost && instrument->receive(nowUs, byte); }
  bool lost() override { return tap->lost; }

 private:
  std::unique_ptr<MidiBackend> instrument;
  CableTap* tap;
  Bytes message;
};

}  // namespace

std::unique_ptr<MidiBackend> makeTappedBackend(std::unique_ptr<MidiBackend> instrument, CableTap* tap) {
  return std::make_unique<TappedBackend>(std::move(instrument), tap);
}
