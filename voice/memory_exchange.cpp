#include "voice/memory_exchange.h"

#include "platform/midi_port.h"
#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/mpu401.h"
#include "voice/roland_link.h"

namespace {

enum { strayMessagesMost = 16 };  // other messages taken before a reply counts as not coming
// The instrument takes a data set in through a small exclusive buffer: the
// next one waits this long after it at the least, whatever the interface does.
enum { dataSetGapMs = 20 };
uint64_t lastDataSetMs = 0;
bool dataSetSent = false;

void waitForTheInstrumentsBuffer() {
  uint64_t now = monotonicMs();
  if (dataSetSent && now >= lastDataSetMs && now - lastDataSetMs < dataSetGapMs)
    delayMs(static_cast<unsigned>(dataSetGapMs - (now - lastDataSetMs)));
}

LinkResult sendResult() {
  if (mpuFault == linkNoInterface || mpuFault == linkStopped) return mpuFault;
  if (mpuFault != linkDone) return linkNoReply;
  return midiPortLost() ? linkPortLost : linkDone;
}

LinkResult receiveFault() { return mpuFault == linkNoInterface || mpuFault == linkStopped ? mpuFault : linkNoReply; }

// The next message from the instrument, as a data set from our unit: true
// with it in *message; false when none came within the bound (mpuFault says
// why) or what came was something else (*other set).
bool receiveDataSet(RolandMessage* message, bool* other) {
  *other = false;
  RolandRefusal refusal = refusedFraming;
  if (receiveRolandMessage(message, &refusal) != linkDone) return false;
  bool taken = refusal == rolandAccepted && message->command == dt1Command && message->device == unitDeviceId;
  *other = !taken;
  return taken;
}

}  // namespace

LinkResult readMemoryRange(int address, int size, uint8_t* data, bool* arrived, bool (*progress)(int)) {
  int arrivedCount = 0;
  for (int i = 0; i < size; ++i) arrivedCount += arrived[i];
  MpuStopWatch watch(progress != nullptr);
  for (int first = 0; first < size; first += memoryRequestMost) {
    int count = size - first < memoryRequestMost ? size - first : memoryRequestMost;
    sendRolandRequest(address + first, count);
    if (LinkResult sent = sendResult(); sent != linkDone) return sent;
    int missing = 0;
    for (int i = first; i < first + count; ++i) missing += !arrived[i];
    // A stop ends the read at once; the rest of the reply is passed over later.
    auto stopped = [&] {
      if (missing > 0) abandonReply(address + first, count, missing);
      return linkStopped;
    };
    for (int strays = 0; missing > 0;) {
      RolandMessage message;
      bool other = false;
      if (!receiveDataSet(&message, &other)) {
        if (!other) return mpuFault == linkStopped ? stopped() : receiveFault();
        if (++strays > strayMessagesMost) return linkBadReply;
        continue;
      }
      for (int i = 0; i < message.dataLength; ++i) {
        int offset = message.address - address + i;
        if (offset < first || offset >= first + count) continue;  // not what this request asked for
        data[offset] = message.data[i];
        if (!arrived[offset]) --missing, ++arrivedCount;
        arrived[offset] = true;
      }
      if (progress && !progress(arrivedCount)) return stopped();
    }
  }
  return linkDone;
}

LinkResult sendMemoryData(int address, const uint8_t* data, int count) {
  waitForTheInstrumentsBuffer();
  for (int i = 0; i < count; ++i) midiOut[rolandHeaderLength + i] = data[i];
  sendRolandDataSet(address, count);
  lastDataSetMs = monotonicMs();
  dataSetSent = true;
  return sendResult();
}

LinkResult readBackAndCheck(int address, const uint8_t* expected, int count, uint8_t* held) {
  if (count > memoryRequestMost) return linkBadReply;
  bool arrived[memoryRequestMost] = {};
  LinkResult result = readMemoryRange(address, count, held, arrived, nullptr);
  if (result != linkDone) return result;
  for (int i = 0; i < count; ++i)
    if (held[i] != (expected[i] & 0x7F)) return linkNotStored;
  return linkDone;
}

LinkResult storeMemoryBytes(int address, const uint8_t* bytes, int count, uint8_t* held) {
  if (count > memoryRequestMost) return linkBadReply;
  for (int sent = 0; sent < count;) {
    int length = count <= dataSetMostBytes ? count : dataSetBytesFrom(address + sent, address + count);
    if (LinkResult result = sendMemoryData(address + sent, bytes + sent, length); result != linkDone) return result;
    sent += length;
  }
  return readBackAndCheck(address, bytes, count, held);
}
