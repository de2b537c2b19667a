#include "voice/note_playing.h"

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/midi_bytes.h"
#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/roland_link.h"
#include "voice/voice_session.h"

namespace {

enum { testKey = middleKey, velocity = 0x40, lowestRunKey = 0x24, highestRunKey = 0x60 };
constexpr unsigned runNoteMs = 125;

// Note On on the chosen channel; velocity 0 ends the note.
LinkResult sendNote(int key, int noteVelocity, int channel = voiceSession.noteChannel, SendNotice notice = sayingALostPort) {
  const uint8_t note[3] = {static_cast<uint8_t>(noteOnStatus | ((channel - 1) & 0x0F)), static_cast<uint8_t>(key),
                           static_cast<uint8_t>(noteVelocity)};
  return sendToInstrument(note, 3, notice);
}

// The first fault of two sends, both made.
LinkResult firstFault(LinkResult first, LinkResult second) { return first != linkDone ? first : second; }

}  // namespace

LinkResult toggleTestNote() {
  voiceSession.testNoteSounding = !voiceSession.testNoteSounding;
  return sendNote(testKey, voiceSession.testNoteSounding ? velocity : 0);
}

LinkResult playNote(int key) {
  voiceSession.runKeySounding = key;
  LinkResult on = sendNote(key, velocity);
  delayMs(runNoteMs);
  LinkResult off = sendNote(key, 0);
  voiceSession.runKeySounding = noRunKey;
  return firstFault(on, off);
}

LinkResult playNoteOnChannel(int key, int channel) {
  LinkResult on = sendNote(key, velocity, channel);
  delayMs(runNoteMs);
  return firstFault(on, sendNote(key, 0, channel));
}

void silenceNotes() {
  if (voiceSession.testNoteSounding) sendNote(testKey, 0, voiceSession.noteChannel, quietly);
  if (voiceSession.runKeySounding != noRunKey) sendNote(voiceSession.runKeySounding, 0, voiceSession.noteChannel, quietly);
  voiceSession.testNoteSounding = false;
  voiceSession.runKeySounding = noRunKey;
}

LinkResult playNoteRun(bool rising) {
  LinkResult result = linkDone;
  for (int n = 0; n <= highestRunKey - lowestRunKey && result == linkDone; ++n) {
    if (keyWaiting()) break;
    result = playNote(rising ? lowestRunKey + n : highestRunKey - n);
  }
  // The key that stopped the run, both bytes of an extended one, does nothing
  // else; a plain key is one byte, and a key typed after it still acts.
  if (keyWaiting() && readKeyCode() == extendedPrefix && keyWaiting()) readKeyCode();
  return result;
}
