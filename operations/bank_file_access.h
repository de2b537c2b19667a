#pragma once
// Bank files on disk: read (data sets as they stand, or a Standard MIDI File's
// system-exclusive events), written (the 64-data-set layout), and what a read
// passed over, in words.
#include <cstddef>
#include <string>
#include <vector>

#include "operations/bank_files.h"

enum BankLoad { bankLoaded, bankTooBig, bankUnreadable, bankNoTone };

// Reads the named file into bank; anything but bankLoaded leaves bank as it
// was and puts a short reason into *problem ("over 4 MB", "no D-10 tone in it").
// A file of another model of the family is converted for the editor's model
// first (operations/model_files.h), what changed in *converted.
BankLoad loadBankFile(const char* name, ToneBank* bank, BankReadCounts* counts, std::string* problem,
                      std::vector<std::string>* converted = nullptr);

// Writes the bank's filled slots as data sets from deviceId, replacing the
// file only when the whole of it could be written.
bool saveBankFile(const char* name, const ToneBank& bank, uint8_t deviceId, std::string* reason);

// "skipped 2 with a bad checksum, 13 for other areas", or "" when nothing was.
std::string skippedText(const BankReadCounts& counts);
