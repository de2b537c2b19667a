#pragma once
// The instrument the editor speaks to, as one row of data per model: what
// its messages carry as the model, the name every text calls it by, its
// memory areas, how a record is stored, how its slots are named and the
// limits it keeps. The editor runs on the current model, chosen once at
// start; code asks the row rather than naming the instrument itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "voice/memory_areas.h"
#include "voice/model_areas.h"
#include "voice/record_maps.h"

// How a record goes into the instrument's memory.
enum RecordStoring {
  dataSetIntoMemory,  // a data set to the memory area's address; no write request follows
};

// What a model calls a kind of record, one and several: an MT-32's 246-byte
// sound is a "timbre", a D-series' a "tone".
struct RecordWords {
  const char* one;
  const char* several;
  const char* title;  // before a record's name: "Tone i11", "Timbre i01"
};

struct InstrumentModel {
  uint8_t modelId;                   // byte 3 of every exclusive message to or from it
  const char* shownName;             // "D-10"
  const MemoryArea* areas;           // in address order, indexed by MemoryAreaId
  int areaCount;
  RecordStoring storing;
  const SlotGroup* toneGroups;       // a timbre's or a patch's tone by its group byte: "a11" ... "r64"
  int toneGroupCount;
  int dataSetGapMs;                  // the least time from one data set to the next: its exclusive buffer is small
  int partialReserveSum;             // the partials the parts' reserves may share out in all
  const RecordMaps* recordMaps = &d10RecordMaps;  // the parameters of its records, by area
  RecordWords toneWords = {"tone", "tones", "Tone"};          // the 246-byte sound
  RecordWords timbreWords = {"timbre", "timbres", "Timbre"};  // the 8-byte record that plays one
  int rhythmToneOff = 127;           // the rhythm key's tone byte that sounds none; the last it takes
  const char* article = "a";         // said before its name: "a D-10", "an MT-32"
};

// The D-10's tone groups: presets a and b, the tone memory's i, the rhythm tones r.
inline constexpr SlotGroup d10ToneGroups[] = {
    {'a', bankAndNumber}, {'b', bankAndNumber}, {'i', bankAndNumber}, {'r', countedFromOne}};

// The others' letters are counted from one: "i01" ... "i64", "r01" ... (the
// MT-32's rhythm timbres r01 ... r30, the CM-32L's r01 ... r63).
inline constexpr SlotGroup countedToneGroups[] = {
    {'a', countedFromOne}, {'b', countedFromOne}, {'i', countedFromOne}, {'r', countedFromOne}};

// Every model the editor knows, one row each; the first is the one it runs on
// unless told another. All store a record by a data set into its memory: the
// MT-32's write request is documented but reported to do nothing, and the
// D-series take a data set into memory without one.
inline constexpr InstrumentModel instrumentModels[] = {
    {0x16, "D-10", memoryAreas, memoryAreaCount, dataSetIntoMemory, d10ToneGroups, 4, 20, 32},
    {0x16, "D-20", memoryAreas, memoryAreaCount, dataSetIntoMemory, d10ToneGroups, 4, 20, 32},
    {0x16, "D-5", d5MemoryAreas, memoryAreaCount, dataSetIntoMemory, d10ToneGroups, 4, 20, 32, &d5RecordMaps},
    {0x16, "D-110", d110MemoryAreas, memoryAreaCount, dataSetIntoMemory, countedToneGroups, 4, 20, 32, &d110RecordMaps},
    {0x16, "MT-32", mt32MemoryAreas, memoryAreaCount, dataSetIntoMemory, countedToneGroups, 4, 40, 32, &mt32RecordMaps,
     {"timbre", "timbres", "Timbre"}, {"patch", "patches", "Patch"}, 94, "an"},
    {0x16, "CM-32L", cm32lMemoryAreas, memoryAreaCount, dataSetIntoMemory, countedToneGroups, 4, 40, 32,
     &cm32lRecordMaps, {"timbre", "timbres", "Timbre"}, {"patch", "patches", "Patch"}},
};
enum { instrumentModelCount = sizeof instrumentModels / sizeof instrumentModels[0] };
inline constexpr const char* defaultModelName = instrumentModels[0].shownName;

// The row of the model named name ("D-10"), or nullptr when none is.
const InstrumentModel* modelNamed(std::string_view name);
// Every model's name, in the rows' order: "D-10, D-20, D-5, D-110, MT-32, CM-32L".
std::string modelNamesText();

// The model the editor runs on; the first row until a host chooses another.
const InstrumentModel& currentModel();
void chooseModel(const InstrumentModel& model);
// Chooses the model named name; false, and the model unchanged, when no row has that name.
bool chooseModelNamed(std::string_view name);

// The instrument as texts name it: "D-10", "the D-10".
inline const char* modelName() { return currentModel().shownName; }
inline std::string theInstrument() { return std::string("the ") + currentModel().shownName; }

// What the current model calls its 246-byte sounds: "tone" and "tones" (an MT-32's "timbre", "timbres").
inline const char* toneWord() { return currentModel().toneWords.one; }
inline const char* tonesWord() { return currentModel().toneWords.several; }
// Words as a title has them: "timbre memory" becomes "Timbre Memory".
std::string titleWords(const char* words);
// The title of the current model's tone memory: "Tone Memory", an MT-32's "Timbre Memory".
std::string toneMemoryTitle();

// An area of the current model's memory, by its MemoryAreaId.
inline const MemoryArea& modelArea(int id) { return currentModel().areas[id]; }

// The most of(model) gives over every model's row: the bound of an array
// that holds an area's records whichever model the editor runs on.
template <typename Of>
constexpr int mostOfAnyModel(Of of) {
  int most = 0;
  for (const InstrumentModel& model : instrumentModels) most = of(model) > most ? of(model) : most;
  return most;
}
constexpr int mostRecordCount(MemoryAreaId id) {
  return mostOfAnyModel([id](const InstrumentModel& model) { return model.areas[id].recordCount; });
}
constexpr int mostRecordStride(MemoryAreaId id) {
  return mostOfAnyModel([id](const InstrumentModel& model) { return model.areas[id].recordStride; });
}
constexpr int mostAreaSize(MemoryAreaId id) {
  return mostOfAnyModel([id](const InstrumentModel& model) { return areaSize(model.areas[id]); });
}

// A kind's row as the current model codes it: the rhythm key's tone stops
// and turns Off where the model's numbering does (127, an MT-32's 94).
inline ValueKindRow modelValueKind(ValueKind kind) {
  ValueKindRow row = valueKinds[kind];
  if (kind == rhythmToneKind) row.maximum = uint8_t(row.offValue = int16_t(currentModel().rhythmToneOff));
  return row;
}
