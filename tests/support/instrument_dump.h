#pragma once
// The simulated D-10's memory as the tests expect a dump of it: as a
// MemoryDump, and as the bytes of a backup file built here, data set by data
// set, so that they check the program's own dump writing.
#include <cstdint>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "operations/memory_dump.h"

using Bytes = std::vector<uint8_t>;

// Every area of a backup that the instrument has, all bytes known.
void dumpOfInstrument(const SimulatedInstrument& d10, MemoryDump* dump);
// A backup of it: system, timbres, patches, tones, rhythm setup, rhythm
// composer, each area in data sets of 256 bytes from its start.
Bytes backupBytesOf(const SimulatedInstrument& d10, uint8_t device);
