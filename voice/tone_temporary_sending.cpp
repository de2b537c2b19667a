#include "voice/tone_temporary_sending.h"

#include "voice/instrument_unit.h"
#include "voice/roland_link.h"
#include "voice/tone_memory_exchange.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// A data set to the edited part's tone temporary area.
LinkResult sendDataSet(int address, const uint8_t* data, int count) {
  return sendRolandDataSet(editedToneAddress() + address, data, count);
}

// The voice's parameter bytes as sendVoice puts them on the wire.
void sentForm(const VoiceImage voice, uint8_t* parameters) {
  copyBytes(parameters, voice + commonBlockOffset, toneDataSize);
  sevenBitParameters(parameters);
}

}  // namespace

LinkResult sendParameter(int value, int address) {
  const uint8_t byte = static_cast<uint8_t>(value & 0x7F);
  return sendDataSet(address, &byte, 1);
}

// The whole parameter area at once; the image's own header, checksum and
// end byte are not used, and stay as they are. Data bytes have 7 bits: a
// higher one would be a status byte (voice/voice_data_set.h).
LinkResult sendVoice(const VoiceImage voice) {
  uint8_t parameters[toneDataSize];
  sentForm(voice, parameters);
  return sendDataSet(0, parameters, toneDataSize);
}

LinkResult readBackVoice(const VoiceImage voice) {
  if (voiceSession.oneWay) return linkOneWay;  // nothing to wait for
  uint8_t held[toneDataSize], sent[toneDataSize];
  LinkResult result = readMemory(editedToneAddress(), toneDataSize, held);
  if (result != linkDone) return result;
  sentForm(voice, sent);
  for (int i = 0; i < toneDataSize; ++i)
    if (held[i] != sent[i]) return linkNotStored;
  return linkDone;
}
