#pragma once
// The MPU-401 MIDI interface in UART mode, reached through its two ports.
// Every wait has a bound and each routine returns what it ran into (linkDone,
// linkNoInterface, linkNoReply, or linkStopped for Esc under an
// MpuStopWatch); a message stops at its first fault, so nothing behind the
// interface can hold the program.
#include <cstdint>

#include "voice/link_result.h"

// What the driver keeps between its routines (the session holds it:
// voice/voice_session.h): what came in while a message went out, when
// nothing listens (the last passedOverMost bytes, real-time bytes left out),
// and whether a read the user may stop is under way (MpuStopWatch), with
// when it next looks at the keyboard.
enum { passedOverMost = 512 };
struct MpuDriverState {
  uint8_t passedOver[passedOverMost]{};
  int passedOverCount = 0;
  bool watchingForStop = false;
  uint64_t nextStopLookMs = 0;
  bool operator==(const MpuDriverState&) const = default;
};

// The bounds, in milliseconds: the busy bit and a command's acknowledge,
// the same after an interface that did not answer (so a missing one costs
// little on every later message), and a whole reply.
enum : unsigned { mpuAcknowledgeMs = 500, mpuSilentAcknowledgeMs = 20, mpuReplyMs = 1200 };
// How often a read the user may stop looks at the keyboard while it waits.
enum : unsigned { mpuStopLookMs = 50 };

// For as long as one lives, a read the user may stop is under way: the wait
// for each byte of a reply looks for Esc at least every mpuStopLookMs,
// however much else comes in (a flood of active sensing or clock, or
// nothing at all), and Esc ends the reply there (linkStopped).
class MpuStopWatch {
 public:
  explicit MpuStopWatch(bool watching);
  ~MpuStopWatch();
  MpuStopWatch(const MpuStopWatch&) = delete;
  MpuStopWatch& operator=(const MpuStopWatch&) = delete;

 private:
  bool before;
};

LinkResult mpuWriteByte(uint8_t byte);
// Whether the interface takes a byte now: a writer that asks first never waits
// for the wire (nor for the pause after an exclusive message).
bool mpuReadyToWrite();
LinkResult mpuCommand(uint8_t command);
LinkResult mpuEnterUart();

// The bytes that came in while a message went out (nothing listens then),
// real-time bytes left out, since the last call: the last capacity of them
// into buffer; returns how many.
int mpuTakePassedOver(uint8_t* buffer, int capacity);
LinkResult mpuShutdown();
// Stores received bytes, real-time bytes (F8..FF, which MIDI lets stand
// anywhere) dropped, until an F7 is stored; when more than capacity bytes
// come, the oldest are dropped, so the buffer always ends with the last ones
// received. *count says how many are held. Waits at most boundMs (then
// linkNoReply), and under an MpuStopWatch no longer than until Esc.
LinkResult mpuReceiveSysEx(uint8_t* buffer, int capacity, int* count, unsigned boundMs = mpuReplyMs);
