#pragma once
// The Roland exclusive messages the D-10 speaks: F0, manufacturer, device,
// model, command, a three-digit address, the data or the size, a checksum
// over address and data, F7.
#include <cstdint>

#include "platform/midi_bytes.h"

constexpr uint8_t rolandId = 0x41;
constexpr uint8_t d10DeviceId = 0x10;  // the instrument's factory setting, unit 17
constexpr uint8_t d10ModelId = 0x16;
constexpr uint8_t rq1Command = 0x11;  // request data
constexpr uint8_t dt1Command = 0x12;  // data set

// Places in a message: the header, then the address digits from byte 5 on.
enum { rolandIdAt = 1, rolandDeviceAt = 2, rolandModelAt = 3, rolandCommandAt = 4, rolandAddressAt = 5 };
enum { rolandHeaderLength = 8, rolandRequestLength = 13 };  // request: header, three size digits, checksum, F7

// Addresses and sizes as one number in the 7-bit digits of Roland addresses
// (a1 << 14 | a2 << 7 | a3); digit 0 is the most significant.
constexpr uint8_t rolandDigit(int number, int digit) { return static_cast<uint8_t>(number >> (14 - 7 * digit) & 0x7F); }
constexpr int rolandNumber(const uint8_t* digits) { return digits[0] << 14 | digits[1] << 7 | digits[2]; }

constexpr int toneTemporaryAddress = 0x04 << 14;  // 04 00 00: the temporary tone of part 1
