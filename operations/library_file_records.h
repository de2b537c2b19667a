#pragma once
// The records a file holds, for the library: a voice file's tone, and every
// whole record of a bank, a .syx or a Standard MIDI File (a whole-memory
// dump, a bank of tones or patches, single tones to the temporary area), each
// read by the readers the editor opens such files with.
#include <string>
#include <vector>

#include "voice/library_records.h"

enum FileRecordsRead {
  fileRecordsRead,        // at least one record
  fileRecordsUnreadable,  // not an ordinary file that can be read, or a MIDI file that cannot be
  fileRecordsTooBig,      // over the readers' 4 MB
  fileRecordsNone,        // no data of a known model
};

// Reads the named file's records into *records (cleared first), with a short
// reason in *problem when none are read.
FileRecordsRead readFileRecords(const char* name, std::vector<LibraryRecord>* records, std::string* problem);

// The records a whole memory holds (only those whole in it), positions named
// as a dump's lists name them ("Patch A12", "Tone i23").
struct MemoryDump;
void dumpRecords(const MemoryDump& dump, std::vector<LibraryRecord>* records);
