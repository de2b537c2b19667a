#include "voice/get_voice.h"

#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/roland_link.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

LinkResult getVoice() {
  // The edited part's whole parameter area. A lost port has been said; the
  // reply is still waited for, since the port may be back by then.
  LinkResult sent = sendRolandRequest(editedToneAddress(), toneDataSize);
  if (sent != linkDone && sent != linkPortLost) return sent;
  MidiIn midiIn;
  RolandMessage reply{};
  RolandRefusal refusal = refusedFraming;
  if (LinkResult result = receiveRolandMessage(midiIn, &reply, &refusal); result != linkDone) return result;
  // Our unit's answer for the edited part, whole: another unit's, or a
  // D-110's at another device ID, is not taken.
  if (refusal != rolandAccepted || reply.device != voiceSession.unitDeviceId || reply.command != dt1Command ||
      reply.address != editedToneAddress() || reply.dataLength != toneDataSize)
    return linkBadReply;
  copyBytes(voiceSession.workingVoice, reply.data - rolandHeaderLength, voiceImageSize);
  keepVoice(voiceSession.workingVoice, theInstrument());
  return linkDone;
}
