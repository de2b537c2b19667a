#include "voice/send_hooks.h"

#include "voice/instrument_exchange.h"
#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/voice_image.h"

namespace {

enum { dataSetHeaderLength = 8, memorizeBoxWidth = 96, memorizeBoxHeight = 24 };
constexpr unsigned memorizeMs = 1000;

// A data set (DT1) to the tone temporary area of part 1, 04 00 00 + address
// in 7-bit digits; the data are already at midiOut[8..]. Its checksum covers
// address and data.
void sendDataSet(int address, int dataLength) {
  const uint8_t header[dataSetHeaderLength] = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04,
                                               static_cast<uint8_t>(address >> 7), static_cast<uint8_t>(address & 0x7F)};
  copyBytes(midiOut, header, dataSetHeaderLength);
  int end = dataSetHeaderLength + dataLength;
  rolandChecksum(midiOut, 5, end);
  midiOut[end + 1] = 0xF7;
  mpuEnterUart();
  for (int i = 0; i <= end + 1; ++i) mpuWriteByte(midiOut[i]);
}

}  // namespace

void sendParameter(int value, int address) {
  midiOut[dataSetHeaderLength] = static_cast<uint8_t>(value & 0x7F);
  sendDataSet(address, 1);
}

// The whole parameter area at once; the image's own header, checksum and
// end byte are not used, and stay as they are. Data bytes have 7 bits: a
// higher one (a short voice file leaves FF) would be a status byte.
void sendVoice() {
  copyBytes(midiOut + dataSetHeaderLength, workingVoice + commonBlockOffset, voiceDataSize);
  for (int i = 0; i < voiceDataSize; ++i) midiOut[dataSetHeaderLength + i] &= 0x7F;
  sendDataSet(0, voiceDataSize);
}

void memorize() {
  sendVoice();
  showCentredBox("Memorizing", memorizeBoxWidth, memorizeBoxHeight, memorizeMs);
}
