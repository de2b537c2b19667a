#pragma once
// The areas of the instrument the patch, rhythm setup and parts pages edit,
// besides the tone: each held as it stands in the instrument (working) and as
// it was last fetched or loaded (kept: what "unsaved changes", Compare and the
// list of differences set the working bytes against). They start all zero,
// like the working voice, until they are fetched.
#include <cstdint>
#include <string>

#include "voice/instrument_model.h"
#include "voice/link_result.h"
#include "voice/memory_areas.h"

enum EditedArea : uint8_t {
  editedPatch,        // patch temporary, 38 bytes
  editedRhythmSetup,  // rhythm setup temporary, 85 keys of 4 bytes
  editedTimbres,      // timbre temporary, parts 1-8 and R of 16 bytes
  editedSystem,       // the system, 50 bytes
  editedAreaCount
};

inline constexpr MemoryAreaId editedAreaId[editedAreaCount] = {patchTemporaryArea, rhythmSetupTemporaryArea,
                                                                timbreTemporaryArea, systemArea};

// The most bytes an edited area of any model holds (the D-10's rhythm setup,
// 85 x 4), and with it the most one record store gives or reads back.
constexpr int largestEditedArea() {
  int most = 0;
  for (MemoryAreaId id : editedAreaId) most = mostAreaSize(id) > most ? mostAreaSize(id) : most;
  return most;
}
enum { editedAreaLargest = largestEditedArea() };
// The working and kept bytes, whether they were fetched and where the kept
// ones came from ("the D-10", a file's name, or noKeptArea before any) are
// the session's (voice/voice_session.h: areaWorking, areaKept, areaFetched,
// areaKeptOrigin).
constexpr const char noKeptArea[] = "the all-zero record";

inline const MemoryArea& editedMemoryArea(EditedArea area) { return modelArea(editedAreaId[area]); }
inline int editedAreaStart(EditedArea area) { return editedMemoryArea(area).start; }
inline int editedAreaSize(EditedArea area) { return editedMemoryArea(area).recordSize * editedMemoryArea(area).recordCount; }

// count working bytes from offset to the instrument, as data sets of at most
// 256 bytes; what kept them from going out, if anything.
LinkResult sendAreaBytes(EditedArea area, int offset, int count);
// One request for the whole area; the working and kept bytes take the reply.
// Anything but linkDone leaves the bytes as they were.
LinkResult fetchArea(EditedArea area);
// The working bytes become the kept ones (fetched, loaded, saved or memorized), from origin.
void keepArea(EditedArea area, const std::string& origin);
bool areaHasUnsavedChanges(EditedArea area);
