#include "voice/note_playing.h"

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/midi_bytes.h"
#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/link_result.h"
#include "voice/mpu401.h"
#include "voice/roland_link.h"
#include "voice/voice_session.h"

bool testNoteSounding = false;

namespace {

enum { testKey = middleKey, velocity = 0x40, lowestRunKey = 0x24, highestRunKey = 0x60 };
constexpr unsigned runNoteMs = 125;

// Note On on the chosen channel; velocity 0 ends the note.
void writeNote(int key, int noteVelocity, int channel = noteChannel) {
  midiOut[0] = static_cast<uint8_t>(noteOnStatus | ((channel - 1) & 0x0F));
  midiOut[1] = static_cast<uint8_t>(key);
  midiOut[2] = static_cast<uint8_t>(noteVelocity);
  mpuEnterUart();
  for (int i = 0; i < 3; ++i) mpuWriteByte(midiOut[i]);
}

void sendNote(int key, int noteVelocity, int channel = noteChannel) {
  writeNote(key, noteVelocity, channel);
  noteLostPort();
}

}  // namespace

void toggleTestNote() {
  testNoteSounding = !testNoteSounding;
  sendNote(testKey, testNoteSounding ? velocity : 0);
}

void playNote(int key) {
  voiceSession.runKeySounding = key;
  sendNote(key, velocity);
  delayMs(runNoteMs);
  sendNote(key, 0);
  voiceSession.runKeySounding = noRunKey;
}

void playNoteOnChannel(int key, int channel) {
  sendNote(key, velocity, channel);
  delayMs(runNoteMs);
  sendNote(key, 0, channel);
}

void silenceNotes() {
  if (testNoteSounding) writeNote(testKey, 0);
  if (voiceSession.runKeySounding != noRunKey) writeNote(voiceSession.runKeySounding, 0);
  testNoteSounding = false;
  voiceSession.runKeySounding = noRunKey;
}

void playNoteRun(bool rising) {
  for (int n = 0; n <= highestRunKey - lowestRunKey; ++n) {
    if (keyWaiting()) break;
    playNote(rising ? lowestRunKey + n : highestRunKey - n);
  }
  // The key that stopped the run, both bytes of an extended one, does nothing
  // else; a plain key is one byte, and a key typed after it still acts.
  if (keyWaiting() && readKeyCode() == extendedPrefix && keyWaiting()) readKeyCode();
}
