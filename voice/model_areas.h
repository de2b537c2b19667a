#pragma once
// The memory areas of the D-10's family besides the D-10's own
// (voice/memory_areas.h), each model's in the same rows and order, indexed by
// MemoryAreaId: an area the model has not has no records, so the code that
// uses it finds nothing there. The names are the model's own words: what a
// D-series calls a tone and a timbre, an MT-32 calls a timbre and a patch.
#include "voice/memory_areas.h"

// The D-5: the D-10's areas without the rhythm composer's, and its patch
// effects (chord play, harmony, chase, arpeggio), a record of six bytes for
// each patch.
inline constexpr MemoryArea d5MemoryAreas[memoryAreaCount] = {
    memoryAreas[timbreTemporaryArea],
    memoryAreas[rhythmSetupTemporaryArea],
    memoryAreas[patchTemporaryArea],
    memoryAreas[toneTemporaryArea],
    memoryAreas[timbreMemoryArea],
    memoryAreas[patchMemoryArea],
    memoryAreas[toneMemoryArea],
    memoryAreas[rhythmSetupMemoryArea],
    {"rhythm patterns", sevenBitAddress(0x0A, 0x00, 0x00), 16384, 0, 16384, unlabelled, nullptr, nullptr, 0},
    {"rhythm track", sevenBitAddress(0x0B, 0x00, 0x00), 2432, 0, 2432, unlabelled, nullptr, nullptr, 0},
    {"rhythm header", sevenBitAddress(0x0C, 0x00, 0x00), 502, 0, 502, unlabelled, nullptr, nullptr, 0},
    {"patch effect memory", sevenBitAddress(0x0D, 0x00, 0x00), 6, 128, 6, bankLabels, "AB", nullptr, 0},
    memoryAreas[systemArea],
};

// The D-110: a patch of its own (a multi of eight parts) at 06 00 00, no
// 38-byte patch, its rhythm setup only in the temporary area, tones numbered
// i01 ... i64, and after the 23 system bytes the current patch's name.
inline constexpr MemoryArea d110MemoryAreas[memoryAreaCount] = {
    memoryAreas[timbreTemporaryArea],
    memoryAreas[rhythmSetupTemporaryArea],
    {"patch temporary", sevenBitAddress(0x03, 0x04, 0x00), 38, 0, 38, unlabelled, nullptr, nullptr, 0},
    memoryAreas[toneTemporaryArea],
    memoryAreas[timbreMemoryArea],
    {"patch memory", sevenBitAddress(0x06, 0x00, 0x00), 128, 64, 128, numberLabels, nullptr, nullptr, 0},
    {"tone memory", sevenBitAddress(0x08, 0x00, 0x00), toneDataSize, 64, 256, bankLabels, "i", toneByteMap, toneByteMapSize,
     countedFromOne},
    {"rhythm setup memory", sevenBitAddress(0x09, 0x00, 0x00), 4, 0, 4, keyLabels, nullptr, nullptr, 0},
    d5MemoryAreas[rhythmPatternArea],
    d5MemoryAreas[rhythmTrackArea],
    d5MemoryAreas[rhythmHeaderArea],
    memoryAreas[patchEffectMemoryArea],
    {"system", sevenBitAddress(0x10, 0x00, 0x00), 33, 1, 33, unlabelled, nullptr, nullptr, 0},
};

// The MT-32: its patches are the D-series' timbres (8 bytes, 05 00 00, 1 ...
// 128) and its timbres their tones (08 00 00, i01 ... i64); parts 1-8 in the
// temporary area, 64 rhythm keys, a 23-byte system, and nothing the D-10
// has beyond them. keys is the CM-32L's 85 beside the MT-32's 64, parts its
// rhythm part beside the eight.
constexpr MemoryArea mt32AreaRow(MemoryAreaId id, int keys, int parts) {
  switch (id) {
    case timbreTemporaryArea:
      return {"patch temporary", sevenBitAddress(0x03, 0x00, 0x00), 16, parts, 16, partLabels, nullptr, nullptr, 0};
    case rhythmSetupTemporaryArea:
      return {"rhythm setup temporary", sevenBitAddress(0x03, 0x01, 0x10), 4, keys, 4, keyLabels, nullptr, nullptr, 0};
    case toneTemporaryArea:
      return {"timbre temporary", sevenBitAddress(0x04, 0x00, 0x00), toneDataSize, 8, toneDataSize, partLabels, nullptr,
              toneByteMap, toneByteMapSize};
    case timbreMemoryArea:
      return {"patch memory", sevenBitAddress(0x05, 0x00, 0x00), 8, 128, 8, numberLabels, nullptr, nullptr, 0};
    case toneMemoryArea:
      return {"timbre memory", sevenBitAddress(0x08, 0x00, 0x00), toneDataSize, 64, 256, bankLabels, "i", toneByteMap,
              toneByteMapSize, countedFromOne};
    case systemArea:
      return {"system", sevenBitAddress(0x10, 0x00, 0x00), 23, 1, 23, unlabelled, nullptr, nullptr, 0};
    default: {
      MemoryArea absent = id == patchEffectMemoryArea ? memoryAreas[id] : d5MemoryAreas[id];
      absent.recordCount = 0;
      return absent;
    }
  }
}
// A model's areas as one value, so a table can be built at compile time.
struct ModelAreaRows {
  MemoryArea of[memoryAreaCount];
};
constexpr ModelAreaRows mt32AreaRows(int keys, int parts) {
  ModelAreaRows areas{};
  for (int id = 0; id < memoryAreaCount; ++id) areas.of[id] = mt32AreaRow(MemoryAreaId(id), keys, parts);
  return areas;
}
// Plain inline tables rather than a variable template: GCC puts a template's
// instances in the comdat group of the first table that points at them, and
// the sanitizer build's linker then discards them under that table.
inline constexpr ModelAreaRows mt32AreaTable = mt32AreaRows(64, 8);
inline constexpr ModelAreaRows cm32lAreaTable = mt32AreaRows(85, 9);
inline constexpr const MemoryArea* mt32MemoryAreas = mt32AreaTable.of;
inline constexpr const MemoryArea* cm32lMemoryAreas = cm32lAreaTable.of;
