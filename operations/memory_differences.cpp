#include "operations/memory_differences.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "operations/difference_list.h"
#include "voice/voice_image.h"

namespace {

enum FieldShow {
  shownAsNumber,
  shownAsName,         // characters
  shownAsTone,         // two bytes: group and number
  shownAsRhythmTone,   // 0 ... 63 i11 ... i88, 64 + n r(n + 1), 127 off
  shownAsKeyShift,     // 24 = 0
  shownAsFineTune,     // 50 = 0
  shownAsSwitch,       // Off, On
  shownAsKeyMode,      // Whole, Dual, Split
  shownAsChannel       // 0 ... 15 = 1 ... 16, 16 off
};

struct RecordField {
  const char* name;
  int offset, size;
  FieldShow show;
};

constexpr RecordField patchFields[] = {
    {"Key Mode", 0, 1, shownAsKeyMode},           {"Split Point", 1, 1, shownAsNumber},
    {"Lower Tone", 2, 2, shownAsTone},            {"Upper Tone", 4, 2, shownAsTone},
    {"Lower Key Shift", 6, 1, shownAsKeyShift},   {"Upper Key Shift", 7, 1, shownAsKeyShift},
    {"Lower Fine Tune", 8, 1, shownAsFineTune},   {"Upper Fine Tune", 9, 1, shownAsFineTune},
    {"Lower Bender Range", 10, 1, shownAsNumber}, {"Upper Bender Range", 11, 1, shownAsNumber},
    {"Lower Assign Mode", 12, 1, shownAsNumber},  {"Upper Assign Mode", 13, 1, shownAsNumber},
    {"Lower Reverb", 14, 1, shownAsSwitch},       {"Upper Reverb", 15, 1, shownAsSwitch},
    {"Reverb Mode", 16, 1, shownAsNumber},        {"Reverb Time", 17, 1, shownAsNumber},
    {"Reverb Level", 18, 1, shownAsNumber},       {"Balance", 19, 1, shownAsNumber},
    {"Patch Level", 20, 1, shownAsNumber},        {"Name", 21, 16, shownAsName},
};
constexpr RecordField timbreFields[] = {
    {"Tone", 0, 2, shownAsTone},         {"Key Shift", 2, 1, shownAsKeyShift}, {"Fine Tune", 3, 1, shownAsFineTune},
    {"Bender Range", 4, 1, shownAsNumber}, {"Assign Mode", 5, 1, shownAsNumber}, {"Reverb", 6, 1, shownAsSwitch},
};
constexpr RecordField rhythmFields[] = {
    {"Tone", 0, 1, shownAsRhythmTone}, {"Level", 1, 1, shownAsNumber}, {"Pan", 2, 1, shownAsNumber}, {"Reverb", 3, 1, shownAsSwitch},
};
// Parts 1 ... 8 and R of the system's groups of nine (the pans: eight).
constexpr RecordField systemFields[] = {
    {"Master Tune", 0, 1, shownAsNumber}, {"Reverb Mode", 1, 1, shownAsNumber},
    {"Reverb Time", 2, 1, shownAsNumber}, {"Reverb Level", 3, 1, shownAsNumber},
    {"Partial Reserve Part 1", 4, 1, shownAsNumber}, {"Partial Reserve Part 2", 5, 1, shownAsNumber},
    {"Partial Reserve Part 3", 6, 1, shownAsNumber}, {"Partial Reserve Part 4", 7, 1, shownAsNumber},
    {"Partial Reserve Part 5", 8, 1, shownAsNumber}, {"Partial Reserve Part 6", 9, 1, shownAsNumber},
    {"Partial Reserve Part 7", 10, 1, shownAsNumber}, {"Partial Reserve Part 8", 11, 1, shownAsNumber},
    {"Partial Reserve Part R", 12, 1, shownAsNumber}, {"MIDI Channel Part 1", 13, 1, shownAsChannel},
    {"MIDI Channel Part 2", 14, 1, shownAsChannel},   {"MIDI Channel Part 3", 15, 1, shownAsChannel},
    {"MIDI Channel Part 4", 16, 1, shownAsChannel},   {"MIDI Channel Part 5", 17, 1, shownAsChannel},
    {"MIDI Channel Part 6", 18, 1, shownAsChannel},   {"MIDI Channel Part 7", 19, 1, shownAsChannel},
    {"MIDI Channel Part 8", 20, 1, shownAsChannel},   {"MIDI Channel Part R", 21, 1, shownAsChannel},
    {"Level Part 1", 33, 1, shownAsNumber}, {"Level Part 2", 34, 1, shownAsNumber}, {"Level Part 3", 35, 1, shownAsNumber},
    {"Level Part 4", 36, 1, shownAsNumber}, {"Level Part 5", 37, 1, shownAsNumber}, {"Level Part 6", 38, 1, shownAsNumber},
    {"Level Part 7", 39, 1, shownAsNumber}, {"Level Part 8", 40, 1, shownAsNumber}, {"Level Part R", 41, 1, shownAsNumber},
    {"Pan Part 1", 42, 1, shownAsNumber}, {"Pan Part 2", 43, 1, shownAsNumber}, {"Pan Part 3", 44, 1, shownAsNumber},
    {"Pan Part 4", 45, 1, shownAsNumber}, {"Pan Part 5", 46, 1, shownAsNumber}, {"Pan Part 6", 47, 1, shownAsNumber},
    {"Pan Part 7", 48, 1, shownAsNumber}, {"Pan Part 8", 49, 1, shownAsNumber},
};

struct FieldTable {
  const RecordField* fields;
  int count;
};
FieldTable fieldsOf(MemoryAreaId area) {
  switch (area) {
    case patchMemoryArea: return {patchFields, int(std::size(patchFields))};
    case timbreMemoryArea: return {timbreFields, int(std::size(timbreFields))};
    case rhythmSetupMemoryArea: return {rhythmFields, int(std::size(rhythmFields))};
    case systemArea: return {systemFields, int(std::size(systemFields))};
    default: return {nullptr, 0};
  }
}

const char* const keyModes[] = {"Whole", "Dual", "Split"};

std::string signedText(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string valueText(const RecordField& field, const uint8_t* record) {
  const uint8_t* at = record + field.offset;
  switch (field.show) {
    case shownAsName: {
      std::string name;
      for (int i = 0; i < field.size; ++i) name += at[i] < ' ' || at[i] > '~' ? '?' : static_cast<char>(at[i]);
      name.erase(name.find_last_not_of(' ') + 1);
      return name;
    }
    case shownAsTone: return toneReference(at[0], at[1]);
    case shownAsRhythmTone:
      if (at[0] == 127) return "Off";
      return at[0] < 64 ? toneReference(2, at[0]) : toneReference(3, at[0] - 64);
    case shownAsKeyShift: return signedText(at[0] - 24);
    case shownAsFineTune: return signedText(at[0] - 50);
    case shownAsSwitch: return at[0] == 0 ? "Off" : at[0] == 1 ? "On" : std::to_string(at[0]);
    case shownAsKeyMode: return at[0] < 3 ? keyModes[at[0]] : std::to_string(at[0]);
    case shownAsChannel: return at[0] < 16 ? std::to_string(at[0] + 1) : at[0] == 16 ? "Off" : std::to_string(at[0]);
    case shownAsNumber: break;
  }
  return std::to_string(at[0]);
}

std::string whereText(int place, int record) {
  const MemoryArea& area = memoryAreas[dumpAreas[place].area];
  char label[recordLabelSize];
  recordLabel(area, record, label);
  return std::string(dumpAreas[place].prefix) + (label[0] ? " " : "") + label;
}

std::string countText(int n, const char* one, const char* several) { return std::to_string(n) + " " + (n == 1 ? one : several); }

void toneImage(const uint8_t* slot, VoiceImage image) {
  std::memset(image, 0, voiceImageSize);
  std::memcpy(image + commonBlockOffset, slot, toneDataSize);
}

// Whether both dumps know every byte of the record's slot.
bool bothKnow(const MemoryDump& a, const MemoryDump& b, int start, int count) {
  for (int i = 0; i < count; ++i)
    if (!a.known[start + i] || !b.known[start + i]) return false;
  return true;
}

void recordDifferences(const MemoryDump& a, const MemoryDump& b, int place, int record, std::vector<MemoryDifference>* out) {
  const MemoryArea& area = memoryAreas[dumpAreas[place].area];
  int start = dumpIndexOf(recordAddress(area, record));
  int slotBytes = area.recordStride;  // with a tone slot's spare bytes
  if (!bothKnow(a, b, start, slotBytes) || std::memcmp(a.bytes + start, b.bytes + start, slotBytes) == 0) return;
  const uint8_t* ra = a.bytes + start;
  const uint8_t* rb = b.bytes + start;
  std::string where = whereText(place, record);
  std::vector<bool> covered(static_cast<std::size_t>(slotBytes));
  if (dumpAreas[place].area == toneMemoryArea) {
    VoiceImage ia, ib;
    toneImage(ra, ia);
    toneImage(rb, ib);
    int n = static_cast<int>(differenceEntries(ia, ib).size());
    if (n > 0) out->push_back({where + "  " + countText(n, "parameter differs", "parameters differ"), place, record});
    for (int i = 0; i < toneDataSize; ++i) covered[i] = true;
  } else {
    FieldTable table = fieldsOf(dumpAreas[place].area);
    for (int f = 0; f < table.count; ++f) {
      const RecordField& field = table.fields[f];
      for (int i = 0; i < field.size; ++i) covered[field.offset + i] = true;
      if (std::memcmp(ra + field.offset, rb + field.offset, field.size) == 0) continue;
      out->push_back({where + "  " + field.name + ":  " + valueText(field, ra) + " -> " + valueText(field, rb), place, -1});
    }
  }
  // Bytes no parameter names, and the whole of an area nothing here reads.
  int other = 0;
  for (int i = 0; i < slotBytes; ++i) other += !covered[i] && ra[i] != rb[i];
  if (other > 0) {
    bool opaque = fieldsOf(dumpAreas[place].area).count == 0 && dumpAreas[place].area != toneMemoryArea;
    out->push_back({where + "  " + (opaque ? countText(other, "byte differs", "bytes differ")
                                           : countText(other, "other byte differs", "other bytes differ")),
                    place, -1});
  }
}

}  // namespace

std::string toneReference(int group, int number) {
  char text[16];
  if (group == 3) std::snprintf(text, sizeof text, "r%02d", number + 1);
  else if (group >= 0 && group < 3 && number >= 0 && number < 64)
    std::snprintf(text, sizeof text, "%c%d%d", "abi"[group], number / 8 + 1, number % 8 + 1);
  else std::snprintf(text, sizeof text, "?%d:%d", group, number);
  return text;
}

std::vector<MemoryDifference> memoryDifferences(const MemoryDump& a, const MemoryDump& b, const char* nameA,
                                                const char* nameB) {
  std::vector<MemoryDifference> out;
  for (int place = 0; place < dumpAreaCount; ++place) {
    bool inA = knownAreaBytes(a, place) > 0, inB = knownAreaBytes(b, place) > 0;
    const MemoryArea& area = memoryAreas[dumpAreas[place].area];
    if (inA != inB) {
      std::string name = area.name;
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      out.push_back({name + "  only in " + (inA ? nameA : nameB), place, -1});
      continue;
    }
    for (int record = 0; inA && record < area.recordCount; ++record) recordDifferences(a, b, place, record, &out);
  }
  return out;
}

std::vector<std::string> toneDifferences(const MemoryDump& a, const MemoryDump& b, int slot) {
  int start = dumpIndexOf(recordAddress(memoryAreas[toneMemoryArea], slot));
  VoiceImage ia, ib;
  toneImage(a.bytes + start, ia);
  toneImage(b.bytes + start, ib);
  return differenceEntries(ia, ib);
}
