#pragma once
// What differs between two dumps, by area and record, with the values as the
// instrument's parameters are named and shown: "Patch A12  Name:  Brass Sect
// -> Brass 2", "Rhythm D2  Tone:  r05 -> r07", "Tone i23  12 parameters
// differ", "System  Master Tune:  64 -> 63".
#include <string>
#include <vector>

#include "operations/memory_dump.h"

struct MemoryDifference {
  std::string text;
  int place;   // in dumpAreas
  int record;  // a tone's, to show its parameters; -1 for a line about a whole area
};

// Every difference between what both dumps know; an area only one of them
// holds is one line ("Rhythm patterns  only in the file"), named by nameA
// and nameB. Empty when nothing differs.
std::vector<MemoryDifference> memoryDifferences(const MemoryDump& a, const MemoryDump& b, const char* nameA,
                                                const char* nameB);

// The differences between a file and the instrument's memory as read for
// it, over the bytes the file holds (a read takes short gaps between them too).
std::vector<MemoryDifference> instrumentDifferences(const MemoryDump& file, const MemoryDump& held, const char* fileName);

// The tone's parameters that differ, as the list of differences from the
// snapshot shows them.
std::vector<std::string> toneDifferences(const MemoryDump& a, const MemoryDump& b, int slot);

// A tone as a timbre or patch names it: group 0 ... 3 (a, b, i, r) and number
// 0 ... 63: "a11", "i23", "r07".
std::string toneReference(int group, int number);
