#pragma once
// Any range of the instrument's memory over the link: read with requests
// (RQ1) that the instrument answers with data sets of at most 256 bytes,
// written with data sets, and stored (written, read back and checked).
#include <cstdint>
#include <functional>

#include "voice/link_result.h"

// One request asks for at most this much: what a stop leaves to pass over is
// at most its reply (about 1.4 s of the wire), and the wait for each data set is short.
enum { memoryRequestMost = 4096 };

// Reads size bytes from address into data[0 .. size - 1], marking each byte
// that arrives in arrived. After each data set, progress (when given) hears
// how many bytes of the range have arrived; when it returns false, or Esc
// is typed while a data set is awaited (MpuStopWatch), the read ends there
// (linkStopped): what arrived is kept, and the rest of the reply under way
// is passed over before the next message goes out.
LinkResult readMemoryRange(int address, int size, uint8_t* data, bool* arrived,
                           const std::function<bool(int arrived)>& progress);

// Reads count bytes (at most memoryRequestMost) back from address into held
// and sets them against expected: linkDone when they match, linkNotStored
// when the instrument holds something else, or why they could not be read;
// linkOneWay at once on a one-way link.
LinkResult readBackAndCheck(int address, const uint8_t* expected, int count, uint8_t* held);
// Stores count bytes (at most memoryRequestMost) at address: data sets of at
// most 256 bytes (one, when they fit in one), then read back and checked as
// readBackAndCheck does. Every record with a place in memory is stored this
// way; the instrument answers a data set to memory that memory protect
// refuses with nothing, so the read-back is what tells.
LinkResult storeMemoryBytes(int address, const uint8_t* bytes, int count, uint8_t* held);
