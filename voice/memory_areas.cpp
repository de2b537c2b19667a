/*
 * Translates between addresses, records and panel labels by the rows of an area table. An address
 * is matched to its area and split by the stride into record and offset. Labels are written from a
 * record number and read back to one, both ways by the same bank letters and numbering. Only
 * areaAt consults the current model; the other functions work on what they are given.
 */
#include "voice/memory_areas.h"

#include <cstdio>

#include "voice/instrument_model.h"

namespace {

const char* const noteNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

char* putText(char* at, const char* text) {
  while (*text) *at++ = *text++;
  return at;
}

}  // namespace

const MemoryArea* areaAt(int address, int* record, int* offset) {
  const InstrumentModel& model = currentModel();
  for (int id = 0; id < model.areaCount; ++id) {
    const MemoryArea& area = model.areas[id];
    // An area without records ends where it starts, so no address matches it.
    if (address < area.start || address >= areaEnd(area)) continue;
    // With a stride of 256, an address 300 past the start is record 1, offset 44.
    if (record) *record = (address - area.start) / area.recordStride;
    if (offset) *offset = (address - area.start) % area.recordStride;
    return &area;
  }
  return nullptr;
}

void recordLabel(const MemoryArea& area, int record, char* label) {
  char* at = label;
  switch (area.labels) {
    case unlabelled:
      break;
    case partLabels:
      at = putText(at, "Part ");
      *at++ = record < 8 ? static_cast<char>('1' + record) : 'R';
      break;
    case keyLabels: {
      // Record 37 is note 61: 61 % 12 = 1 gives "C#" and 61 / 12 - 1 = 4 the octave, "C#4".
      int note = firstKeyNote + record;
      at = putText(at, noteNames[note % 12]);
      *at++ = static_cast<char>('0' + note / 12 - 1);
      break;
    }
    case bankLabels:
      // slotName writes the terminator itself, and at does not move, so this case must return
      // before the one below.
      slotName({area.bankLetters[record / slotsPerGroup], area.bankNumbering}, record % slotsPerGroup, at);
      return;
    case numberLabels:
      at += std::snprintf(at, recordLabelSize, "%d", record + 1);
      break;
  }
  *at = '\0';
}

void slotName(const SlotGroup& group, int number, char* label) {
  bool counted = group.numbering == countedFromOne;
  label[0] = group.letter;
  // Number 12 of group i is "i25" by bank and number, "i13" when counted from one.
  label[1] = static_cast<char>('0' + (counted ? (number + 1) / 10 : number / 8 % 8 + 1));
  label[2] = static_cast<char>('0' + (counted ? (number + 1) % 10 : number % 8 + 1));
  label[3] = '\0';
}

int slotNumberOf(const SlotGroup& group, const char* text) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (lower(text[0]) != lower(group.letter)) return -1;
  // The tests run from left to right, so a shorter text fails at its terminator before anything
  // past it is read.
  if (text[1] < '0' || text[1] > '9' || text[2] < '0' || text[2] > '9') return -1;
  int tens = text[1] - '0', units = text[2] - '0';
  if (group.numbering == countedFromOne) {
    int number = tens * 10 + units - 1;
    return number >= 0 && number < slotsPerGroup ? number : -1;
  }
  return tens >= 1 && tens <= 8 && units >= 1 && units <= 8 ? (tens - 1) * 8 + units - 1 : -1;
}

int bankRecordNamed(const MemoryArea& area, const char* text) {
  if (area.labels != bankLabels) return -1;
  for (int bank = 0; area.bankLetters[bank] && bank * slotsPerGroup < area.recordCount; ++bank)
    if (int number = slotNumberOf({area.bankLetters[bank], area.bankNumbering}, text); number >= 0) return bank * slotsPerGroup + number;
  return -1;
}

int recordNamed(const MemoryArea& area, const char* text) {
  while (*text == ' ') ++text;
  int record = -1, length = 3;
  if (area.labels == bankLabels) {
    record = bankRecordNamed(area, text);
  } else if (area.labels == numberLabels) {
    int number = 0;
    // Takes four digits at most, which keeps number small; a fifth, as in "00012", is refused by
    // the check of the rest.
    for (length = 0; text[length] >= '0' && text[length] <= '9' && length < 4; ++length) number = number * 10 + text[length] - '0';
    record = length > 0 && number >= 1 && number <= area.recordCount ? number - 1 : -1;
  }
  if (record < 0) return -1;
  for (const char* rest = text + length; *rest; ++rest)
    if (*rest != ' ' && *rest != '\r') return -1;
  return record;
}

int dataSetBytesFrom(int address, int end) {
  // From 300 up to 1000 the next boundary is 512, so this gives 212; from 512 it gives a full 256.
  int toBoundary = dataSetMostBytes - address % dataSetMostBytes;
  return end - address < toBoundary ? end - address : toBoundary;
}
