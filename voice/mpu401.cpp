#include "voice/mpu401.h"

#include "platform/io_ports.h"
#include "platform/keyboard.h"
#include "platform/midi_bytes.h"
#include "platform/mpu401_codes.h"
#include "platform/timing.h"
#include "voice/voice_session.h"

namespace {

enum { pollMs = 1 };

// What came in while we sent and did not listen: the last of it is kept for
// the receiving side to look at (its own output coming back, say).
void passOver(uint8_t byte) {
  uint8_t* passedOver = voiceSession.passedOver;
  int& passedOverCount = voiceSession.passedOverCount;
  if (byte >= firstRealTime) return;
  if (passedOverCount == passedOverMost) {
    for (int i = 1; i < passedOverMost; ++i) passedOver[i - 1] = passedOver[i];
    --passedOverCount;
  }
  passedOver[passedOverCount++] = byte;
}

// A MIDI wire brings about three bytes a millisecond, and a host port hands
// over no more than a message or two at once. Bytes that keep coming faster
// (an input that never stops) are taken at the wire's pace, with the host's
// wait in between, so each loop still reaches its deadline, on a virtual
// clock too, and does not spin meanwhile.
enum { wireBytesPerMs = 4, burstBytes = 512 };

struct Intake {
  uint64_t startMs;
  uint64_t taken;
};

Intake startIntake() { return {monotonicMs(), 0}; }

void tookByte(Intake* intake) {
  ++intake->taken;
  if (intake->taken > burstBytes + (monotonicMs() - intake->startMs) * wireBytesPerMs) idleWait(pollMs);
}

uint8_t status() { return portIn(mpuStatusPort); }

// Under an MpuStopWatch: true once Esc has been typed.
bool stopAsked() {
  if (!voiceSession.watchingForStop || monotonicMs() < voiceSession.nextStopLookMs) return false;
  voiceSession.nextStopLookMs = monotonicMs() + mpuStopLookMs;
  return escapePressed();
}

uint64_t deadlineIn(unsigned ms) { return monotonicMs() + ms; }
unsigned acknowledgeBound() { return voiceSession.interfaceSilent ? mpuSilentAcknowledgeMs : mpuAcknowledgeMs; }

LinkResult fail(LinkResult fault) {
  if (fault == linkNoInterface) voiceSession.interfaceSilent = true;
  return fault;
}

// Waits until the status port shows clear what mask selects; false at the deadline.
bool waitForClear(uint8_t mask, uint64_t deadline) {
  while (status() & mask) {
    if (monotonicMs() >= deadline) return false;
    idleWait(pollMs);
  }
  return true;
}

bool readByteBy(uint64_t deadline, uint8_t* byte) {
  if (!waitForClear(mpuReceiveEmpty, deadline)) return false;
  *byte = portIn(mpuDataPort);
  return true;
}

// readByteBy for a reply: linkNoReply at the deadline, and under an
// MpuStopWatch, linkStopped at Esc.
LinkResult readReplyByteBy(uint64_t deadline, uint8_t* byte) {
  while (status() & mpuReceiveEmpty) {
    if (monotonicMs() >= deadline) return linkNoReply;
    if (stopAsked()) return linkStopped;
    idleWait(pollMs);
  }
  if (stopAsked()) return linkStopped;  // bytes that keep coming do not keep it from looking
  *byte = portIn(mpuDataPort);
  return linkDone;
}

LinkResult resetThenCommand(uint8_t command) {
  portOut(mpuStatusPort, mpuResetCommand);
  if (!(status() & mpuReceiveEmpty)) passOver(portIn(mpuDataPort));
  return mpuCommand(command);
}

}  // namespace

bool mpuReadyToWrite() { return !(status() & mpuTransmitBusy); }

LinkResult mpuWriteByte(uint8_t byte) {
  uint64_t deadline = deadlineIn(acknowledgeBound());
  Intake intake = startIntake();
  for (;;) {
    uint8_t now = status();
    if (!(now & mpuReceiveEmpty)) {
      passOver(portIn(mpuDataPort));  // we do not listen while we send
      tookByte(&intake);
    } else if (!(now & mpuTransmitBusy)) {
      portOut(mpuDataPort, byte);
      return linkDone;
    } else {
      idleWait(pollMs);
    }
    if (monotonicMs() >= deadline) return fail(linkNoInterface);
  }
}

LinkResult mpuCommand(uint8_t command) {
  uint64_t deadline = deadlineIn(acknowledgeBound());
  if (command != mpuResetCommand && !waitForClear(mpuTransmitBusy, deadline)) return fail(linkNoInterface);
  portOut(mpuStatusPort, command);
  uint8_t byte = 0;
  Intake intake = startIntake();
  do {
    if (!readByteBy(deadline, &byte) || (byte != mpuAcknowledge && monotonicMs() >= deadline))
      return fail(linkNoInterface);
    tookByte(&intake);
    if (byte != mpuAcknowledge) passOver(byte);
  } while (byte != mpuAcknowledge);
  voiceSession.interfaceSilent = false;
  return linkDone;
}

int mpuTakePassedOver(uint8_t* buffer, int capacity) {
  int& passedOverCount = voiceSession.passedOverCount;
  int count = passedOverCount < capacity ? passedOverCount : capacity;
  for (int i = 0; i < count; ++i) buffer[i] = voiceSession.passedOver[passedOverCount - count + i];
  passedOverCount = 0;
  return count;
}

MpuStopWatch::MpuStopWatch(bool watching) : before(voiceSession.watchingForStop) {
  voiceSession.watchingForStop = watching;
  voiceSession.nextStopLookMs = 0;
}
MpuStopWatch::~MpuStopWatch() { voiceSession.watchingForStop = before; }

LinkResult mpuEnterUart() { return resetThenCommand(mpuUartCommand); }
LinkResult mpuShutdown() { return resetThenCommand(mpuThruCommand); }

LinkResult mpuReceiveSysEx(uint8_t* buffer, int capacity, int* count, unsigned boundMs) {
  *count = 0;
  if (capacity <= 0) return linkDone;
  uint64_t deadline = deadlineIn(boundMs);
  Intake intake = startIntake();
  for (;;) {
    uint8_t byte = 0;
    LinkResult read = readReplyByteBy(deadline, &byte);
    if (read == linkDone && monotonicMs() >= deadline) read = linkNoReply;
    if (read != linkDone) return fail(read);
    tookByte(&intake);
    if (byte >= firstRealTime) continue;
    if (*count == capacity) {
      for (int i = 1; i < capacity; ++i) buffer[i - 1] = buffer[i];
      --*count;
    }
    buffer[(*count)++] = byte;
    if (byte == sysExEnd) return linkDone;
  }
}
