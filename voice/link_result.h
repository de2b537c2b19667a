#pragma once
// What came of an exchange with the instrument, one vocabulary for every
// exchange, and the words for it. The voice layer returns these and shows
// nothing; the layer that shows things says them.
#include <string>

enum LinkResult {
  linkDone,
  linkStopped,       // the caller asked to stop; what arrived is kept
  linkNoInterface,
  linkNoReply,
  linkBadReply,
  linkPortLost,      // the host's MIDI port went away
  linkNotStored,     // a write: the instrument holds something else afterwards
  linkHearsItself,   // the input brings back what the editor sent
  linkOneWay,        // a request unanswered by an instrument that has answered none: it does not answer
  linkResultCount
};

// The notice for a result on its own ("No reply from the D-10"), the same
// within a sentence ("no reply from the D-10"), and the short words after a
// verdict ("Not stored: no reply"); "" for linkDone. A one-way instrument's
// notice says what that means the first time, until it has been said
// ("The D-10 does not answer requests: changes are sent, nothing is read
// back"), then "Cannot read the D-10: it does not answer requests".
std::string linkNotice(LinkResult result);
std::string linkNoticeInSentence(LinkResult result);
std::string linkProblem(LinkResult result);
// What every store or restore to a one-way instrument says: "Sent, not
// verified: the instrument does not answer requests".
std::string sentNotVerifiedText();

// Set by the layer that shows things: hears results that come up in the
// middle of other work (a port lost during an edit, echoes), once each until
// they are over. Nothing is said while it is unset.
extern void (*sayLinkResult)(LinkResult result);

void sayLink(LinkResult result);  // through sayLinkResult, when set

// Called after each message sent: when it found the host's MIDI port gone,
// says so, once, until the port has been back.
void noteLostPort();

// What came of a send made in the middle of editing (a changed value, a
// note): a fault is said once, until a send goes through again, and not at
// all when the same fault was the last said (by Get, say); a lost port is
// left to noteLostPort, which has said it.
void saySendResult(LinkResult result);
// Called by the layer that shows results, for each one it has said.
void noteLinkResultSaid(LinkResult result);
