#pragma once
// Roland exclusive messages to our unit and from it, through the MPU-401:
// requests and data sets go out from midiOut, what comes back is read into
// midiIn. A cable that brings the editor's own output back (a MIDI thru or
// merge box, a loopback) is recognised: such echoes are passed over, said
// once, and never taken as the instrument's answer.
#include <cstdint>

#include "voice/link_result.h"
#include "voice/roland_messages.h"

enum { midiBufferSize = 512 };
extern uint8_t midiOut[midiBufferSize];  // the message going out
extern uint8_t midiIn[midiBufferSize];   // the message coming in; a longer one keeps its last bytes

// A request (RQ1) for size bytes from address.
void sendRolandRequest(int address, int size);
// A data set (DT1) to address; its dataLength data bytes already stand in
// midiOut after the header (from rolandHeaderLength on).
void sendRolandDataSet(int address, int dataLength);

// The instrument's next message: linkDone with *refusal saying whether it is
// a Roland message of model 16h (and, when it is, *message what it says),
// linkNoInterface, linkNoReply, or linkStopped for Esc under an MpuStopWatch.
// Waits at most mpuReplyMs in all.
LinkResult receiveRolandMessage(RolandMessage* message, RolandRefusal* refusal);

// A read stopped before its reply had all come: the data sets still due
// (bytesDue bytes of the range from address) are passed over before the next
// message goes out, so that no later exchange takes them for its own answer.
void abandonReply(int address, int size, int bytesDue);

// Forgets the data sets whose echoes may still come, a message read ahead and
// what came in while the editor sent, for a new session.
void forgetMessagesInFlight();
