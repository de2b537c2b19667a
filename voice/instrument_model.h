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

// How a record goes into the instrument's memory.
enum RecordStoring {
  dataSetIntoMemory,  // a data set to the memory area's address; no write request follows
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
};

// The D-10's tone groups: presets a and b, the tone memory's i, the rhythm tones r.
inline constexpr SlotGroup d10ToneGroups[] = {
    {'a', bankAndNumber}, {'b', bankAndNumber}, {'i', bankAndNumber}, {'r', countedFromOne}};

// Every model the editor knows, one row each; the first is the one it runs on unless told another.
inline constexpr InstrumentModel instrumentModels[] = {
    {0x16, "D-10", memoryAreas, memoryAreaCount, dataSetIntoMemory, d10ToneGroups, 4, 20, 32},
};
inline constexpr const char* defaultModelName = instrumentModels[0].shownName;

// The row of the model named name ("D-10"), or nullptr when none is.
const InstrumentModel* modelNamed(std::string_view name);

// The model the editor runs on; the first row until a host chooses another.
const InstrumentModel& currentModel();
void chooseModel(const InstrumentModel& model);
// Chooses the model named name; false, and the model unchanged, when no row has that name.
bool chooseModelNamed(std::string_view name);

// The instrument as texts name it: "D-10", "the D-10".
inline const char* modelName() { return currentModel().shownName; }
inline std::string theInstrument() { return std::string("the ") + currentModel().shownName; }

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
