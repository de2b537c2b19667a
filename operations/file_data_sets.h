#pragma once
// The Roland data sets in a file's system-exclusive bytes: each message from
// F0 to F7 is gathered, real-time bytes left out wherever they stand, and each
// D-10 data set is handed to the reader to land where it belongs; the rest is
// counted by why it was passed over. Bank and dump files both walk their bytes
// here, so they take the same messages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "voice/roland_messages.h"

enum PassedOver {
  passedStrayByte,     // a byte between messages (junk, notes ...), counted one by one
  passedTooLong,       // a message longer than the reader takes
  passedBadChecksum,   // a data set whose checksum is wrong
  passedOtherMessage,  // other makers', other models', other commands, cut-off messages
  passedOtherArea,     // a data set none of whose bytes the reader takes
  passedOverCount
};

// Takes a byte of a data set to its address: whether the reader keeps it.
using TakeDataByte = bool (*)(int address, uint8_t byte, void* reader);

// Hands the bytes of every data set of model 16h (any device ID) with a
// correct checksum, `longest` bytes at most, to take; passed[] is set to what
// was passed over. Returns the number of data sets of which a byte was kept.
int walkFileDataSets(const uint8_t* bytes, std::size_t length, std::size_t longest, TakeDataByte take, void* reader,
                     int passed[passedOverCount]);

// "skipped 2 with a bad checksum, 13 for other areas" from a count and a
// word for one and for several of each reason; "" when nothing was.
std::string skippedCountsText(const int* counts, const char* const (*words)[2], int reasons);
