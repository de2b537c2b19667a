/*
 * Compares two memory dumps area by area and record by record, and describes in lines of text what
 * differs. memoryDifferences settles which areas both dumps hold and calls recordDifferences for
 * their records; that names and decodes values through the area's record map, or counts a tone's
 * parameters with the voice difference list. Differing bytes outside the mapped parameters and the
 * tone data are counted instead of named. A line that counts a tone's parameters carries the
 * record number, which toneDifferences takes as its slot to list them.
 */
#include "operations/memory_differences.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "operations/difference_list.h"
#include "voice/record_maps.h"
#include "voice/voice_image.h"

namespace {

const char* const keyModes[] = {"Whole", "Dual", "Split"};

std::string signedText(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string valueText(const RecordParameter& parameter, const uint8_t* at) {
  switch (parameter.coding) {
    case codedText: {
      std::string name;
      for (int i = 0; i < parameter.size; ++i) name += at[i] < ' ' || at[i] > '~' ? '?' : static_cast<char>(at[i]);
      // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
      // whole text is erased.
      name.erase(name.find_last_not_of(' ') + 1);
      return name;
    }
    case codedTone: return toneReference(at[0], at[1]);
    case codedRhythmTone:
      // 127 has to be tested first, or it would read as "r64". Below it one byte covers two
      // groups: 0 to 63 are group 2 and 64 up are group 3, so 68 becomes number 4 there, "r05".
      if (at[0] == 127) return "Off";
      return at[0] < 64 ? toneReference(2, at[0]) : toneReference(3, at[0] - 64);
    // The stored byte is offset to stay unsigned: 12 shows as -12, 24 as 0 and 36 as +12.
    case codedKeyShift: return signedText(at[0] - 24);
    case codedFineTune: return signedText(at[0] - 50);
    case codedSwitch: return at[0] == 0 ? "Off" : at[0] == 1 ? "On" : std::to_string(at[0]);
    case codedKeyMode: return at[0] < 3 ? keyModes[at[0]] : std::to_string(at[0]);
    case codedChannel: return at[0] < 16 ? std::to_string(at[0] + 1) : at[0] == 16 ? "Off" : std::to_string(at[0]);
    case codedNumber: break;
  }
  return std::to_string(at[0]);
}

// "Level", or for a byte of part n's "Level Part 1" ... "Level Part R".
std::string parameterName(const RecordParameter& parameter, int part) {
  if (parameter.parts == 0) return parameter.name;
  char label[recordLabelSize];
  recordLabel(memoryAreas[timbreTemporaryArea], part, label);
  return std::string(parameter.name) + " " + label;
}

std::string whereText(int place, int record) {
  const MemoryArea& area = memoryAreas[dumpAreas[place].area];
  char label[recordLabelSize];
  recordLabel(area, record, label);
  // A record with an empty label gets the prefix alone, without a blank after it.
  return std::string(dumpAreas[place].prefix) + (label[0] ? " " : "") + label;
}

std::string countText(int n, const char* one, const char* several) { return std::to_string(n) + " " + (n == 1 ? one : several); }

void toneImage(const uint8_t* slot, VoiceImage image) {
  // Zeroing first makes the bytes outside the tone equal in both images, so leftover memory cannot
  // show up as a difference.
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
  // A record that either dump knows only in part is passed over without a line, since unknown
  // bytes cannot be compared.
  if (!bothKnow(a, b, start, slotBytes) || std::memcmp(a.bytes + start, b.bytes + start, slotBytes) == 0) return;
  const uint8_t* ra = a.bytes + start;
  const uint8_t* rb = b.bytes + start;
  std::string where = whereText(place, record);
  // Marks the bytes already accounted for, so that the count at the end takes in just the rest.
  std::vector<bool> covered(static_cast<std::size_t>(slotBytes));
  if (dumpAreas[place].area == toneMemoryArea) {
    VoiceImage ia, ib;
    toneImage(ra, ia);
    toneImage(rb, ib);
    int n = static_cast<int>(differenceEntries(ia, ib).size());
    if (n > 0) out->push_back({where + "  " + countText(n, "parameter differs", "parameters differ"), place, record});
    // This leaves the slot's spare bytes after the tone data for the count below.
    for (int i = 0; i < toneDataSize; ++i) covered[i] = true;
  } else {
    RecordMap map = recordMapOf(dumpAreas[place].area);
    for (int p = 0; p < map.count; ++p) {
      const RecordParameter& parameter = map.parameters[p];
      // A parameter with parts 0 still has to be compared once, hence the max. For the others the
      // values of the parts follow one another, size bytes apart.
      for (int part = 0; part < std::max(parameter.parts, 1); ++part) {
        int offset = parameter.offset + part * parameter.size;
        for (int i = 0; i < parameter.size; ++i) covered[offset + i] = true;
        if (std::memcmp(ra + offset, rb + offset, parameter.size) == 0) continue;
        out->push_back({where + "  " + parameterName(parameter, part) + ":  " + valueText(parameter, ra + offset) + " -> " +
                             valueText(parameter, rb + offset),
                        place, -1});
      }
    }
  }
  // Bytes no parameter names, and the whole of an area nothing here reads.
  int other = 0;
  for (int i = 0; i < slotBytes; ++i) other += !covered[i] && ra[i] != rb[i];
  if (other > 0) {
    // Without a record map nothing was covered, so the count is of the whole record and the word
    // "other" would mislead.
    bool opaque = recordMapOf(dumpAreas[place].area).count == 0 && dumpAreas[place].area != toneMemoryArea;
    out->push_back({where + "  " + (opaque ? countText(other, "byte differs", "bytes differ")
                                           : countText(other, "other byte differs", "other bytes differ")),
                    place, -1});
  }
}

}  // namespace

std::string toneReference(int group, int number) {
  char text[16];
  // Groups 0 to 2 count in banks of eight from 1: group 2, number 10 gives 10 / 8 + 1 = 2 and 10 %
  // 8 + 1 = 3, "i23". Group 3 is numbered straight through, so number 6 is "r07".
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
      // Relies on the area name starting with a lower-case ASCII letter: 'r' becomes 'R'.
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      out.push_back({name + "  only in " + (inA ? nameA : nameB), place, -1});
      continue;
    }
    // Here inA equals inB, so testing inA also skips an area that neither dump holds.
    for (int record = 0; inA && record < area.recordCount; ++record) recordDifferences(a, b, place, record, &out);
  }
  return out;
}

std::vector<std::string> toneDifferences(const MemoryDump& a, const MemoryDump& b, int slot) {
  // The known flags are not consulted here, so slot should be a tone that both dumps hold, as the
  // record of a tone's line is.
  int start = dumpIndexOf(recordAddress(memoryAreas[toneMemoryArea], slot));
  VoiceImage ia, ib;
  toneImage(a.bytes + start, ia);
  toneImage(b.bytes + start, ib);
  return differenceEntries(ia, ib);
}
