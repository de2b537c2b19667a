// Any bytes as what the instrument sends in answer to Get, through the
// emulated interface, the port driver and the MIDI log. The voice changes
// only to a valid D-10 data set of a whole image: F0 41, model 16, DT1,
// 7-bit bytes up to the checksum, a checksum that adds up, and F7.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_platform.h"
#include "platform/midi_link.h"
#include "operations/instrument_commands.h"
#include "voice/mpu401.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Sends the input back once the request's F7 has been sent, a byte a wire time apart.
class ReplyingBackend : public MidiBackend {
 public:
  ReplyingBackend(const uint8_t* data, std::size_t size) : reply(data), replySize(size) {}
  void send(uint8_t byte, uint64_t atUs) override {
    if (byte == 0xF7 && startUs == 0) startUs = atUs + 1;
  }
  bool receive(uint64_t nowUs, uint8_t* byte) override {
    if (startUs == 0 || next >= replySize || nowUs < startUs + next * 320 / 8) return false;
    *byte = reply[next++];
    return true;
  }

 private:
  const uint8_t* reply;
  std::size_t replySize;
  std::size_t next = 0;
  uint64_t startUs = 0;
};

bool isValidDataSet(const uint8_t* m) {
  if (m[0] != 0xF0 || m[1] != 0x41 || m[3] != 0x16 || m[4] != 0x12 || m[255] != 0xF7) return false;
  unsigned sum = 0;
  for (int i = 1; i < 255; ++i) {
    if (m[i] > 0x7F) return false;
    if (i >= 5) sum += m[i];
  }
  return sum % 128 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  resetFuzzPlatform();
  std::string error;
  if (!connectMidiLink(std::make_unique<ReplyingBackend>(data, size), "", "", &error)) fuzzFailure("no link");
  VoiceImage before;
  for (int i = 0; i < voiceImageSize; ++i) before[i] = voiceSession.workingVoice[i] = static_cast<uint8_t>(i * 7);
  fetchVoice();
  if (std::memcmp(before, voiceSession.workingVoice, voiceImageSize) != 0 && !isValidDataSet(voiceSession.workingVoice))
    fuzzFailure("the voice changed to something that is not a valid data set");
  closeMidiLink();
  return 0;
}
