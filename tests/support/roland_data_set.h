#pragma once
// Roland exclusive messages as the tests expect them on the wire, written out
// byte by byte so that they check the program's own message building.
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The message with its checksum (over the bytes from the address on) and F7 appended.
Bytes withChecksum(Bytes message);
// A data set (DT1) of model 16h: address a1 << 14 | a2 << 7 | a3.
Bytes rolandDataSet(uint8_t device, int address, const Bytes& data);
