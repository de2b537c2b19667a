#include "fields/value_entry.h"
#include "editor/editor_state.h"
#include "voice/voice_image.h"
void stepValueUp(PartialField field, int* value) {
  uint8_t& byte = partialByte(workingVoice, currentPartial, fieldOffset[field]);
  byte = byte + 1 > kindMaximum[fieldKind[field]] ? 0 : byte + 1;
  *value = byte;
}
void stepValueDown(PartialField field, int* value) {
  uint8_t& byte = partialByte(workingVoice, currentPartial, fieldOffset[field]);
  byte = byte == 0 ? kindMaximum[fieldKind[field]] : byte - 1;
  *value = byte;
}
int readTypedLine(char*) { return -1; }
int applyPartialText(const char*, PartialField, int*) { return 0; }
int applyCommonText(const char*, CommonField, int*) { return 0; }
