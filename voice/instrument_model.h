#pragma once
// The instrument the editor speaks to, as one row of data per model: what
// its messages carry as the model, the name every text calls it by, its
// memory areas, how a record is stored, how its slots are named and the
// limits it keeps. The editor runs on the current model, chosen once at
// start; code asks the row rather than naming the instrument itself.
#include <cstdint>
#include <string>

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
  const char* toneGroupLetters;      // a timbre's or a patch's tone: group letter, bank 1..8, number 1..8 ("a11" ... "r64")
  int dataSetGapMs;                  // the least time from one data set to the next: its exclusive buffer is small
  int partialReserveSum;             // the partials the parts' reserves may share out in all
};

inline constexpr InstrumentModel d10Model = {
    0x16, "D-10", memoryAreas, memoryAreaCount, dataSetIntoMemory, "abir", 20, 32,
};

// The model the editor runs on; the D-10 until a host chooses another.
const InstrumentModel& currentModel();
void chooseModel(const InstrumentModel& model);

// The instrument as texts name it: "D-10", "the D-10".
inline const char* modelName() { return currentModel().shownName; }
inline std::string theInstrument() { return std::string("the ") + currentModel().shownName; }

// An area of the current model's memory, by its MemoryAreaId.
inline const MemoryArea& modelArea(int id) { return currentModel().areas[id]; }
