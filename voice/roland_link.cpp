#include "voice/roland_link.h"

#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/mpu401.h"

uint8_t midiOut[midiBufferSize];
uint8_t midiIn[midiBufferSize];

namespace {

// Echoes come back in the order the messages went out. No instrument sends a
// request, so a request coming in is our own, and the data sets sent before
// it had their chance to come back first. A data set that comes in exactly
// as one we sent may be its echo or, after a read-back, the instrument's
// true answer: until the link has shown whether it echoes, the message after
// it decides (our request's echo follows at once on a looped cable).
enum EchoKnowledge { echoUnknown, linkEchoes, linkDoesNotEcho };
EchoKnowledge echoKnowledge = echoUnknown;
bool echoSaid = false;
constexpr unsigned echoLookAheadMs = 200;  // a whole data set's wire time and more

// The data sets sent since the last request's echo, whose echoes may still come.
enum { pendingCapacity = 72 };
struct SentDataSet {
  int length;
  uint8_t bytes[rolandDataSetLongest];
};
SentDataSet pending[pendingCapacity];
int pendingCount = 0, pendingNext = 0;

// A message read ahead to decide about the one before it.
uint8_t heldBytes[midiBufferSize];
int heldCount = 0;

void sendMessage(int length) {
  mpuEnterUart();
  for (int i = 0; i < length; ++i) mpuWriteByte(midiOut[i]);
  noteLostPort();
}

void remember(int length) {
  if (echoKnowledge == linkDoesNotEcho || length > rolandDataSetLongest) return;
  SentDataSet& entry = pending[pendingNext];
  entry.length = length;
  for (int i = 0; i < length; ++i) entry.bytes[i] = midiOut[i];
  pendingNext = (pendingNext + 1) % pendingCapacity;
  if (pendingCount < pendingCapacity) ++pendingCount;
}

// The place in pending of a data set sent exactly so, or -1.
int pendingMatch(const uint8_t* m, int length) {
  for (int k = 0; k < pendingCount; ++k) {
    const SentDataSet& entry = pending[(pendingNext - 1 - k + pendingCapacity) % pendingCapacity];
    if (entry.length != length) continue;
    int i = 0;
    while (i < length && entry.bytes[i] == m[i]) ++i;
    if (i == length) return (pendingNext - 1 - k + pendingCapacity) % pendingCapacity;
  }
  return -1;
}

void forget(int place) { pending[place].length = -1; }

// The notice stands a while, and the instrument's answer comes meanwhile:
// the time it stood is not taken from the answer's bound.
void heardEcho(uint64_t* deadline) {
  echoKnowledge = linkEchoes;
  if (!echoSaid) {
    uint64_t saidAt = monotonicMs();
    sayLink(linkHearsItself);
    *deadline += monotonicMs() - saidAt;
  }
  echoSaid = true;
}

// The message in buffer[0 .. count - 1] runs from its last F0 to the end.
RolandRefusal parseLast(const uint8_t* buffer, int count, RolandMessage* message, const uint8_t** start, int* length) {
  int at = count - 1;
  while (at >= 0 && buffer[at] != sysExStart) --at;
  *start = buffer + (at < 0 ? 0 : at);
  *length = at < 0 ? count : count - at;
  if (at < 0) return refusedFraming;
  return parseRolandMessage(*start, *length, message);
}

unsigned msLeft(uint64_t deadline) {
  uint64_t now = monotonicMs();
  return now >= deadline ? 0 : static_cast<unsigned>(deadline - now);
}

}  // namespace

void sendRolandRequest(int address, int size) { sendMessage(buildRolandRequest(midiOut, unitDeviceId, address, size)); }

void sendRolandDataSet(int address, int dataLength) {
  int length = buildRolandDataSet(midiOut, unitDeviceId, address, midiOut + rolandHeaderLength, dataLength);
  sendMessage(length);
  remember(length);
}

LinkResult receiveRolandMessage(RolandMessage* message, RolandRefusal* refusal) {
  uint64_t deadline = monotonicMs() + mpuReplyMs;
  for (;;) {
    // A message read ahead, whole or begun, comes first, as if it had just
    // come in (waiting on nothing, as the reader of keys needs to hear).
    int count = heldCount;
    for (int i = 0; i < heldCount; ++i) midiIn[i] = heldBytes[i];
    if (heldCount > 0) idleWait(0);
    heldCount = 0;
    if (count == 0 || midiIn[count - 1] != sysExEnd) {
      count += mpuReceiveSysEx(midiIn + count, midiBufferSize - count, msLeft(deadline));
      if (mpuFault != linkDone) return mpuFault;
    }
    const uint8_t* start = nullptr;
    int length = 0;
    *refusal = parseLast(midiIn, count, message, &start, &length);
    if (*refusal != rolandAccepted) return linkDone;
    if (message->command == rq1Command) {
      heardEcho(&deadline);
      pendingCount = pendingNext = 0;  // what was sent before it has had its turn
      continue;
    }
    int place = echoKnowledge == linkDoesNotEcho ? -1 : pendingMatch(start, length);
    if (place < 0) return linkDone;
    if (echoKnowledge == linkEchoes) {
      forget(place);
      heardEcho(&deadline);
      continue;
    }
    // Unknown yet: an echo of our request comes right behind an echoed data set.
    int next = mpuReceiveSysEx(heldBytes, midiBufferSize, echoLookAheadMs);
    if (mpuFault == linkNoReply) mpuFault = linkDone;  // no echo came behind it; what began is kept
    if (mpuFault != linkDone) return mpuFault;
    RolandMessage after{};
    const uint8_t* afterStart = nullptr;
    int afterLength = 0;
    bool echoedRequest = next > 0 && parseLast(heldBytes, next, &after, &afterStart, &afterLength) == rolandAccepted &&
                         after.command == rq1Command;
    heldCount = next;
    if (!echoedRequest) {
      echoKnowledge = linkDoesNotEcho;
      pendingCount = pendingNext = 0;
      return linkDone;  // *message is still the data set in midiIn
    }
    forget(place);  // its echo; the request's echo is read next and passed over
  }
}

void resetEchoes() {
  echoKnowledge = echoUnknown;
  echoSaid = false;
  pendingCount = pendingNext = heldCount = 0;
}
