/*
 * Compares two memory dumps and returns the differences as lines of text, in the order of the
 * dump's areas. memoryDifferences gives an area that one side lacks a single line, passes the
 * records of shared areas to recordDifferences, and lets onlyInOne count the bytes known to one
 * side. Values are compared where both dumps know the byte: tones as voice images through
 * differenceEntries, other areas through their record maps, with leftover bytes counted.
 * toneDifferences lists the entries of a single tone slot.
 */
#include "operations/memory_differences.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "operations/difference_list.h"
#include "operations/memory_dump_file.h"
#include "voice/instrument_model.h"
#include "voice/record_maps.h"
#include "voice/record_name.h"
#include "voice/voice_image.h"

namespace {

// As the pages show it (a name without the blanks that pad it).
std::string valueText(const RecordParameter& parameter, const uint8_t* at) {
  char text[valueTextSize];
  codedValueText(text, at, parameter.kind);
  std::string shown = text;
  // For a name of nothing but blanks find_last_not_of gives npos, npos + 1 wraps to 0, and the
  // text becomes empty.
  if (valueKinds[parameter.kind].form == nameForm) shown.erase(shown.find_last_not_of(' ') + 1);
  return shown;
}

// "Level", or for a byte of part n's "Level Part 1" ... "Level Part R".
std::string parameterName(const RecordParameter& parameter, int part) {
  if (parameter.parts == 0) return parameter.name;
  char label[recordLabelSize];
  // The part labels are borrowed from the records of the timbre temporary area, so part is a
  // record number there, counted from 0.
  recordLabel(modelArea(timbreTemporaryArea), part, label);
  return std::string(parameter.name) + " " + label;
}

std::string whereText(int place, int record) {
  const MemoryArea& area = dumpMemoryArea(place);
  char label[recordLabelSize];
  recordLabel(area, record, label);
  // A record with an empty label gives the prefix alone, without a blank behind it.
  return std::string(dumpAreaWords(place).prefix) + (label[0] ? " " : "") + label;
}

std::string countText(int n, const char* one, const char* several) { return groupedNumber(n) + " " + (n == 1 ? one : several); }

// Zeroes everything outside the tone's data, so that header and tail are equal in any two such
// images and a comparison sees the tone alone.
void toneImage(const uint8_t* slot, VoiceImage image) {
  std::memset(image, 0, voiceImageSize);
  std::memcpy(image + commonBlockOffset, slot, toneDataSize);
}

// Which of a record's bytes both dumps know, and how that is said when it is
// not the whole slot: "246 of 256 bytes in b1.syx".
struct CommonBytes {
  // One flag for each byte of the slot, counted from the slot's start.
  std::vector<bool> known;
  int count = 0;
  std::string partText;  // "" when both know the whole slot
};

CommonBytes commonBytes(const MemoryDump& a, const MemoryDump& b, int start, int slotBytes, const char* nameA,
                        const char* nameB) {
  CommonBytes common;
  int inA = 0, inB = 0;
  for (int i = 0; i < slotBytes; ++i) {
    bool both = a.known[start + i] && b.known[start + i];
    common.known.push_back(both);
    common.count += both;
    inA += a.known[start + i];
    inB += b.known[start + i];
  }
  if (common.count < slotBytes) {
    // The side that knows nothing beyond the common bytes is the one that falls short, so it is
    // named: of 256 bytes, with 246 known in a and all in b, the text names a. When each side
    // knows bytes the other lacks, neither count matches and it says "both".
    const char* in = inA == common.count ? nameA : inB == common.count ? nameB : "both";
    common.partText = groupedNumber(common.count) + " of " + groupedNumber(slotBytes) + " bytes in " + in;
  }
  return common;
}

// The tone slot's image with only the bytes both dumps know: the others zero
// on both sides, so that only what was compared can differ.
void knownToneImage(const uint8_t* slot, const std::vector<bool>& known, VoiceImage image) {
  toneImage(slot, image);
  for (int i = 0; i < toneDataSize; ++i)
    if (!known[static_cast<std::size_t>(i)]) image[commonBlockOffset + i] = 0;
}

// "Brass 3 -> Other 3:  " or "Brass 3:  ", when both know the tone's name.
std::string toneNamesText(const uint8_t* ra, const uint8_t* rb, const std::vector<bool>& known) {
  for (int i = nameOffset; i < nameOffset + nameLength; ++i)
    if (!known[static_cast<std::size_t>(i)]) return "";
  std::string nameA = shownName(ra + nameOffset, nameLength), nameB = shownName(rb + nameOffset, nameLength);
  return (nameA == nameB ? nameA : nameA + " -> " + nameB) + ":  ";
}

void recordDifferences(const MemoryDump& a, const MemoryDump& b, int place, int record, const char* nameA,
                       const char* nameB, std::vector<MemoryDifference>* out) {
  const MemoryArea& area = dumpMemoryArea(place);
  int start = dumpIndexOf(recordAddress(area, record));
  int slotBytes = area.recordStride;  // with a tone slot's spare bytes
  CommonBytes common = commonBytes(a, b, start, slotBytes, nameA, nameB);
  const uint8_t* ra = a.bytes + start;
  const uint8_t* rb = b.bytes + start;
  int differing = 0;
  for (int i = 0; i < slotBytes; ++i) differing += common.known[static_cast<std::size_t>(i)] && ra[i] != rb[i];
  // Agreement on the common bytes ends it here, so a partly known record without a difference gets
  // no line from this function.
  if (differing == 0) return;
  std::string where = whereText(place, record);
  bool partial = !common.partText.empty();
  std::string partLine = common.partText + ", " + std::to_string(differing) + (differing == 1 ? " differs" : " differ");
  std::vector<bool> covered(static_cast<std::size_t>(slotBytes));
  if (dumpAreas[place].area == toneMemoryArea) {
    VoiceImage ia, ib;
    knownToneImage(ra, common.known, ia);
    knownToneImage(rb, common.known, ib);
    int n = static_cast<int>(differenceEntries(ia, ib).size());
    std::string names = toneNamesText(ra, rb, common.known);
    // An n of 0 means there are no entries to list, as when just the spare bytes differ; the
    // record is then given as -1.
    if (partial) out->push_back({where + "  " + names + partLine, place, n > 0 ? record : -1});
    else if (n > 0) out->push_back({where + "  " + names + countText(n, "parameter differs", "parameters differ"), place, record});
    if (partial) return;
    // The entries speak for the tone's data, which leaves the slot's spare bytes for the count at
    // the end.
    for (int i = 0; i < toneDataSize; ++i) covered[i] = true;
  } else {
    RecordMap map = recordMapOf(dumpAreas[place].area);
    for (int p = 0; p < map.count; ++p) {
      const RecordParameter& parameter = map.parameters[p];
      // A parameter that is not split by part has parts 0, and max makes the loop run once for it.
      for (int part = 0; part < std::max(parameter.parts, 1); ++part) {
        // The parts' values lie side by side: offset 4 and size 1 put part 3 at byte 7.
        int offset = parameter.offset + part * parameter.size;
        bool known = true;
        for (int i = 0; i < parameter.size; ++i) known = known && common.known[static_cast<std::size_t>(offset + i)];
        if (!known) continue;  // a parameter the file holds in part counts among the bytes
        // Marked before the values are compared, so that equal parameters count as covered too.
        for (int i = 0; i < parameter.size; ++i) covered[offset + i] = true;
        if (std::memcmp(ra + offset, rb + offset, parameter.size) == 0) continue;
        out->push_back({where + "  " + parameterName(parameter, part) + ":  " + valueText(parameter, ra + offset) + " -> " +
                             valueText(parameter, rb + offset),
                        place, -1});
      }
    }
    // Parameters known in full have had their lines by now. This one adds the total, which
    // includes their differing bytes.
    if (partial) {
      out->push_back({where + "  " + partLine, place, -1});
      return;
    }
  }
  // Bytes no parameter names, and the whole of an area nothing here reads.
  int other = 0;
  // The known flags need no test here: both branches return for a partial slot, so from this point
  // both dumps know all slotBytes. A new path to this loop would have to keep that true.
  for (int i = 0; i < slotBytes; ++i) other += !covered[i] && ra[i] != rb[i];
  if (other > 0) {
    // Without a map no byte was named above, so "other" would refer to nothing. The tone memory is
    // excepted because differenceEntries has already read its parameters.
    bool opaque = recordMapOf(dumpAreas[place].area).count == 0 && dumpAreas[place].area != toneMemoryArea;
    out->push_back({where + "  " + (opaque ? countText(other, "byte differs", "bytes differ")
                                           : countText(other, "other byte differs", "other bytes differ")),
                    place, -1});
  }
}

// Bytes of an area that only one of two dumps holding it knows: "Patch
// memory  4,484 bytes only in b.syx".
void onlyInOne(const MemoryDump& a, const MemoryDump& b, int place, const char* nameA, const char* nameB,
               std::vector<MemoryDifference>* out) {
  int onlyA = 0, onlyB = 0;
  for (int i = dumpAreaOffset(place); i < dumpAreaOffset(place) + dumpAreaSize(place); ++i) {
    onlyA += a.known[i] && !b.known[i];
    onlyB += b.known[i] && !a.known[i];
  }
  std::string name = dumpMemoryArea(place).name;
  // Makes the first letter a capital by ASCII arithmetic, so the area's name must begin with a
  // lower-case letter: 'p' is 112, less 97 plus 65 gives 80, 'P'.
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  // When each dump has bytes the other lacks, both lines appear, with a's first.
  for (auto [count, in] : {std::pair{onlyA, nameA}, std::pair{onlyB, nameB}})
    if (count > 0) out->push_back({name + "  " + countText(count, "byte", "bytes") + " only in " + in, place, -1});
}

}  // namespace

std::string toneReference(int group, int number) {
  char text[valueTextSize];
  toneReferenceText(text, group, number);
  return text;
}

std::vector<MemoryDifference> memoryDifferences(const MemoryDump& a, const MemoryDump& b, const char* nameA,
                                                const char* nameB) {
  std::vector<MemoryDifference> out;
  for (int place = 0; place < dumpAreaCount; ++place) {
    bool inA = knownAreaBytes(a, place) > 0, inB = knownAreaBytes(b, place) > 0;
    const MemoryArea& area = dumpMemoryArea(place);
    // One line stands for the whole area, in place of one for each record the other side lacks.
    if (inA != inB) {
      std::string name = area.name;
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
      out.push_back({name + "  only in " + (inA ? nameA : nameB), place, -1});
      continue;
    }
    // Past the test above inA equals inB, so a false inA means that neither dump holds the area
    // and nothing is said of it.
    for (int record = 0; inA && record < area.recordCount; ++record) recordDifferences(a, b, place, record, nameA, nameB, &out);
    if (inA) onlyInOne(a, b, place, nameA, nameB, &out);
  }
  return out;
}

// Narrows the instrument's dump to the bytes the file holds, so that a file of one patch is not
// answered with a list of all else in the instrument. Areas absent from the file drop out
// entirely. Bytes the file has and the instrument's dump does not know are still reported as only
// in the file.
std::vector<MemoryDifference> instrumentDifferences(const MemoryDump& file, const MemoryDump& held, const char* fileName) {
  auto compared = std::make_unique<MemoryDump>(held);  // off the stack
  for (int i = 0; i < dumpSize; ++i) compared->known[i] = compared->known[i] && file.known[i];
  return memoryDifferences(file, *compared, fileName, theInstrument().c_str());
}

// Masks both tones as recordDifferences does, so for a tone both dumps know whole the number of
// entries matches the count in its line. The slot is a record number of the tone memory, counted
// from 0.
std::vector<std::string> toneDifferences(const MemoryDump& a, const MemoryDump& b, int slot) {
  int start = dumpIndexOf(recordAddress(modelArea(toneMemoryArea), slot));
  std::vector<bool> known;
  for (int i = 0; i < toneDataSize; ++i) known.push_back(a.known[start + i] && b.known[start + i]);
  VoiceImage ia, ib;
  knownToneImage(a.bytes + start, known, ia);
  knownToneImage(b.bytes + start, known, ib);
  return differenceEntries(ia, ib);
}
