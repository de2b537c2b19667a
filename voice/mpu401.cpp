#include "voice/mpu401.h"

#include "platform/io_ports.h"
#include "platform/keyboard.h"
#include "platform/midi_bytes.h"
#include "platform/mpu401_codes.h"
#include "platform/timing.h"
#include "voice/voice_session.h"

LinkResult mpuFault = linkDone;

namespace {

enum { pollMs = 1 };

// What came in while we sent and did not listen: the last of it is kept for
// the receiving side to look at (its own output coming back, say).
enum { passedOverMost = 512 };
uint8_t passedOver[passedOverMost];
int passedOverCount = 0;

void passOver(uint8_t byte) {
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

bool watchingForStop = false;
uint64_t nextStopLookMs = 0;

// Under an MpuStopWatch: true, with mpuFault linkStopped, once Esc has been typed.
bool stopAsked() {
  if (!watchingForStop || monotonicMs() < nextStopLookMs) return false;
  nextStopLookMs = monotonicMs() + mpuStopLookMs;
  if (!escapePressed()) return false;
  if (mpuFault == linkDone) mpuFault = linkStopped;
  return true;
}

uint64_t deadlineIn(unsigned ms) { return monotonicMs() + ms; }
unsigned acknowledgeBound() { return voiceSession.interfaceSilent ? mpuSilentAcknowledgeMs : mpuAcknowledgeMs; }

void fail(LinkResult fault) {
  if (mpuFault == linkDone) mpuFault = fault;
  if (fault == linkNoInterface) voiceSession.interfaceSilent = true;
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

// readByteBy for a reply: under an MpuStopWatch, Esc ends the wait too.
bool readReplyByteBy(uint64_t deadline, uint8_t* byte) {
  while (status() & mpuReceiveEmpty) {
    if (monotonicMs() >= deadline || stopAsked()) return false;
    idleWait(pollMs);
  }
  if (stopAsked()) return false;  // bytes that keep coming do not keep it from looking
  *byte = portIn(mpuDataPort);
  return true;
}

void resetThenCommand(uint8_t command) {
  mpuFault = linkDone;
  portOut(mpuStatusPort, mpuResetCommand);
  if (!(status() & mpuReceiveEmpty)) passOver(portIn(mpuDataPort));
  mpuCommand(command);
}

}  // namespace

bool mpuReadyToWrite() { return !(status() & mpuTransmitBusy); }

void mpuWriteByte(uint8_t byte) {
  if (mpuFault != linkDone) return;
  uint64_t deadline = deadlineIn(acknowledgeBound());
  Intake intake = startIntake();
  for (;;) {
    uint8_t now = status();
    if (!(now & mpuReceiveEmpty)) {
      passOver(portIn(mpuDataPort));  // we do not listen while we send
      tookByte(&intake);
    } else if (!(now & mpuTransmitBusy)) {
      portOut(mpuDataPort, byte);
      return;
    } else {
      idleWait(pollMs);
    }
    if (monotonicMs() >= deadline) {
      fail(linkNoInterface);
      return;
    }
  }
}

void mpuCommand(uint8_t command) {
  if (mpuFault != linkDone) return;
  uint64_t deadline = deadlineIn(acknowledgeBound());
  if (command != mpuResetCommand && !waitForClear(mpuTransmitBusy, deadline)) {
    fail(linkNoInterface);
    return;
  }
  portOut(mpuStatusPort, command);
  uint8_t byte = 0;
  Intake intake = startIntake();
  do {
    if (!readByteBy(deadline, &byte) || (byte != mpuAcknowledge && monotonicMs() >= deadline)) {
      fail(linkNoInterface);
      return;
    }
    tookByte(&intake);
    if (byte != mpuAcknowledge) passOver(byte);
  } while (byte != mpuAcknowledge);
  voiceSession.interfaceSilent = false;
}

int mpuTakePassedOver(uint8_t* buffer, int capacity) {
  int count = passedOverCount < capacity ? passedOverCount : capacity;
  for (int i = 0; i < count; ++i) buffer[i] = passedOver[passedOverCount - count + i];
  passedOverCount = 0;
  return count;
}

MpuStopWatch::MpuStopWatch(bool watching) : before(watchingForStop) {
  watchingForStop = watching;
  nextStopLookMs = 0;
}
MpuStopWatch::~MpuStopWatch() { watchingForStop = before; }

void mpuEnterUart() { resetThenCommand(mpuUartCommand); }
void mpuShutdown() { resetThenCommand(mpuThruCommand); }

int mpuReceiveSysEx(uint8_t* buffer, int capacity, unsigned boundMs) {
  int count = 0;
  if (mpuFault != linkDone || capacity <= 0) return 0;
  uint64_t deadline = deadlineIn(boundMs);
  Intake intake = startIntake();
  for (;;) {
    uint8_t byte = 0;
    if (!readReplyByteBy(deadline, &byte) || monotonicMs() >= deadline) {
      fail(linkNoReply);  // unless Esc was first
      return count;
    }
    tookByte(&intake);
    if (byte >= firstRealTime) continue;
    if (count == capacity) {
      for (int i = 1; i < capacity; ++i) buffer[i - 1] = buffer[i];
      --count;
    }
    buffer[count++] = byte;
    if (byte == sysExEnd) return count;
  }
}
