#pragma once
// Banks of tones as bytes: what a bank file holds, read from any run of Roland
// data sets, and the file we write (64 data sets, one a slot, to tone memory).
#include <cstddef>
#include <cstdint>

#include "voice/tone_memory.h"

// A bank as shown: each slot's 256 bytes (the tone's 246 and the 10 that
// follow it in the instrument, zeros when not known) and whether it holds one.
struct ToneBank {
  uint8_t slot[toneSlotCount][toneSlotSize];
  bool filled[toneSlotCount];
  bool operator==(const ToneBank&) const = default;
};

// Why parts of a file were passed over.
enum SkipReason {
  skippedChecksum,      // a data set whose checksum is wrong
  skippedOtherArea,     // a data set to patches, timbres, rhythm set-up, system ...
  skippedOtherMessage,  // other makers', other models', other commands, cut-off messages
  skippedPartTone,      // a tone only part of which is in the file
  skippedNoRoom,        // a temporary-area tone when every slot is taken
  skippedStrayBytes,    // bytes between messages (junk, notes ...), counted one by one
  skipReasonCount
};

struct BankReadCounts {
  int tones;  // slots filled
  int skipped[skipReasonCount];
};

enum : std::size_t {
  bankDataSetSize = 10 + toneSlotSize,                 // one slot's data set: 266 bytes
  bankFileSize = toneSlotCount * bankDataSetSize,      // 17,024 bytes
  bankFileLimit = 4u * 1024 * 1024                      // longer files are refused
};

void clearBank(ToneBank* bank);

// Reads every Roland data set of model 16h (any device ID) with a correct
// checksum: those to tone memory fill the slots they cover, those to a tone
// temporary area give a tone each, placed in the first slots left free.
// Everything else between and around them is passed over and counted. The
// bank is cleared first. Returns the number of tones.
int readBankBytes(const uint8_t* bytes, std::size_t length, ToneBank* bank, BankReadCounts* counts);

// The bank as a file: one data set of 256 bytes for each filled slot, in slot
// order, from deviceId. out holds bankFileSize bytes; returns how many were
// written (bankFileSize for a full bank).
std::size_t writeBankBytes(const ToneBank& bank, uint8_t deviceId, uint8_t* out);
