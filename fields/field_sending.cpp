/*
 * Sends tone bytes one parameter at a time, a partial's from the caller's value, a common field's
 * from the working voice.
 */
#include "fields/field_sending.h"

#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

LinkResult sendPartialParameter(int value, int partial, PartialField field) {
  return sendParameter(value, partialParameterAddress(partial, fieldOffset[field]));
}

LinkResult sendCommonParameter(CommonField field) {
  int offset = commonFieldParameter(field).offset, count = commonFieldParameter(field).size;
  LinkResult result = linkDone;
  // The same number indexes the voice's common bytes and addresses the instrument, so no
  // conversion is needed here.
  for (int address = offset; address < offset + count && result == linkDone; ++address)
    result = sendParameter(commonByte(voiceSession.workingVoice, address), address);
  return result;
}
