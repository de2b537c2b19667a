#pragma once
// Messages to our unit and from it, through the MPU-401: every message to the
// instrument leaves through sendToInstrument, which keeps the instrument's
// pace; what comes back is read into midiIn. A cable that brings the
// editor's own output back (a MIDI thru or merge box, a loopback) is
// recognised: such echoes are passed over, said once, and never taken as the
// instrument's answer.
#include <cstdint>

#include "voice/link_result.h"
#include "voice/roland_messages.h"

enum { midiBufferSize = 512 };
extern uint8_t midiIn[midiBufferSize];  // the message coming in; a longer one keeps its last bytes

// Whether to say a lost port once (noteLostPort) after the message.
enum SendNotice { sayingALostPort, quietly };

// The one way to the instrument: a whole message (a request, a data set, a
// note) of length bytes. A data set (F0 41 .. 12) waits out the model's dataSetGapMs
// since the last one first; the rest of a stopped read's reply is passed
// over before anything goes. Returns linkDone, linkNoInterface, linkStopped
// (Esc while passing that reply over, under an MpuStopWatch: nothing sent),
// or linkPortLost when the host's port has gone.
LinkResult sendToInstrument(const uint8_t* message, int length, SendNotice notice = sayingALostPort);
// Forgets when the last data set went out, for a clock that starts again.
void forgetDataSetGap();

// A request (RQ1) for size bytes from address.
LinkResult sendRolandRequest(int address, int size);
// A data set (DT1) of count bytes (their low 7 bits) to address.
LinkResult sendRolandDataSet(int address, const uint8_t* data, int count);

// The instrument's next message: linkDone with *refusal saying whether it is
// a Roland message of model 16h (and, when it is, *message what it says),
// linkNoInterface, linkNoReply, or linkStopped for Esc under an MpuStopWatch.
// Waits at most mpuReplyMs in all. No reply from an instrument that has sent
// no data set of our unit on this link makes the link one-way, and on a
// one-way link it is linkOneWay; a data set of our unit ends that.
LinkResult receiveRolandMessage(RolandMessage* message, RolandRefusal* refusal);

// A read stopped before its reply had all come: the data sets still due
// (bytesDue bytes of the range from address) are passed over before the next
// message goes out, so that no later exchange takes them for its own answer.
void abandonReply(int address, int size, int bytesDue);

// Forgets the data sets whose echoes may still come, a message read ahead and
// what came in while the editor sent, for a new session.
void forgetMessagesInFlight();
