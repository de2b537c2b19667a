/*
 * Builds the messages the tests expect: an eight-byte header, the data, then the checksum and F7.
 */
#include "tests/support/roland_data_set.h"

#include <utility>

Bytes withChecksum(Bytes message) {
  unsigned sum = 0;
  for (std::size_t i = 5; i < message.size(); ++i) sum += message[i];
  // Bytes 04 00 00 00 01 76 sum to 123, so 5 is appended; the outer % 128 turns 128 into 0,
  // keeping the checksum below 80h.
  message.push_back(static_cast<uint8_t>((128 - sum % 128) % 128));
  message.push_back(0xF7);
  return message;
}

Bytes rolandDataSet(uint8_t device, int address, const Bytes& data) {
  Bytes message = {0xF0, 0x41, device, 0x16, 0x12, static_cast<uint8_t>(address >> 14 & 0x7F),
                   static_cast<uint8_t>(address >> 7 & 0x7F), static_cast<uint8_t>(address & 0x7F)};
  message.reserve(message.size() + data.size() + 2);
  message.insert(message.end(), data.begin(), data.end());
  return withChecksum(std::move(message));
}
