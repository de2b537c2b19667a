#include "voice/get_voice.h"

#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/roland_link.h"
#include "voice/voice_image.h"

LinkResult getVoice() {
  // the edited part's whole parameter area
  if (LinkResult sent = sendRolandRequest(editedToneAddress(), toneDataSize); sent != linkDone) return sent;
  RolandMessage reply{};
  RolandRefusal refusal = refusedFraming;
  if (LinkResult result = receiveRolandMessage(&reply, &refusal); result != linkDone) return result;
  // Our unit's answer for the edited part, whole: another unit's, or a
  // D-110's at another device ID, is not taken.
  if (refusal != rolandAccepted || reply.device != unitDeviceId || reply.command != dt1Command ||
      reply.address != editedToneAddress() || reply.dataLength != toneDataSize)
    return linkBadReply;
  copyBytes(workingVoice, reply.data - rolandHeaderLength, voiceImageSize);
  keepVoice(workingVoice, "the D-10");
  return linkDone;
}
