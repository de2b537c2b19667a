#pragma once
// What one editing session leaves in the voice layer, and the one reset that
// starts a session, so nothing of an earlier session in the same process
// (tests, fuzzing) is taken for its own. The voices (workingVoice,
// snapshotVoice, the kept voice), the partial being edited, the test note,
// and the edited areas keep their names where
// they are declared; what the link and the notes otherwise remember is
// gathered here.

#include <cstdint>

#include "voice/link_result.h"

enum { noRunKey = -1 };
enum LinkEchoes { echoUnknown, linkEchoes, linkDoesNotEcho };

struct VoiceSession {
  int runKeySounding = noRunKey;    // a run's note from its Note On to its end, or noRunKey
  bool interfaceSilent = false;     // the last acknowledge wait ran out: the next ones are short
  bool lostPortSaid = false;        // a lost port has been said, and has not been back since
  LinkEchoes echoes = echoUnknown;  // what the link was found to do with the editor's own messages
  bool echoSaid = false;            // that the link echoes has been said
  int badReplyAt = -1;              // where the last read's reply came wrong twice (linkBadReply), or -1
  bool dataSetSent = false;         // a data set has gone out: the next keeps the gap after it
  uint64_t lastDataSetMs = 0;       // when the last data set had gone out
  LinkResult sendFaultSaid = linkDone;  // a send's fault said in the middle of editing, until a send goes through
};
extern VoiceSession voiceSession;

// All three voices and the edited areas zero, partial 1, no note sounding,
// no fault, nothing known of the link, no message in flight.
void resetVoiceSession();
// Another link in the same session: what was found out about the one before
// (its echoes, a silent interface, a lost port) and the messages still in
// flight on it count for nothing on the new one.
void forgetTheLink();
