#include "voice/roland_link.h"

#include "platform/midi_port.h"
#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/memory_areas.h"
#include "voice/mpu401.h"
#include "voice/voice_session.h"

uint8_t midiIn[midiBufferSize];

namespace {

uint8_t midiOut[rolandDataSetLongest];  // a Roland message being built

// Our own messages coming back. No instrument sends a request, so a request
// coming in is ours, and the data sets sent before it have had their turn
// (echoes come back in the order the messages went out). A data set we sent
// comes back exactly as we sent it, and so does the instrument's answer when
// we read back what we wrote: each data set sent is taken for its echo once,
// whether it came back while we were sending (nothing listens then; the
// interface keeps those bytes for us) or after. Until the link has shown
// whether it echoes, the message behind such a data set decides: our
// request's echo, or the same data set a second time, says it was an echo.
// What is known so far stays in voiceSession.echoes.
constexpr unsigned echoLookAheadMs = 200;  // a whole data set's wire time and more

// The data sets sent whose echoes may still come.
enum { pendingCapacity = 72 };
struct SentDataSet {
  int length;  // 0: its echo has come, or it has had its turn
  uint8_t bytes[rolandDataSetLongest];
};
SentDataSet pending[pendingCapacity];
int pendingNext = 0;

// The rest of a stopped read's reply, still to come.
struct AbandonedReply {
  int address = 0, size = 0, bytesDue = 0;
};
AbandonedReply abandoned;
// Other messages that may come among it before the instrument counts as done.
enum { strayMessagesMost = 16 };

// A message read ahead to decide about the one before it.
uint8_t heldBytes[midiBufferSize];
int heldCount = 0;

void forgetPending() {
  for (SentDataSet& entry : pending) entry.length = 0;
}

// The notice stands a while, and the instrument's answer comes meanwhile:
// the time it stood is not taken from the answer's bound.
uint64_t noticeStoodMs = 0;

void heardEcho() {
  voiceSession.echoes = linkEchoes;
  if (!voiceSession.echoSaid) {
    uint64_t saidAt = monotonicMs();
    sayLink(linkHearsItself);
    noticeStoodMs += monotonicMs() - saidAt;
  }
  voiceSession.echoSaid = true;
}

// The data set sent that m (length bytes, or its first length bytes when
// whole is false) repeats, or -1.
int pendingMatch(const uint8_t* m, int length, bool whole) {
  for (int k = 1; k <= pendingCapacity; ++k) {
    int place = (pendingNext - k + pendingCapacity) % pendingCapacity;
    const SentDataSet& entry = pending[place];
    if (entry.length == 0 || (whole ? entry.length != length : entry.length < length)) continue;
    int i = 0;
    while (i < length && entry.bytes[i] == m[i]) ++i;
    if (i == length) return place;
  }
  return -1;
}

// What came in while we were sending: our request, or the start of a data
// set we sent, is an echo.
void lookAtPassedOver() {
  static uint8_t bytes[midiBufferSize];
  int count = mpuTakePassedOver(bytes, midiBufferSize);
  for (int at = 0; at < count; ++at) {
    if (bytes[at] != sysExStart) continue;
    int end = at + 1;
    while (end < count && bytes[end] != sysExStart) ++end;
    const uint8_t* m = bytes + at;
    int length = end - at;
    if (length < rolandHeaderLength || m[rolandIdAt] != rolandId || m[rolandModelAt] != currentModel().modelId) continue;
    if (m[rolandCommandAt] == rq1Command) {
      heardEcho();
    } else if (int place = pendingMatch(m, length, false); place >= 0) {
      pending[place].length = 0;
      heardEcho();
    }
  }
}

LinkResult passOverAbandonedReply();

bool isRolandMessage(const uint8_t* m, int length) {
  return length >= rolandHeaderLength && m[0] == sysExStart && m[rolandIdAt] == rolandId;
}

bool isDataSet(const uint8_t* m, int length) { return isRolandMessage(m, length) && m[rolandCommandAt] == dt1Command; }

// The data set sent, for its echo.
void remember(const uint8_t* m, int length) {
  if (voiceSession.echoes == linkDoesNotEcho || length > rolandDataSetLongest) return;
  SentDataSet& entry = pending[pendingNext];
  entry.length = length;
  for (int i = 0; i < length; ++i) entry.bytes[i] = m[i];
  pendingNext = (pendingNext + 1) % pendingCapacity;
}

// The instrument's gap rule, the one place it is written: a data set leaves
// the model's dataSetGapMs after the last one or later. What is left of it
// now (0 when none was sent, or the clock started again).
unsigned gapLeftMs() {
  uint64_t now = monotonicMs(), gap = static_cast<uint64_t>(currentModel().dataSetGapMs);
  if (!voiceSession.dataSetSent || now < voiceSession.lastDataSetMs || now - voiceSession.lastDataSetMs >= gap) return 0;
  return static_cast<unsigned>(gap - (now - voiceSession.lastDataSetMs));
}

// A wait of the link's, as the wire's are: in the host's event wait.
void waitForTheInstrumentsBuffer() {
  for (unsigned left = gapLeftMs(); left > 0; left = gapLeftMs()) idleWait(left);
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

// The message behind a data set that repeats one we sent, on a link not yet
// known to echo: true when it shows the data set was an echo. It is kept to
// be read next, unless it is the same data set again (one of the two was the
// echo, and they are alike).
// *stopped when Esc ended the wait (under an MpuStopWatch).
bool nextShowsAnEcho(const uint8_t* candidate, int candidateLength, bool* stopped) {
  int next = 0;
  *stopped = mpuReceiveSysEx(heldBytes, midiBufferSize, &next, echoLookAheadMs) == linkStopped;
  if (*stopped) return false;
  heldCount = next;  // when nothing came behind it in time, what began is kept
  RolandMessage after{};
  const uint8_t* start = nullptr;
  int length = 0;
  if (next == 0 || parseLast(heldBytes, next, &after, &start, &length) != rolandAccepted) return false;
  if (after.command == rq1Command) return true;
  if (length != candidateLength) return false;
  for (int i = 0; i < length; ++i)
    if (start[i] != candidate[i]) return false;
  heldCount = 0;
  heardEcho();
  return false;
}

// A data set of our unit that is no echo: the instrument answers.
void noteAnswer(const RolandMessage& message) {
  if (message.command != dt1Command || message.device != voiceSession.unitDeviceId) return;
  voiceSession.instrumentAnswered = true;
  voiceSession.oneWay = voiceSession.oneWaySaid = false;
}

}  // namespace

LinkResult sendToInstrument(const uint8_t* message, int length, SendNotice notice) {
  bool dataSet = isDataSet(message, length);
  if (dataSet) waitForTheInstrumentsBuffer();
  LinkResult result = mpuEnterUart();
  if (result == linkDone) result = passOverAbandonedReply();
  if (result == linkDone && dataSet) remember(message, length);  // before it goes: its echo may come while it is being sent
  for (int i = 0; i < length && result == linkDone; ++i) result = mpuWriteByte(message[i]);
  if (dataSet) {
    voiceSession.lastDataSetMs = monotonicMs();
    voiceSession.dataSetSent = true;
  }
  if (notice == sayingALostPort) noteLostPort();
  if (isRolandMessage(message, length)) lookAtPassedOver();
  if (result == linkDone && midiPortLost()) return linkPortLost;
  return result;
}

void forgetDataSetGap() { voiceSession.dataSetSent = false; }

LinkResult sendRolandRequest(int address, int size) {
  return sendToInstrument(midiOut, buildRolandRequest(midiOut, voiceSession.unitDeviceId, address, size));
}

LinkResult sendRolandDataSet(int address, const uint8_t* data, int count) {
  return sendToInstrument(midiOut, buildRolandDataSet(midiOut, voiceSession.unitDeviceId, address, data, count));
}

LinkResult receiveRolandMessage(RolandMessage* message, RolandRefusal* refusal) {
  uint64_t deadline = monotonicMs() + mpuReplyMs;
  noticeStoodMs = 0;
  lookAtPassedOver();
  for (;;) {
    deadline += noticeStoodMs;
    noticeStoodMs = 0;
    // A message read ahead, whole or begun, comes first; idleWait(0) tells
    // the reader of keys that the program has waited for something since it
    // last looked (it has: for this message).
    int count = heldCount;
    for (int i = 0; i < heldCount; ++i) midiIn[i] = heldBytes[i];
    if (heldCount > 0) idleWait(0);
    heldCount = 0;
    if (count == 0 || midiIn[count - 1] != sysExEnd) {
      int more = 0;
      LinkResult result = mpuReceiveSysEx(midiIn + count, midiBufferSize - count, &more, msLeft(deadline));
      count += more;
      if (result == linkNoReply && !voiceSession.instrumentAnswered) voiceSession.oneWay = true;
      if (result == linkNoReply && voiceSession.oneWay) return linkOneWay;
      if (result != linkDone) return result;
    }
    const uint8_t* start = nullptr;
    int length = 0;
    *refusal = parseLast(midiIn, count, message, &start, &length);
    if (*refusal == refusedFraming && start[0] != sysExStart) continue;  // the tail of a message missed while sending
    if (*refusal != rolandAccepted) return linkDone;
    if (message->command == rq1Command) {
      heardEcho();
      forgetPending();
      continue;
    }
    int place = voiceSession.echoes == linkDoesNotEcho ? -1 : pendingMatch(start, length, true);
    if (place < 0) {
      noteAnswer(*message);
      return linkDone;
    }
    pending[place].length = 0;
    if (voiceSession.echoes == linkEchoes) {
      heardEcho();
      continue;
    }
    bool stopped = false;
    if (nextShowsAnEcho(start, length, &stopped)) continue;  // the request's echo is read next and passed over
    if (stopped) return linkStopped;
    if (voiceSession.echoes == echoUnknown) voiceSession.echoes = linkDoesNotEcho;
    noteAnswer(*message);
    return linkDone;  // *message is still the data set in midiIn
  }
}

void abandonReply(int address, int size, int bytesDue) { abandoned = {address, size, bytesDue}; }

namespace {

// Each message within the bound of one reply, as many as the data sets due
// and a few others; a reply that stops coming leaves nothing to wait for.
// Esc (under a stop watch) leaves the rest for the next message.
LinkResult passOverAbandonedReply() {
  int messagesMost = abandoned.bytesDue / dataSetMostBytes + 1 + strayMessagesMost;
  LinkResult result = linkDone;
  for (int taken = 0; abandoned.bytesDue > 0 && taken < messagesMost; ++taken) {
    RolandMessage message;
    RolandRefusal refusal = refusedFraming;
    if ((result = receiveRolandMessage(&message, &refusal)) != linkDone) break;
    bool inRange = message.address >= abandoned.address && message.address < abandoned.address + abandoned.size;
    if (refusal == rolandAccepted && message.command == dt1Command && message.device == voiceSession.unitDeviceId && inRange)
      abandoned.bytesDue -= message.dataLength;
  }
  if (result == linkStopped) return linkStopped;  // the message waits: the rest is left for the next
  abandoned.bytesDue = 0;  // the rest is not coming: not this message's fault
  return linkDone;
}

}  // namespace

void forgetMessagesInFlight() {
  abandoned = {};
  forgetPending();
  heldCount = 0;
  uint8_t passed[1];
  mpuTakePassedOver(passed, 1);  // and forgets the rest
}
