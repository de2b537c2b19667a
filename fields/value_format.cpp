#include "fields/value_format.h"
#include <cstdio>
#include "editor/editor_state.h"
#include "voice/voice_image.h"
void partialValueText(char* buffer, PartialField field) {
  std::snprintf(buffer, valueTextSize, "%3d", partialByte(workingVoice, currentPartial, fieldOffset[field]));
}
