#pragma once
// Messages to our unit and from it, through the MPU-401: every message to the
// instrument leaves through sendToInstrument, which keeps the instrument's
// pace; what comes back is read into the receiver's midiIn. A cable that brings the
// editor's own output back (a MIDI thru or merge box, a loopback) is
// recognised: such echoes are passed over, said once, and never taken as the
// instrument's answer.
#include <array>
#include <cstdint>

#include "voice/link_result.h"
#include "voice/roland_messages.h"

enum { midiBufferSize = 512 };
// A message coming in, as a receiver holds it; a longer one keeps its last bytes.
using MidiIn = std::array<uint8_t, midiBufferSize>;

// What the link remembers of the messages under way (the session holds it:
// voice/voice_session.h). A data set sent, for its echo: length 0 once its
// echo has come or it has had its turn.
enum { pendingCapacity = 72 };
struct SentDataSet {
  int length = 0;
  uint8_t bytes[rolandDataSetLongest]{};
  bool operator==(const SentDataSet&) const = default;
};
// The rest of a stopped read's reply, still to come.
struct AbandonedReply {
  int address = 0, size = 0, bytesDue = 0;
  bool operator==(const AbandonedReply&) const = default;
};
struct MessagesInFlight {
  SentDataSet pending[pendingCapacity]{};  // the data sets sent whose echoes may still come
  int pendingNext = 0;
  AbandonedReply abandoned;
  uint8_t heldBytes[midiBufferSize]{};     // a message read ahead to decide about the one before it
  int heldCount = 0;
  bool operator==(const MessagesInFlight&) const = default;
};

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

// The instrument's next message, into midiIn: linkDone with *refusal saying
// whether it is a Roland message of the model's (and, when it is, *message
// what it says, its data within midiIn), linkNoInterface, linkNoReply, or
// linkStopped for Esc under an MpuStopWatch. Waits at most mpuReplyMs in all.
// No reply from an instrument that has sent no data set of our unit on this
// link makes the link one-way, and on a one-way link it is linkOneWay; a data
// set of our unit ends that.
LinkResult receiveRolandMessage(MidiIn& midiIn, RolandMessage* message, RolandRefusal* refusal);

// A read stopped before its reply had all come: the data sets still due
// (bytesDue bytes of the range from address) are passed over before the next
// message goes out, so that no later exchange takes them for its own answer.
void abandonReply(int address, int size, int bytesDue);

// Forgets the data sets whose echoes may still come, a message read ahead and
// what came in while the editor sent, for a new session.
void forgetMessagesInFlight();
