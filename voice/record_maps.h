#pragma once
// The byte maps of the patch, timbre, rhythm setup and system records as the
// instrument lays them out (the tone's offsets are voice/voice_map.h, its
// parameters voice/tone_parameters.h): where each parameter stands, and its
// name, prompt and how its bytes hold the value. Offsets count from the
// record's start; this is the one place that names them.
#include <cstdint>

#include "voice/memory_areas.h"
#include "voice/value_kinds.h"

// A patch, 38 bytes; a tone's own settings stand in pairs, the lower tone's first.
constexpr int
  patchKeyModeOffset = 0,             // Whole, Dual, Split
  patchSplitPointOffset = 1,          // the key the split lies at, 0 = C2
  patchLowerToneOffset = 2,           // two bytes: group (a, b, i, r) and number 0..63
  patchUpperToneOffset = 4,
  patchLowerKeyShiftOffset = 6,       // biased by 24
  patchUpperKeyShiftOffset = 7,
  patchLowerFineTuneOffset = 8,       // biased by 50
  patchUpperFineTuneOffset = 9,
  patchLowerBenderRangeOffset = 10,
  patchUpperBenderRangeOffset = 11,
  patchLowerAssignModeOffset = 12,
  patchUpperAssignModeOffset = 13,
  patchLowerReverbOffset = 14,        // 0 off, 1 on
  patchUpperReverbOffset = 15,
  patchReverbModeOffset = 16,         // Room 1 ... Tap Delay 3, Off
  patchReverbTimeOffset = 17,
  patchReverbLevelOffset = 18,
  patchBalanceOffset = 19,            // lower : upper, 50 even
  patchLevelOffset = 20,
  patchNameOffset = 21,
  patchNameLength = 16;               // characters, padded with blanks

// A timbre, 8 bytes (the last one spare); a part's timbre in the temporary
// area starts the same way.
constexpr int
  timbreToneOffset = 0,               // two bytes: group and number
  timbreKeyShiftOffset = 2,
  timbreFineTuneOffset = 3,
  timbreBenderRangeOffset = 4,
  timbreAssignModeOffset = 5,
  timbreReverbOffset = 6;

// A key of the rhythm setup, 4 bytes.
constexpr int
  rhythmToneOffset = 0,               // 0..63 i11..i88, 64 + n r(n + 1), 127 off
  rhythmLevelOffset = 1,
  rhythmPanOffset = 2,                // 0..14, 7 the centre
  rhythmReverbOffset = 3;

// The system, 50 bytes: after the master tune and reverb, a byte a part in
// groups of nine, parts 1 ... 8 and R (the pans: eight, no part R).
constexpr int
  systemMasterTuneOffset = 0,
  systemReverbModeOffset = 1,
  systemReverbTimeOffset = 2,
  systemReverbLevelOffset = 3,
  systemReserveOffset = 4,            // partials kept for each part
  systemChannelOffset = 13,           // 0..15 channels 1..16, 16 off
  systemLevelOffset = 33,
  systemPanOffset = 42,
  systemParts = 9,
  systemPannedParts = 8;

struct RecordParameter {
  const char* name;    // as lists of differences name it
  const char* prompt;  // as the prompt line asks for it, with the range typed entry takes
  int offset, size;
  ValueKind kind;
  int parts;  // 0 for one value; else a value a part from offset on, each named "<name> Part 1" ... "Part R"
  int bit = -1;  // the bit of the byte at offset that holds the value (0 or 1); -1 the whole byte
  int partStride = 0;  // from one part's value to the next; 0: the value's size (one after another)
};
// Where part's value of the parameter starts in its record.
constexpr int partOffset(const RecordParameter& parameter, int part) {
  return parameter.offset + part * (parameter.partStride ? parameter.partStride : parameter.size);
}

struct RecordMap {
  const RecordParameter* parameters;
  int count;
};
// Each model's maps, by MemoryAreaId: the parameters of the records of patch,
// timbre and rhythm setup memory and of the system, and of the temporary
// areas that hold the same records (a part's timbre temporary record starts
// with a timbre); none for the other areas. The instrument model's row
// (voice/instrument_model.h) names its model's.
struct RecordMaps {
  RecordMap of[memoryAreaCount];
};
extern const RecordMaps d10RecordMaps, d5RecordMaps, d110RecordMaps, mt32RecordMaps, cm32lRecordMaps;
// The current model's map of the area's records.
RecordMap recordMapOf(MemoryAreaId area);
// The parameter whose value (or a part's value) starts at the record's
// offset, or nullptr where none does.
const RecordParameter* recordParameterAt(MemoryAreaId area, int offset);
// The same in a model's maps (d10RecordMaps, ...).
const RecordParameter* recordParameterIn(const RecordMaps& maps, MemoryAreaId area, int offset);

// A parameter's stored value in its record (a bit's 0 or 1, a tone
// reference's group x 64 + number), and storing one; storing a bit changes
// no other bit of its byte.
int parameterValue(const uint8_t* record, const RecordParameter& parameter);
void setParameterValue(uint8_t* record, const RecordParameter& parameter, int value);
