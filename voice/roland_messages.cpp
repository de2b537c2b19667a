/*
 * Builds requests and data sets in the caller's buffer, and checks and takes apart messages that
 * come in. Both builders write the trailer last, because its checksum is summed over the address
 * and body already in place. The parser copies no data: it fills the message with numbers and a
 * pointer into the bytes it was given.
 */
#include "voice/roland_messages.h"

namespace {

void putHeader(uint8_t* out, uint8_t device, uint8_t command, int address) {
  const uint8_t header[rolandAddressAt] = {sysExStart, rolandId, static_cast<uint8_t>(device & 0x7F), currentModel().modelId, command};
  for (int i = 0; i < rolandAddressAt; ++i) out[i] = header[i];
  putRolandDigits(out + rolandAddressAt, address);
}

// Checksum and F7 after the body (address on) that ends at out + end.
int putTrailer(uint8_t* out, int end) {
  out[end] = rolandChecksum(out + rolandAddressAt, end - rolandAddressAt);
  out[end + 1] = sysExEnd;
  return end + rolandTrailerLength;
}

}  // namespace

uint8_t rolandChecksum(const uint8_t* bytes, int count) {
  unsigned sum = 0;
  for (int i = 0; i < count; ++i) sum += bytes[i];
  // The outer % 128 turns 128 into 0 when the sum is already a multiple; a sum of 130 gives 126,
  // making 256 together.
  return static_cast<uint8_t>((128 - sum % 128) % 128);
}

int buildRolandRequest(uint8_t* out, uint8_t device, int address, int size) {
  putHeader(out, device, rq1Command, address);
  putRolandDigits(out + rolandHeaderLength, size);
  return putTrailer(out, rolandHeaderLength + 3);
}

int buildRolandDataSet(uint8_t* out, uint8_t device, int address, const uint8_t* data, int count) {
  // Data first: it may already stand where it goes, and the header does not overlap it.
  for (int i = 0; i < count; ++i) out[rolandHeaderLength + i] = data[i] & 0x7F;
  putHeader(out, device, dt1Command, address);
  return putTrailer(out, rolandHeaderLength + count);
}

// Every refusal but refusedChecksum returns before *message is written, so its old contents
// remain.
RolandRefusal parseRolandMessage(const uint8_t* m, int length, RolandMessage* message) {
  // The length test comes first, so the fixed header positions read below lie inside the message.
  if (length < rolandHeaderLength + 1 + rolandTrailerLength || m[0] != sysExStart || m[length - 1] != sysExEnd)
    return refusedFraming;
  if (m[rolandIdAt] != rolandId) return refusedMaker;
  if (m[rolandModelAt] != currentModel().modelId) return refusedModel;
  if (m[rolandCommandAt] != rq1Command && m[rolandCommandAt] != dt1Command) return refusedCommand;
  for (int i = 1; i < length - 1; ++i)
    if (m[i] & 0x80) return refusedHighBit;
  // The size digits are read below at a fixed place, so a request must have its exact length.
  if (m[rolandCommandAt] == rq1Command && length != rolandRequestLength) return refusedFraming;
  int checksumAt = length - rolandTrailerLength;
  // What the message says stands even when the checksum fails: where a bad reply claims to belong.
  message->device = m[rolandDeviceAt];
  message->command = m[rolandCommandAt];
  message->address = rolandNumber(m + rolandAddressAt);
  // Valid only while the caller's buffer keeps these bytes; for a request it points at the size
  // digits.
  message->data = m + rolandHeaderLength;
  message->dataLength = checksumAt - rolandHeaderLength;
  message->size = message->command == rq1Command ? rolandNumber(m + rolandHeaderLength) : 0;
  if (rolandChecksum(m + rolandAddressAt, checksumAt - rolandAddressAt) != m[checksumAt]) return refusedChecksum;
  return rolandAccepted;
}
