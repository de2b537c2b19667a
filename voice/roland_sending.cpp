#include "voice/roland_sending.h"

#include "voice/instrument_exchange.h"
#include "voice/instrument_unit.h"
#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/roland_messages.h"
#include "voice/voice_image.h"

namespace {

void putAddress(uint8_t* at, int number) {
  for (int digit = 0; digit < 3; ++digit) at[digit] = rolandDigit(number, digit);
}

// The message's first five bytes, its address, checksum (over address and
// data) and F7, with its end at midiOut[checksumAt + 1]; then out.
void sendMessage(uint8_t command, int address, int checksumAt) {
  const uint8_t header[rolandAddressAt] = {sysExStart, rolandId, unitDeviceId, d10ModelId, command};
  copyBytes(midiOut, header, rolandAddressAt);
  putAddress(midiOut + rolandAddressAt, address);
  rolandChecksum(midiOut, rolandAddressAt, checksumAt);
  midiOut[checksumAt + 1] = sysExEnd;
  mpuEnterUart();
  for (int i = 0; i <= checksumAt + 1; ++i) mpuWriteByte(midiOut[i]);
  noteLostPort();
}

}  // namespace

void sendRolandRequest(int address, int size) {
  putAddress(midiOut + rolandHeaderLength, size);
  sendMessage(rq1Command, address, rolandRequestLength - 2);
}

void sendRolandDataSet(int address, int dataLength) { sendMessage(dt1Command, address, rolandHeaderLength + dataLength); }
