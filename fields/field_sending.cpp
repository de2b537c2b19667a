#include "fields/field_sending.h"

#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"

LinkResult sendPartialParameter(int value, PartialField field) {
  return sendParameter(value, partialParameterAddress(currentPartial, fieldOffset[field]));
}

LinkResult sendCommonParameter(CommonField field) {
  int offset = commonFieldOffset[field];
  int count = commonFieldKind[field] == nameKind ? nameLength : 1;
  LinkResult result = linkDone;
  for (int address = offset; address < offset + count && result == linkDone; ++address)
    result = sendParameter(commonByte(workingVoice, address), address);
  return result;
}
