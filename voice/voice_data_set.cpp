/*
 * Makes a voice image sendable as it stands, in place. completeDataSet settles the header first,
 * then the parameter bytes, and sums last, because the checksum covers the address and parameters
 * and must see their final values.
 */
#include "voice/voice_data_set.h"

#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/record_name.h"
#include "voice/roland_messages.h"
#include "voice/tone_memory.h"
#include "voice/voice_session.h"

void editedToneHeader(uint8_t* header) {
  const int at = editedToneAddress();
  const uint8_t standard[rolandHeaderLength] = {sysExStart, rolandId,           voiceSession.unitDeviceId,       currentModel().modelId,
                                                dt1Command, rolandDigit(at, 0), rolandDigit(at, 1), rolandDigit(at, 2)};
  copyBytes(header, standard, rolandHeaderLength);
}

bool isToneDataSetHeader(const uint8_t* header) {
  if (header[0] != sysExStart || header[rolandIdAt] != rolandId || header[rolandDeviceAt] > 0x7F ||
      header[rolandModelAt] != currentModel().modelId || header[rolandCommandAt] != dt1Command)
    return false;
  for (int i = rolandAddressAt; i < rolandHeaderLength; ++i)
    if (header[i] > 0x7F) return false;
  // Only the start of an area passes; the -1 keeps an offset that was never set from counting as
  // one.
  int offset = -1;
  return areaAt(rolandNumber(header + rolandAddressAt), nullptr, &offset) == &modelArea(toneTemporaryArea) && offset == 0;
}

void sevenBitParameters(uint8_t* parameters) {
  for (int i = 0; i < toneDataSize; ++i) {
    if (parameters[i] <= 0x7F) continue;
    // Outside the name FFh becomes 7Fh and 85h becomes 05h; a parameter's own range is not
    // checked, so a structure byte can still exceed 12.
    parameters[i] = i >= nameOffset && i < nameOffset + nameLength ? uint8_t(nameCharacter(parameters[i])) : uint8_t(parameters[i] & 0x7F);
  }
}

void completeDataSet(VoiceImage image) {
  if (!isToneDataSetHeader(image)) editedToneHeader(image);
  sevenBitParameters(image + commonBlockOffset);
  // 254 - 5 = 249 bytes: three of address, 246 of parameters.
  image[checksumOffset] = rolandChecksum(image + rolandAddressAt, int{checksumOffset} - rolandAddressAt);
  image[checksumOffset + 1] = sysExEnd;
}
