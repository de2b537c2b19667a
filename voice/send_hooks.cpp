#include "voice/send_hooks.h"

#include "platform/graphics.h"
#include "voice/instrument_exchange.h"
#include "voice/instrument_unit.h"
#include "voice/link_message.h"
#include "voice/roland_messages.h"
#include "voice/roland_sending.h"
#include "voice/tone_memory_exchange.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"

namespace {

enum { memorizeBoxWidth = 96, memorizeBoxHeight = 24 };
constexpr unsigned memorizeMs = 1000, notVerifiedMs = 1500;
enum { boxMargin = 8 };

const char* verifyProblem = nullptr;  // what the read-back after Memorize found

// The part's temporary area read back and set against the voice just sent.
void verifySentVoice() {
  static uint8_t held[toneDataSize];
  ToneLinkResult result = readMemory(editedToneAddress(), toneDataSize, held);
  verifyProblem = nullptr;
  if (result == toneLinkNoInterface) {
    verifyProblem = "Not verified: no MIDI interface";
  } else if (result == toneLinkNoReply) {
    verifyProblem = "Not verified: no reply";
  } else if (result != toneLinkOk) {
    verifyProblem = "Not verified: bad reply";
  } else {
    for (int i = 0; i < toneDataSize && !verifyProblem; ++i)
      if (held[i] != (workingVoice[commonBlockOffset + i] & 0x7F)) verifyProblem = "Not verified: the D-10 holds something else";
  }
}

// A data set to the edited part's tone temporary area; the data are already
// in midiOut after the header.
void sendDataSet(int address, int dataLength) { sendRolandDataSet(editedToneAddress() + address, dataLength); }

}  // namespace

void sendParameter(int value, int address) {
  midiOut[rolandHeaderLength] = static_cast<uint8_t>(value & 0x7F);
  sendDataSet(address, 1);
}

// The whole parameter area at once; the image's own header, checksum and
// end byte are not used, and stay as they are. Data bytes have 7 bits: a
// higher one would be a status byte (voice/voice_data_set.h).
void sendVoice() {
  copyBytes(midiOut + rolandHeaderLength, workingVoice + commonBlockOffset, toneDataSize);
  sevenBitParameters(midiOut + rolandHeaderLength);
  sendDataSet(0, toneDataSize);
}

// The box stands its second while the voice is read back; a difference or
// no reply is shown in its place a moment longer.
void memorize() {
  sendVoice();
  showCentredBox("Memorizing", memorizeBoxWidth, memorizeBoxHeight, memorizeMs, verifySentVoice);
  if (verifyProblem) showCentredBox(verifyProblem, grTextWidth(verifyProblem) + 2 * boxMargin, memorizeBoxHeight, notVerifiedMs);
}
