#pragma once
// Any range of the instrument's memory over the link: read with requests
// (RQ1) that the instrument answers with data sets of at most 256 bytes,
// written with data sets, and stored with write requests that come back with
// a result code.
#include <cstdint>

#include "voice/link_result.h"

// One request asks for at most this much: a stop waits for no more than its
// replies (about 1.4 s of the wire), and the wait for each data set is short.
enum { memoryRequestMost = 4096 };

// Reads size bytes from address into data[0 .. size - 1], marking each byte
// that arrives in arrived. After each data set, progress (when given) hears
// how many bytes of the range have arrived; when it returns false, the
// request under way is still taken and no more asked for (linkStopped).
LinkResult readMemoryRange(int address, int size, uint8_t* data, bool* arrived, bool (*progress)(int arrived));

// A data set of count bytes (at most 256, their low 7 bits) to address, at
// least 20 ms after the data set before it: data sets one after another are
// paced as the instrument's exclusive buffer needs them, through any interface.
LinkResult sendMemoryData(int address, const uint8_t* data, int count);

// A write request: DT1 to 40 00 00 + place of [record, 0], then the result
// the instrument sends back (DT1 40 10 00 [code]) into *code, or -1 when none
// came within the bound.
LinkResult sendWriteRequest(int place, int record, int* code);
// Where a write request stores a record from its temporary area (places
// after 40 00 00): the patch temporary area's, and part 1's timbre (part n's
// is 2 (n - 1) further on). A timbre's last byte is spare: a write request
// need not store it, so it is not checked.
enum { storeTimbrePlace = 0x080, storePatchPlace = 0x180, timbreStoredBytes = 7 };

// Reads count bytes (at most memoryRequestMost) back from address into held
// and sets them against expected: linkDone when they match, linkNotStored
// when the instrument holds something else, or why they could not be read.
LinkResult readBackAndCheck(int address, const uint8_t* expected, int count, uint8_t* held);
// A write request for record at place; when its result code is 0, the record
// read back from address as readBackAndCheck does. linkNotStored also when
// the instrument refused it (*code its result code, else -1).
LinkResult storeByWriteRequest(int place, int record, int address, const uint8_t* expected, int count, int* code,
                               uint8_t* held);
// What a write request's result code means: "done", "write protected" ...
const char* writeResultText(int code);
