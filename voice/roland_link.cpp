#include "voice/roland_link.h"

#include "platform/midi_port.h"
#include "platform/timing.h"
#include "voice/instrument_unit.h"
#include "voice/memory_areas.h"
#include "voice/mpu401.h"
#include "voice/voice_session.h"

namespace {

// Our own messages coming back. No instrument sends a request, so a request
// coming in is ours, and the data sets sent before it have had their turn
// (echoes come back in the order the messages went out). A data set we sent
// comes back exactly as we sent it, and so does the instrument's answer when
// we read back what we wrote: each data set sent is taken for its echo once,
// whether it came back while we were sending (nothing listens then; the
// interface keeps those bytes for us) or after. Until the link has shown
// whether it echoes, the message behind such a data set decides: our
// request's echo, or the same data set a second time, says it was an echo.
// What is known so far stays in voiceSession.echoes; the data sets sent,
// the rest of a stopped read's reply and a message read ahead in the
// session's MessagesInFlight.
constexpr unsigned echoLookAheadMs = 200;  // a whole data set's wire time and more

// Other messages that may come among an abandoned reply before the instrument counts as done.
enum { strayMessagesMost = 16 };

void forgetPending() {
  for (SentDataSet& entry : voiceSession.pending) entry.length = 0;
}

// The notice stands a while, and the instrument's answer comes meanwhile:
// the time it stood (returned) is not taken from the answer's bound.
uint64_t heardEcho() {
  voiceSession.echoes = linkEchoes;
  uint64_t stoodMs = 0;
  if (!voiceSession.echoSaid) {
    uint64_t saidAt = monotonicMs();
    sayLink(linkHearsItself);
    stoodMs = monotonicMs() - saidAt;
  }
  voiceSession.echoSaid = true;
  return stoodMs;
}

// The data set sent that m (length bytes, or its first length bytes when
// whole is false) repeats, or -1.
int pendingMatch(const uint8_t* m, int length, bool whole) {
  for (int k = 1; k <= pendingCapacity; ++k) {
    int place = (voiceSession.pendingNext - k + pendingCapacity) % pendingCapacity;
    const SentDataSet& entry = voiceSession.pending[place];
    if (entry.length == 0 || (whole ? entry.length != length : entry.length < length)) continue;
    int i = 0;
    while (i < length && entry.bytes[i] == m[i]) ++i;
    if (i == length) return place;
  }
  return -1;
}

// What came in while we were sending: our request, or the start of a data
// set we sent, is an echo. Returns how long a notice of it stood.
uint64_t lookAtPassedOver() {
  std::array<uint8_t, midiBufferSize> bytes;
  int count = mpuTakePassedOver(bytes.data(), midiBufferSize);
  uint64_t stoodMs = 0;
  for (int at = 0; at < count; ++at) {
    if (bytes[at] != sysExStart) continue;
    int end = at + 1;
    while (end < count && bytes[end] != sysExStart) ++end;
    const uint8_t* m = bytes.data() + at;
    int length = end - at;
    if (length < rolandHeaderLength || m[rolandIdAt] != rolandId || m[rolandModelAt] != currentModel().modelId) continue;
    if (m[rolandCommandAt] == rq1Command) {
      stoodMs += heardEcho();
    } else if (int place = pendingMatch(m, length, false); place >= 0) {
      voiceSession.pending[place].length = 0;
      stoodMs += heardEcho();
    }
  }
  return stoodMs;
}

LinkResult passOverAbandonedReply();

bool isRolandMessage(const uint8_t* m, int length) {
  return length >= rolandHeaderLength && m[0] == sysExStart && m[rolandIdAt] == rolandId;
}

bool isDataSet(const uint8_t* m, int length) { return isRolandMessage(m, length) && m[rolandCommandAt] == dt1Command; }

// The data set sent, for its echo.
void remember(const uint8_t* m, int length) {
  if (voiceSession.echoes == linkDoesNotEcho || length > rolandDataSetLongest) return;
  SentDataSet& entry = voiceSession.pending[voiceSession.pendingNext];
  entry.length = length;
  for (int i = 0; i < length; ++i) entry.bytes[i] = m[i];
  voiceSession.pendingNext = (voiceSession.pendingNext + 1) % pendingCapacity;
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
// *stopped when Esc ended the wait (under an MpuStopWatch); *stoodMs grows
// by how long a notice of an echo stood.
bool nextShowsAnEcho(const uint8_t* candidate, int candidateLength, bool* stopped, uint64_t* stoodMs) {
  int next = 0;
  *stopped = mpuReceiveSysEx(voiceSession.heldBytes, midiBufferSize, &next, echoLookAheadMs) == linkStopped;
  if (*stopped) return false;
  voiceSession.heldCount = next;  // when nothing came behind it in time, what began is kept
  RolandMessage after{};
  const uint8_t* start = nullptr;
  int length = 0;
  if (next == 0 || parseLast(voiceSession.heldBytes, next, &after, &start, &length) != rolandAccepted) return false;
  if (after.command == rq1Command) return true;
  if (length != candidateLength) return false;
  for (int i = 0; i < length; ++i)
    if (start[i] != candidate[i]) return false;
  voiceSession.heldCount = 0;
  *stoodMs += heardEcho();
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

// The message is built where it is sent from.
LinkResult sendRolandRequest(int address, int size) {
  uint8_t message[rolandRequestLength];
  return sendToInstrument(message, buildRolandRequest(message, voiceSession.unitDeviceId, address, size));
}

LinkResult sendRolandDataSet(int address, const uint8_t* data, int count) {
  uint8_t message[rolandDataSetLongest];
  return sendToInstrument(message, buildRolandDataSet(message, voiceSession.unitDeviceId, address, data, count));
}

LinkResult receiveRolandMessage(MidiIn& midiIn, RolandMessage* message, RolandRefusal* refusal) {
  uint64_t deadline = monotonicMs() + mpuReplyMs;
  uint64_t stoodMs = lookAtPassedOver();
  for (;;) {
    deadline += stoodMs;
    stoodMs = 0;
    // A message read ahead, whole or begun, comes first; idleWait(0) tells
    // the reader of keys that the program has waited for something since it
    // last looked (it has: for this message).
    int count = voiceSession.heldCount;
    for (int i = 0; i < count; ++i) midiIn[i] = voiceSession.heldBytes[i];
    if (count > 0) idleWait(0);
    voiceSession.heldCount = 0;
    if (count == 0 || midiIn[count - 1] != sysExEnd) {
      int more = 0;
      LinkResult result = mpuReceiveSysEx(midiIn.data() + count, midiBufferSize - count, &more, msLeft(deadline));
      count += more;
      if (result == linkNoReply && !voiceSession.instrumentAnswered) voiceSession.oneWay = true;
      if (result == linkNoReply && voiceSession.oneWay) return linkOneWay;
      if (result != linkDone) return result;
    }
    const uint8_t* start = nullptr;
    int length = 0;
    *refusal = parseLast(midiIn.data(), count, message, &start, &length);
    if (*refusal == refusedFraming && start[0] != sysExStart) continue;  // the tail of a message missed while sending
    if (*refusal != rolandAccepted) return linkDone;
    if (message->command == rq1Command) {
      stoodMs += heardEcho();
      forgetPending();
      continue;
    }
    int place = voiceSession.echoes == linkDoesNotEcho ? -1 : pendingMatch(start, length, true);
    if (place < 0) {
      noteAnswer(*message);
      return linkDone;
    }
    voiceSession.pending[place].length = 0;
    if (voiceSession.echoes == linkEchoes) {
      stoodMs += heardEcho();
      continue;
    }
    bool stopped = false;
    if (nextShowsAnEcho(start, length, &stopped, &stoodMs)) continue;  // the request's echo is read next and passed over
    if (stopped) return linkStopped;
    if (voiceSession.echoes == echoUnknown) voiceSession.echoes = linkDoesNotEcho;
    noteAnswer(*message);
    return linkDone;  // *message is still the data set in midiIn
  }
}

void abandonReply(int address, int size, int bytesDue) { voiceSession.abandoned = {address, size, bytesDue}; }

namespace {

// Each message within the bound of one reply, as many as the data sets due
// and a few others; a reply that stops coming leaves nothing to wait for.
// Esc (under a stop watch) leaves the rest for the next message.
LinkResult passOverAbandonedReply() {
  AbandonedReply& abandoned = voiceSession.abandoned;
  int messagesMost = abandoned.bytesDue / dataSetMostBytes + 1 + strayMessagesMost;
  LinkResult result = linkDone;
  for (int taken = 0; abandoned.bytesDue > 0 && taken < messagesMost; ++taken) {
    MidiIn midiIn;
    RolandMessage message;
    RolandRefusal refusal = refusedFraming;
    if ((result = receiveRolandMessage(midiIn, &message, &refusal)) != linkDone) break;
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
  static_cast<MessagesInFlight&>(voiceSession) = MessagesInFlight{};
  uint8_t passed[1];
  mpuTakePassedOver(passed, 1);  // and forgets the rest
}
