#pragma once
// The Roland exclusive messages the D-10 speaks: F0, manufacturer, device,
// model, command, a three-digit address, the data or the size, a checksum
// over address and data, F7. Every message to or from the instrument, in a
// file or on the wire, is built and read here.
#include <cstdint>

#include "platform/midi_bytes.h"
#include "voice/instrument_model.h"
#include "voice/memory_areas.h"

constexpr uint8_t rolandId = 0x41;
constexpr uint8_t d10DeviceId = 0x10;  // the instrument's factory setting, unit 17
constexpr uint8_t rq1Command = 0x11;  // request data
constexpr uint8_t dt1Command = 0x12;  // data set

// Places in a message: the header, then the address digits from byte 5 on.
enum { rolandIdAt = 1, rolandDeviceAt = 2, rolandModelAt = 3, rolandCommandAt = 4, rolandAddressAt = 5 };
enum {
  rolandHeaderLength = 8,     // F0 up to the address's last digit
  rolandTrailerLength = 2,    // checksum and F7
  rolandRequestLength = 13,   // request: header, three size digits, checksum, F7
  rolandDataSetLongest = rolandHeaderLength + dataSetMostBytes + rolandTrailerLength
};

// What makes the sum of address, data and checksum a multiple of 128.
uint8_t rolandChecksum(const uint8_t* bytes, int count);

// A request (RQ1) for size bytes from address, rolandRequestLength bytes into out.
int buildRolandRequest(uint8_t* out, uint8_t device, int address, int size);
// A data set (DT1) of count bytes (their low 7 bits: a higher byte would be a
// status byte) to address, into out; returns its length, count + 10. data may
// already stand at out + rolandHeaderLength.
int buildRolandDataSet(uint8_t* out, uint8_t device, int address, const uint8_t* data, int count);

enum RolandRefusal {
  rolandAccepted,
  refusedFraming,   // no F0 at the start or F7 at the end, too short, or a request of the wrong length
  refusedMaker,
  refusedModel,
  refusedCommand,   // neither RQ1 nor DT1
  refusedHighBit,   // a byte between F0 and F7 with its high bit set
  refusedChecksum
};

struct RolandMessage {
  uint8_t device;
  uint8_t command;      // rq1Command or dt1Command
  int address;
  const uint8_t* data;  // DT1: the data, in the bytes read
  int dataLength;
  int size;             // RQ1: the bytes asked for
};

// Reads one whole message, F0 to F7, of length bytes: rolandAccepted and
// *message filled, or why it is not a D-10 message (refusedChecksum still
// fills in what the message says).
RolandRefusal parseRolandMessage(const uint8_t* bytes, int length, RolandMessage* message);
