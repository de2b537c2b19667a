#include "voice/instrument_unit.h"

#include "voice/instrument_model.h"
#include "voice/roland_messages.h"
#include "voice/tone_memory.h"

uint8_t unitDeviceId = d10DeviceId;
int editedPart = 1;
int noteChannel = 1;

bool setUnitNumber(int unit) {
  if (unit < firstUnitNumber || unit > lastUnitNumber) return false;
  unitDeviceId = static_cast<uint8_t>(d10DeviceId + unit - firstUnitNumber);
  return true;
}

bool setEditedPart(int part) {
  if (part < 1 || part > toneTemporaryParts) return false;
  editedPart = part;
  return true;
}

bool setNoteChannel(int channel) {
  if (channel < 1 || channel > midiChannelCount) return false;
  noteChannel = channel;
  return true;
}

void resetInstrumentUnit() {
  unitDeviceId = d10DeviceId;
  editedPart = 1;
  noteChannel = 1;
}

int editedToneAddress() { return recordAddress(modelArea(toneTemporaryArea), editedPart - 1); }
