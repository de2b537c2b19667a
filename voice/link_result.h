#pragma once
// What came of an exchange with the instrument, one vocabulary for every
// exchange, and the words for it. The voice layer returns these and shows
// nothing; the layer that shows things says them.

enum LinkResult {
  linkDone,
  linkStopped,       // the caller asked to stop; what arrived is kept
  linkNoInterface,
  linkNoReply,
  linkBadReply,
  linkPortLost,      // the host's MIDI port went away
  linkNotStored,     // a write: the instrument holds something else afterwards
  linkHearsItself,   // the input brings back what the editor sent
  linkResultCount
};

// The notice for a result on its own ("No reply from the D-10"), the same
// within a sentence ("no reply from the D-10"), and the short words after a
// verdict ("Not stored: no reply"); "" for linkDone.
const char* linkNotice(LinkResult result);
const char* linkNoticeInSentence(LinkResult result);
const char* linkProblem(LinkResult result);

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
