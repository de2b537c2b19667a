#include "voice/instrument_exchange.h"

#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/roland_messages.h"
#include "voice/roland_sending.h"
#include "voice/voice_image.h"

uint8_t midiOut[midiBufferSize];

namespace {

// The answer of our unit's D-10 that fills a whole image: a data set from
// its device ID to the edited part's area, 256 bytes, 7-bit data, F7 at the
// end, and a checksum that adds up. Another unit's, or a D-110's at another
// device ID, is not taken.
bool isVoiceReply(const uint8_t* m) {
  if (m[0] != sysExStart || m[rolandIdAt] != rolandId || m[rolandDeviceAt] != unitDeviceId ||
      m[rolandModelAt] != d10ModelId || m[rolandCommandAt] != dt1Command || m[voiceImageSize - 1] != sysExEnd ||
      rolandNumber(m + rolandAddressAt) != editedToneAddress())
    return false;
  unsigned sum = 0;
  for (int i = 1; i < checksumOffset + 1; ++i) {
    if (m[i] & 0x80) return false;
    if (i >= rolandAddressAt) sum += m[i];
  }
  return sum % 128 == 0;
}

}  // namespace

bool requestVoice() {
  sendRolandRequest(editedToneAddress(), toneDataSize);  // the edited part's whole parameter area
  int count = mpuReceiveSysEx(midiOut, midiBufferSize);
  if (mpuFault == mpuNoInterface) {
    showLinkMessage("No MIDI interface");
  } else if (mpuFault == mpuNoReply) {
    showLinkMessage("No reply from the D-10");
  } else if (count < voiceImageSize || !isVoiceReply(midiOut + count - voiceImageSize)) {
    showLinkMessage("Bad reply from the D-10");
  } else {
    copyBytes(workingVoice, midiOut + count - voiceImageSize, voiceImageSize);
    keepVoice(workingVoice, "the D-10");
    return true;
  }
  return false;
}
