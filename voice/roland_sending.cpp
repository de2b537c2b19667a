/*
 * Builds each message in the shared midiOut and writes it out byte by byte, so the next message
 * overwrites it.
 */
#include "voice/roland_sending.h"

#include "voice/instrument_exchange.h"
#include "voice/instrument_unit.h"
#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/roland_messages.h"

namespace {

void sendMessage(int length) {
  mpuEnterUart();
  for (int i = 0; i < length; ++i) mpuWriteByte(midiOut[i]);
  noteLostPort();
}

}  // namespace

void sendRolandRequest(int address, int size) { sendMessage(buildRolandRequest(midiOut, unitDeviceId, address, size)); }

void sendRolandDataSet(int address, int dataLength) {
  // Source and destination are the same bytes here; the builder just masks them in place.
  sendMessage(buildRolandDataSet(midiOut, unitDeviceId, address, midiOut + rolandHeaderLength, dataLength));
}
