#include "voice/instrument_exchange.h"

#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/roland_messages.h"
#include "voice/voice_image.h"

uint8_t midiOut[midiBufferSize];

namespace {

// The whole parameter area of the temporary tone; the checksum is added when sent.
const uint8_t getRequest[rolandRequestLength] = {
    sysExStart, rolandId, d10DeviceId, d10ModelId, rq1Command,
    rolandDigit(toneTemporaryAddress, 0), rolandDigit(toneTemporaryAddress, 1), rolandDigit(toneTemporaryAddress, 2),
    rolandDigit(voiceDataSize, 0), rolandDigit(voiceDataSize, 1), rolandDigit(voiceDataSize, 2),
    0, sysExEnd};

// A data set of the D-10 (any device ID) that fills a whole image: 256
// bytes, 7-bit data, F7 at the end, and a checksum that adds up.
bool isVoiceReply(const uint8_t* m) {
  if (m[0] != sysExStart || m[rolandIdAt] != rolandId || m[rolandModelAt] != d10ModelId ||
      m[rolandCommandAt] != dt1Command || m[voiceImageSize - 1] != sysExEnd)
    return false;
  unsigned sum = 0;
  for (int i = 1; i < checksumOffset + 1; ++i) {
    if (m[i] & 0x80) return false;
    if (i >= rolandAddressAt) sum += m[i];
  }
  return sum % 128 == 0;
}

}  // namespace

void requestVoice() {
  mpuEnterUart();
  copyBytes(midiOut, getRequest, rolandRequestLength);
  rolandChecksum(midiOut, rolandAddressAt, rolandRequestLength - 2);
  for (int i = 0; i < rolandRequestLength; ++i) mpuWriteByte(midiOut[i]);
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
