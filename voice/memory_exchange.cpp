#include "voice/memory_exchange.h"

#include "voice/instrument_unit.h"
#include "voice/mpu401.h"
#include "voice/roland_link.h"
#include "voice/voice_session.h"

namespace {

enum { strayMessagesMost = 16 };  // other messages taken before a reply counts as not coming

// The next message from the instrument, into midiIn, as a data set from our
// unit: true with it in *message; false when none came within the bound (*fault says
// why) or what came was something else (*other set; *damaged as well when it
// was a data set from our unit with a wrong checksum, its header in *message).
bool receiveDataSet(MidiIn& midiIn, RolandMessage* message, bool* other, LinkResult* fault, bool* damaged = nullptr) {
  *other = false;
  RolandRefusal refusal = refusedFraming;
  if ((*fault = receiveRolandMessage(midiIn, message, &refusal)) != linkDone) return false;
  bool ours = message->command == dt1Command && message->device == voiceSession.unitDeviceId;
  if (damaged) *damaged = refusal == refusedChecksum && ours;
  bool taken = refusal == rolandAccepted && ours;
  *other = !taken;
  return taken;
}

// One request's worth of a range being read. The instrument answers in
// address order, each data set where the one before it ended; a reply that
// comes wrong (a wrong checksum, an address other than the next) is not
// taken, and the data set it stood for is asked for again, once, when the
// replies to the request are over: the one request a bad reply costs.
struct RangeRead {
  int address;        // of the range
  int first, count;   // the request's bytes within the range
  uint8_t* data;
  bool* arrived;
  int missing = 0;    // of the request's bytes
  int asked = 0;      // where the request under way starts, from address
  int next = 0;       // where the next reply should start, from address
  int end = 0;        // where the replies to the request under way end
  bool badReply = false;
  enum { askedAgainMost = memoryRequestMost / dataSetMostBytes };
  int askedAgainAt[askedAgainMost];
  int askedAgain = 0;

  LinkResult ask(int from, int bytes) {
    asked = next = from;
    end = from + bytes;
    return sendRolandRequest(address + from, bytes);
  }

  // A data set from our unit, intact or not: its bytes taken when it is the
  // reply expected next. False for one that is no reply to this request.
  bool take(const RolandMessage& message, bool intact, int* arrivedCount) {
    int offset = message.address - address, length = message.dataLength;
    if (offset + length <= first || offset >= first + count) return false;
    if (!intact || offset != next || offset + length > end) {
      badReply = true;
      next += length;  // past the data set it stands for
      return true;
    }
    for (int i = offset; i < offset + length; ++i) {
      data[i] = message.data[i - offset];
      if (!arrived[i]) --missing, ++*arrivedCount;
      arrived[i] = true;
    }
    next += length;
    return true;
  }

  bool repliesOver() const { return next >= end; }

  // Asks again for what a bad reply stood for: the missing bytes from the
  // first one missing, a data set's worth at most (*sent: what came of the
  // request). False, with their address in *at, when they have been asked
  // for again already.
  bool askAgain(int* at, LinkResult* sent) {
    int from = first;
    while (arrived[from]) ++from;
    *at = address + from;
    for (int i = 0; i < askedAgain; ++i)
      if (askedAgainAt[i] == from) return false;
    if (askedAgain == askedAgainMost) return false;
    askedAgainAt[askedAgain++] = from;
    int bytes = 0;
    while (from + bytes < first + count && !arrived[from + bytes] && bytes < dataSetMostBytes) ++bytes;
    *sent = ask(from, bytes);
    return true;
  }
};

}  // namespace

LinkResult readMemoryRange(int address, int size, uint8_t* data, bool* arrived, const std::function<bool(int)>& progress) {
  int arrivedCount = 0;
  for (int i = 0; i < size; ++i) arrivedCount += arrived[i];
  voiceSession.badReplyAt = -1;
  MpuStopWatch watch(progress != nullptr);
  for (int first = 0; first < size; first += memoryRequestMost) {
    RangeRead read{address, first, size - first < memoryRequestMost ? size - first : memoryRequestMost, data, arrived};
    if (LinkResult sent = read.ask(first, read.count); sent != linkDone) return sent;
    for (int i = first; i < first + read.count; ++i) read.missing += !arrived[i];
    // A stop ends the read at once; the rest of the reply under way is passed over later.
    auto stopped = [&] {
      if (!read.repliesOver()) abandonReply(address + read.asked, read.end - read.asked, read.end - read.next);
      return linkStopped;
    };
    for (int strays = 0; read.missing > 0;) {
      if (!read.repliesOver()) {
        MidiIn midiIn;
        RolandMessage message;
        bool other = false, damaged = false;
        LinkResult fault = linkDone;
        if (receiveDataSet(midiIn, &message, &other, &fault, &damaged) || damaged) {
          // Damaged data sets for no request of ours are taken as other messages are.
          if (!read.take(message, !damaged, &arrivedCount) && damaged && ++strays > strayMessagesMost) return linkBadReply;
          if (progress && !progress(arrivedCount)) return stopped();
          continue;
        }
        if (other && ++strays > strayMessagesMost) return linkBadReply;
        if (other) continue;
        if (fault == linkStopped) return stopped();
        if (fault == linkNoInterface || !read.badReply) return fault;
      }
      // The replies are over, or stopped coming after a bad one: ask again or give up.
      if (!read.badReply) return linkNoReply;  // replies that did not fill their request
      int at = 0;
      LinkResult sent = linkDone;
      if (!read.askAgain(&at, &sent)) {
        voiceSession.badReplyAt = at;
        return linkBadReply;
      }
      if (sent != linkDone) return sent;
    }
  }
  return linkDone;
}

LinkResult readBackAndCheck(int address, const uint8_t* expected, int count, uint8_t* held) {
  if (count > memoryRequestMost) return linkBadReply;
  if (voiceSession.oneWay) return linkOneWay;  // nothing to wait for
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
    if (LinkResult result = sendRolandDataSet(address + sent, bytes + sent, length); result != linkDone) return result;
    sent += length;
  }
  return readBackAndCheck(address, bytes, count, held);
}
