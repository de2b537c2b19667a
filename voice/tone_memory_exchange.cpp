#include "voice/tone_memory_exchange.h"

#include "voice/instrument_exchange.h"
#include "voice/instrument_unit.h"
#include "voice/link_message.h"
#include "voice/mpu401.h"
#include "voice/roland_messages.h"
#include "voice/roland_sending.h"
#include "voice/voice_image.h"

namespace {

// One request asks for a row of the grid: the instrument answers with a data
// set a slot, and a request to stop waits for at most the rest of the row.
enum { slotsPerRequest = 4, rangeSize = slotsPerRequest * toneSlotSize };
enum { dataSetTrailer = 2 };  // checksum and F7
enum { mostReplies = rangeSize / 16 };  // data sets of 16 bytes at the least

// The data set that ends the count bytes received, from the D-10 at our
// device ID: its start in midiOut, or -1.
int lastDataSet(int count) {
  int start = count - 1;
  while (start >= 0 && midiOut[start] != sysExStart) --start;
  if (start < 0 || count - start < rolandHeaderLength + 1 + dataSetTrailer) return -1;
  const uint8_t* m = midiOut + start;
  if (m[rolandIdAt] != rolandId || m[rolandDeviceAt] != unitDeviceId || m[rolandModelAt] != d10ModelId ||
      m[rolandCommandAt] != dt1Command)
    return -1;
  unsigned sum = 0;
  for (int i = rolandAddressAt; i < count - start - 1; ++i) {
    if (m[i] & 0x80) return -1;
    sum += m[i];
  }
  return sum % 128 == 0 ? start : -1;
}

ToneLinkResult linkFault() { return mpuFault == mpuNoInterface ? toneLinkNoInterface : toneLinkNoReply; }

// Asks for size bytes from rangeStart and takes the data sets that answer it
// into into[0 .. size - 1], marking each byte in arrived, until all have come;
// a slot's worth of bytes that has come whole is marked in filled at once
// (when given). Before each reply progress (when given) hears which tone of
// the range, counted from firstTone, comes next.
ToneLinkResult readRange(int rangeStart, int size, uint8_t* into, bool* arrived, bool* filled, int firstTone,
                         bool (*progress)(int), bool* stopping) {
  sendRolandRequest(rangeStart, size);
  if (mpuFault != mpuOk) return linkFault();
  int missing = size;
  for (int replies = 0; missing > 0; ++replies) {
    if (replies == mostReplies) return toneLinkBadReply;  // data sets that never complete the range
    if (progress && !*stopping && !progress(firstTone + (size - missing) / toneSlotSize)) *stopping = true;
    int received = mpuReceiveSysEx(midiOut, midiBufferSize);
    if (mpuFault != mpuOk) return linkFault();
    int start = lastDataSet(received);
    if (start < 0) return toneLinkBadReply;
    int offset = rolandNumber(midiOut + start + rolandAddressAt) - rangeStart;
    for (int i = start + rolandHeaderLength; i < received - dataSetTrailer; ++i, ++offset) {
      if (offset < 0 || offset >= size) return toneLinkBadReply;
      into[offset] = midiOut[i];
      if (!arrived[offset]) --missing;
      arrived[offset] = true;
    }
    for (int s = 0; filled && s < size / toneSlotSize; ++s) {
      bool whole = true;
      for (int i = 0; i < toneSlotSize && whole; ++i) whole = arrived[s * toneSlotSize + i];
      if (whole) filled[s] = true;
    }
  }
  return toneLinkOk;
}

// Slots first .. first + count - 1, one request.
ToneLinkResult readSlots(int first, int count, uint8_t (*slots)[toneSlotSize], bool* filled, bool (*progress)(int),
                         bool* stopping) {
  bool arrived[rangeSize] = {};
  return readRange(slotAddress(first), count * toneSlotSize, slots[first], arrived, filled + first, first + 1, progress,
                   stopping);
}

void showFault(ToneLinkResult result) {
  if (result == toneLinkNoInterface) showLinkMessage("No MIDI interface");
  if (result == toneLinkNoReply) showLinkMessage("No reply from the D-10");
  if (result == toneLinkBadReply) showLinkMessage("Bad reply from the D-10");
}

}  // namespace

ToneLinkResult readToneMemory(uint8_t (*slots)[toneSlotSize], bool* filled, bool (*progress)(int tone)) {
  bool stopping = false;
  for (int first = 0; first < toneSlotCount && !stopping; first += slotsPerRequest) {
    ToneLinkResult result = readSlots(first, slotsPerRequest, slots, filled, progress, &stopping);
    if (result != toneLinkOk) {
      showFault(result);
      return result;
    }
  }
  return stopping ? toneLinkStopped : toneLinkOk;
}

ToneLinkResult sendToneSlot(int slot, const uint8_t* data, int count) {
  for (int i = 0; i < count; ++i) midiOut[rolandHeaderLength + i] = data[i] & 0x7F;  // a higher byte would be a status byte
  sendRolandDataSet(slotAddress(slot), count);
  return mpuFault == mpuOk ? toneLinkOk : linkFault();
}

ToneLinkResult writeToneSlot(int slot, const uint8_t* data, int count, uint8_t* heldNow) {
  if (ToneLinkResult sent = sendToneSlot(slot, data, count); sent != toneLinkOk) return sent;
  static uint8_t readBack[toneSlotCount][toneSlotSize];
  bool filled[toneSlotCount] = {};
  bool stopping = false;
  ToneLinkResult result = readSlots(slot, 1, readBack, filled, nullptr, &stopping);
  if (result != toneLinkOk) return result;
  copyBytes(heldNow, readBack[slot], toneSlotSize);
  for (int i = 0; i < count; ++i)
    if (heldNow[i] != (data[i] & 0x7F)) return toneLinkKeptOther;
  return toneLinkOk;
}

ToneLinkResult readMemory(int address, int size, uint8_t* data) {
  if (size <= 0 || size > rangeSize) return toneLinkBadReply;
  bool arrived[rangeSize] = {};
  bool stopping = false;
  return readRange(address, size, data, arrived, nullptr, 1, nullptr, &stopping);
}
