#pragma once
// The MPU-401 MIDI interface in UART mode, reached through its two ports.
// Every wait has a bound; what a message ran into is kept in mpuFault until
// the next mpuEnterUart, and once a bound has been hit the routines of that
// message return at once, so nothing behind the interface can hold the
// program.
#include <cstdint>

#include "voice/link_result.h"

// linkDone, linkNoInterface or linkNoReply.
extern LinkResult mpuFault;

// The bounds, in milliseconds: the busy bit and a command's acknowledge,
// the same after an interface that did not answer (so a missing one costs
// little on every later message), and a whole reply.
enum : unsigned { mpuAcknowledgeMs = 500, mpuSilentAcknowledgeMs = 20, mpuReplyMs = 1200 };

void mpuWriteByte(uint8_t byte);
// Whether the interface takes a byte now: a writer that asks first never waits
// for the wire (nor for the pause after an exclusive message).
bool mpuReadyToWrite();
void mpuCommand(uint8_t command);
void mpuEnterUart();
// The bytes that came in while a message went out (nothing listens then),
// real-time bytes left out, since the last call: the last capacity of them
// into buffer; returns how many.
int mpuTakePassedOver(uint8_t* buffer, int capacity);
void mpuShutdown();
// Stores received bytes, real-time bytes (F8..FF, which MIDI lets stand
// anywhere) dropped, until an F7 is stored; when more than capacity bytes
// come, the oldest are dropped, so the buffer always ends with the last ones
// received. Returns how many are held. Waits at most boundMs.
int mpuReceiveSysEx(uint8_t* buffer, int capacity, unsigned boundMs = mpuReplyMs);
