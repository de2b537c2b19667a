#pragma once
// Dump files on disk: read (data sets as they stand, or a Standard MIDI
// File's system-exclusive events), written as a backup, and what they hold
// and what a read passed over, in words.
#include <string>
#include <vector>

#include "operations/memory_dump.h"

enum { dumpFileLimit = 4 * 1024 * 1024 };  // longer files are refused

// Reads the named file into dump; false, with dump cleared and a short
// reason in *problem ("over 4 MB", "no D-10 memory in it"), when it holds
// nothing of the instrument's memory.
// A file of another model of the family is converted for the editor's
// model first (operations/model_files.h), what changed in *converted.
bool loadDumpFile(const char* name, MemoryDump* dump, DumpReadCounts* counts, std::string* problem,
                  std::vector<std::string>* converted = nullptr);

// Writes the dump's packets as data sets from deviceId, replacing the file
// only when the whole of it could be written; anything by that name but an
// ordinary file (a link, a FIFO, a device) is refused, never replaced.
bool saveDumpFile(const char* name, const MemoryDump& dump, uint8_t deviceId, std::string* reason);

// "skipped 2 with a bad checksum, 13 for other areas", or "" when nothing was.
std::string dumpSkippedText(const DumpReadCounts& counts);

// What the dump holds of an area: "128 patches", "the system", "12 of 85
// rhythm keys", or "" for nothing.
std::string areaHoldingText(const MemoryDump& dump, int place);

// "1,234": a count as the screens write it.
std::string groupedNumber(int number);
