/*
 * Builds requests byte by byte, feeds them to the simulated instrument, and cuts its output at
 * each F7 into replies of address and data, with no real clock or cable involved.
 */
#include "tests/support/simulated_exchange.h"

#include <gtest/gtest.h>

namespace {

// Three digits of seven bits, highest first: 246 becomes 00 01 76.
Bytes digits(int number) {
  return {static_cast<uint8_t>(number >> 14 & 0x7F), static_cast<uint8_t>(number >> 7 & 0x7F), static_cast<uint8_t>(number & 0x7F)};
}

}  // namespace

Bytes rolandRequest(int address, int size) {
  Bytes m = {0xF0, 0x41, 0x10, 0x16, 0x11};
  for (uint8_t b : digits(address)) m.push_back(b);
  for (uint8_t b : digits(size)) m.push_back(b);
  return withChecksum(m);
}

void sendBytes(SimulatedInstrument* instrument, const Bytes& bytes) {
  for (uint8_t byte : bytes) instrument->receive(byte, 0);
}

std::vector<Reply> repliesFrom(SimulatedInstrument* instrument) {
  Bytes out;
  uint8_t byte;
  while (instrument->transmit(600000000, &byte)) out.push_back(byte);
  std::vector<Reply> sets;
  for (std::size_t at = 0; at < out.size();) {
    std::size_t end = at;
    while (end < out.size() && out[end] != 0xF7) ++end;
    EXPECT_LT(end, out.size());
    Bytes m(out.begin() + at, out.begin() + end + 1);
    // withChecksum appends the checksum and F7 anew, so both are cut off before the comparison.
    EXPECT_EQ(withChecksum(Bytes(m.begin(), m.end() - 2)), m) << "checksum of the data set at " << at;
    sets.push_back({m[5] << 14 | m[6] << 7 | m[7], Bytes(m.begin() + 8, m.end() - 2)});
    at = end + 1;
  }
  return sets;
}

// Addresses are dropped, so a gap between data sets does not show here.
Bytes repliedData(const std::vector<Reply>& replies) {
  Bytes data;
  for (const Reply& reply : replies) data.insert(data.end(), reply.data.begin(), reply.data.end());
  return data;
}
