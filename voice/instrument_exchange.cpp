#include "voice/instrument_exchange.h"

#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/voice_image.h"

uint8_t midiOut[midiBufferSize];

namespace {

enum { requestLength = 13 };
const uint8_t getRequest[requestLength] = {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x00, 0xF7};

// A data set of the D-10 (any device ID) that fills a whole image: 256
// bytes, 7-bit data, F7 at the end, and a checksum that adds up.
bool isVoiceReply(const uint8_t* m) {
  if (m[0] != 0xF0 || m[1] != 0x41 || m[3] != 0x16 || m[4] != 0x12 || m[255] != 0xF7) return false;
  unsigned sum = 0;
  for (int i = 1; i < checksumOffset + 1; ++i) {
    if (m[i] & 0x80) return false;
    if (i >= 5) sum += m[i];
  }
  return sum % 128 == 0;
}

}  // namespace

void requestVoice() {
  mpuEnterUart();
  copyBytes(midiOut, getRequest, requestLength);
  rolandChecksum(midiOut, 5, 11);
  for (int i = 0; i < requestLength; ++i) mpuWriteByte(midiOut[i]);
  int count = mpuReceiveSysEx(midiOut, midiBufferSize);
  if (mpuFault == mpuNoInterface) {
    showLinkMessage("No MIDI interface");
  } else if (mpuFault == mpuNoReply) {
    showLinkMessage("No reply from the D-10");
  } else if (count < voiceImageSize || !isVoiceReply(midiOut + count - voiceImageSize)) {
    showLinkMessage("Bad reply from the D-10");
  } else {
    copyBytes(workingVoice, midiOut + count - voiceImageSize, voiceImageSize);
  }
}
