/*
 * Checks numbers against their ranges before they enter voiceSession, and works out the edited
 * part's address from there.
 */
#include "voice/instrument_unit.h"

#include "voice/instrument_model.h"
#include "voice/roland_messages.h"
#include "voice/tone_memory.h"
#include "voice/voice_session.h"

bool setUnitNumber(int unit) {
  if (unit < firstUnitNumber || unit > lastUnitNumber) return false;
  // Unit 17 gives d10DeviceId itself, unit 32 gives 15 more.
  voiceSession.unitDeviceId = static_cast<uint8_t>(d10DeviceId + unit - firstUnitNumber);
  return true;
}

bool setEditedPart(int part) {
  if (part < 1 || part > toneTemporaryParts) return false;
  voiceSession.editedPart = part;
  return true;
}

bool setNoteChannel(int channel) {
  if (channel < 1 || channel > midiChannelCount) return false;
  voiceSession.noteChannel = channel;
  return true;
}

// Assigns the InstrumentUnit part alone; the session's other fields keep their values.
void resetInstrumentUnit() { static_cast<InstrumentUnit&>(voiceSession) = InstrumentUnit{}; }

// Parts count from 1, records from 0.
int editedToneAddress() { return recordAddress(modelArea(toneTemporaryArea), voiceSession.editedPart - 1); }
