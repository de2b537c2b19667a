/*
 * Tells whether a change to an area gives the edited part another tone, and keeps the session's
 * copies in step with the instrument. The comparison comes before instrumentHolds, which
 * overwrites the working bytes that serve as the "before".
 */
#include "operations/played_areas.h"

#include <cstring>

#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/record_maps.h"
#include "voice/voice_session.h"

namespace {

enum { toneNameBytes = 2 };  // group and number

// Where the area names the edited part's tone, or -1 where it does not.
int editedToneOffset(EditedArea area) {
  if (area == editedPatch) return voiceSession.editedPart == 1 ? patchUpperToneOffset : voiceSession.editedPart == 2 ? patchLowerToneOffset : -1;
  // Parts count from 1, so part 3's timbre starts two strides into the area.
  if (area == editedTimbres) return (voiceSession.editedPart - 1) * modelArea(timbreTemporaryArea).recordStride + timbreToneOffset;
  return -1;
}

}  // namespace

bool changesEditedTone(EditedArea area, const uint8_t* before, const uint8_t* after) {
  int offset = editedToneOffset(area);
  return offset >= 0 && std::memcmp(before + offset, after + offset, toneNameBytes) != 0;
}

bool mayReplaceEditedTone(EditedArea area, const uint8_t* before, const uint8_t* after, bool (*ask)(const char*)) {
  // ask is called only when both hold: another tone is named and the present one has unsaved
  // changes.
  if (!changesEditedTone(area, before, after) || !hasUnsavedChanges(voiceSession.workingVoice)) return true;
  return ask(replaceToneQuestion);
}

void instrumentHolds(EditedArea area, int offset, const uint8_t* bytes, int count, const char* keptFrom) {
  std::memcpy(voiceSession.areaWorking[area] + offset, bytes, static_cast<std::size_t>(count));
  // A single part's timbre is less than the area, so it does not mark the area as fetched.
  bool whole = offset == 0 && count == editedAreaSize(area);
  if (whole) voiceSession.areaFetched[area] = true;
  if (!keptFrom) return;
  std::memcpy(voiceSession.areaKept[area] + offset, bytes, static_cast<std::size_t>(count));
  if (whole) voiceSession.areaKeptOrigin[area] = keptFrom;
}
