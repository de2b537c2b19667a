#include "voice/tone_memory_exchange.h"

#include "voice/instrument_unit.h"
#include "voice/mpu401.h"
#include "voice/roland_link.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// One request asks for a row of the grid: the instrument answers with a data
// set a slot, and what a stop leaves to pass over is at most the rest of the row.
enum { slotsPerRequest = 4, rangeSize = slotsPerRequest * toneSlotSize };
enum { mostReplies = rangeSize / 16 };  // data sets of 16 bytes at the least

// What a request's data sets have brought so far, before any of it is kept.
struct Range {
  int start, size;
  uint8_t bytes[rangeSize];
  bool arrived[rangeSize];
  int missing;
};

bool whole(const Range& range, int first, int count) {
  for (int i = first; i < first + count; ++i)
    if (!range.arrived[i]) return false;
  return true;
}

// The next data set from our unit, taken into range only when all of it lies
// within the range (and, reading slots, within one slot).
LinkResult takeDataSet(Range* range, bool bySlot) {
  MidiIn midiIn;
  RolandMessage reply{};
  RolandRefusal refusal = refusedFraming;
  if (LinkResult result = receiveRolandMessage(midiIn, &reply, &refusal); result != linkDone) return result;
  if (refusal != rolandAccepted || reply.device != voiceSession.unitDeviceId || reply.command != dt1Command) return linkBadReply;
  int offset = reply.address - range->start;
  if (offset < 0 || offset + reply.dataLength > range->size) return linkBadReply;
  if (bySlot && offset / toneSlotSize != (offset + reply.dataLength - 1) / toneSlotSize) return linkBadReply;
  for (int i = 0; i < reply.dataLength; ++i, ++offset) {
    range->bytes[offset] = reply.data[i];
    if (!range->arrived[offset]) --range->missing;
    range->arrived[offset] = true;
  }
  return linkDone;
}

// Asks for size bytes from rangeStart and takes the data sets that answer it
// until all have come. Reading slots (filled given), each slot is copied into
// into and marked in filled as soon as it has come whole; otherwise into gets
// the whole range once it has come. Before each reply progress (when given)
// hears which tone of the range, counted from firstTone, comes next; a stop
// ends the read there, the rest of the reply left to pass over.
LinkResult readRange(int rangeStart, int size, uint8_t* into, bool* filled, int firstTone, bool (*progress)(int)) {
  Range range{rangeStart, size, {}, {}, size};
  bool taken[slotsPerRequest] = {};
  // A lost port has been said; the replies are still waited for, since the port may be back by then.
  if (LinkResult sent = sendRolandRequest(rangeStart, size); sent != linkDone && sent != linkPortLost) return sent;
  for (int replies = 0; range.missing > 0; ++replies) {
    if (replies == mostReplies) return linkBadReply;  // data sets that never complete the range
    LinkResult result = progress && !progress(firstTone + (size - range.missing) / toneSlotSize)
                            ? linkStopped
                            : takeDataSet(&range, filled != nullptr);
    if (result == linkStopped) abandonReply(rangeStart, size, range.missing);
    if (result != linkDone) return result;
    for (int s = 0; filled && s < size / toneSlotSize; ++s) {
      if (taken[s] || !whole(range, s * toneSlotSize, toneSlotSize)) continue;
      copyBytes(into + s * toneSlotSize, range.bytes + s * toneSlotSize, toneSlotSize);
      filled[s] = taken[s] = true;
    }
  }
  if (!filled) copyBytes(into, range.bytes, size);
  return linkDone;
}

// Slots first .. first + count - 1, one request.
LinkResult readSlots(int first, int count, uint8_t (*slots)[toneSlotSize], bool* filled, bool (*progress)(int)) {
  return readRange(slotAddress(first), count * toneSlotSize, slots[first], filled + first, first + 1, progress);
}

}  // namespace

LinkResult readToneMemory(uint8_t (*slots)[toneSlotSize], bool* filled, bool (*progress)(int tone)) {
  MpuStopWatch watch(progress != nullptr);
  for (int first = 0; first < toneSlotCount; first += slotsPerRequest)
    if (LinkResult result = readSlots(first, slotsPerRequest, slots, filled, progress); result != linkDone) return result;
  return linkDone;
}

LinkResult sendToneSlot(int slot, const uint8_t* data, int count) {
  return sendRolandDataSet(slotAddress(slot), data, count);  // a higher byte goes out as its low 7 bits
}

LinkResult writeToneSlot(int slot, const uint8_t* data, int count, uint8_t* heldNow) {
  if (LinkResult sent = sendToneSlot(slot, data, count); sent != linkDone) return sent;
  if (voiceSession.oneWay) return linkOneWay;  // sent, and nothing to read back
  bool filled = false;
  LinkResult result = readRange(slotAddress(slot), toneSlotSize, heldNow, &filled, slot + 1, nullptr);
  if (result != linkDone) return result;
  for (int i = 0; i < count; ++i)
    if (heldNow[i] != (data[i] & 0x7F)) return linkNotStored;
  return linkDone;
}

LinkResult readMemory(int address, int size, uint8_t* data) {
  if (size <= 0 || size > rangeSize) return linkBadReply;
  return readRange(address, size, data, nullptr, 1, nullptr);
}
