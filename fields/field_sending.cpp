/*
 * Sends field bytes one parameter at a time: a partial field sends the value it is given, a common
 * field what workingVoice holds, the name in ascending addresses.
 */
#include "fields/field_sending.h"

#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"

void sendPartialParameter(int value, PartialField field) {
  sendParameter(value, partialParameterAddress(currentPartial, fieldOffset[field]));
}

void sendCommonParameter(CommonField field) {
  int offset = commonFieldOffset[field];
  int count = commonFieldKind[field] == nameKind ? nameLength : 1;
  for (int address = offset; address < offset + count; ++address) sendParameter(commonByte(workingVoice, address), address);
}
