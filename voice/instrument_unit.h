#pragma once
// The D-10 the editor talks to, the part of it the editor works on and the
// MIDI channel of its notes, as the command line sets them (--unit, --part,
// --channel) before the editor starts. The
// unit number 17..32 that the instrument shows is its device ID 10h..1Fh in
// every message, both ways; part N's tone temporary area lies at 04 00 00 +
// (N - 1) x 246 in 7-bit address digits (part 1 the upper tone of a
// performance, part 2 the lower one at 04 01 76).
#include <cstdint>

#include "voice/roland_messages.h"

enum { firstUnitNumber = 17, lastUnitNumber = 32, midiChannelCount = 16 };

// The session holds it (voiceSession.unitDeviceId, .editedPart, .noteChannel).
struct InstrumentUnit {
  uint8_t unitDeviceId = d10DeviceId;  // 10h, unit 17, unless set
  int editedPart = 1;                  // 1, unless set
  int noteChannel = 1;                 // 1..16, the channel of the test note and the note runs; 1 unless set
  bool operator==(const InstrumentUnit&) const = default;
};

// False, and nothing changed, for a number out of range.
bool setUnitNumber(int unit);
bool setEditedPart(int part);
bool setNoteChannel(int channel);
// Unit 17, part 1, channel 1: as the program starts before its command line is read.
void resetInstrumentUnit();

// The start of the edited part's tone temporary area, as one number in 7-bit digits.
int editedToneAddress();
