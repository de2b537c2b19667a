#pragma once
// What one editing session keeps in the voice layer, in one place, and the
// one reset that starts a session, so nothing of an earlier session in the
// same process (tests, fuzzing) is taken for its own: the voices, the
// partial being edited, the test note, the edited areas, the unit and what
// the link and the notes remember. Everything reaches it as voiceSession.
#include <cstdint>
#include <string>

#include "voice/edited_areas.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/link_result.h"
#include "voice/mpu401.h"
#include "voice/roland_link.h"
#include "voice/voice_image.h"

enum { noRunKey = -1 };
enum LinkEchoes { echoUnknown, linkEchoes, linkDoesNotEcho };

// What was found out about the link the editor is on, which another link
// (forgetTheLink) does not inherit.
struct LinkFindings {
  bool interfaceSilent = false;     // the last acknowledge wait ran out: the next ones are short
  bool lostPortSaid = false;        // a lost port has been said, and has not been back since
  LinkEchoes echoes = echoUnknown;  // what the link was found to do with the editor's own messages
  bool echoSaid = false;            // that the link echoes has been said
  bool dataSetSent = false;         // a data set has gone out: the next keeps the gap after it
  LinkResult sendFaultSaid = linkDone;  // a send's fault said in the middle of editing, until a send goes through
  // An instrument that has left a request unanswered and answered none on
  // this link is one-way (an emulator that does not answer, a MIDI OUT not
  // connected): every change still goes out, nothing is read back or called
  // verified, until a reply comes or another link is chosen.
  bool instrumentAnswered = false;  // a data set from our unit has come on this link
  bool oneWay = false;
  bool oneWaySaid = false;          // that it does not answer has been said
  bool operator==(const LinkFindings&) const = default;
};

// The session's parts, each reached by its fields' own names
// (voiceSession.unitDeviceId, voiceSession.echoes, voiceSession.pending,
// voiceSession.passedOver): the unit, which the command line chose before
// the session began and a session's reset leaves as it is; what was found
// out about the link; the messages under way on it (voice/roland_link.h);
// the MPU-401 driver's (voice/mpu401.h).
struct VoiceSession : InstrumentUnit, LinkFindings, MessagesInFlight, MpuDriverState {
  // The voices.
  VoiceImage workingVoice{};   // the timbre being edited
  VoiceImage snapshotVoice{};  // the source of Restore: start-up choice or last Memorize
  int currentPartial = 0;      // the partial being edited and shown, 0..3
  // The voice as last loaded, fetched, taken or saved (voice/kept_voice.h),
  // what it is, in UTF-8, as a title names it ("TouchPiano.p01", "the D-10",
  // "i88 of Pianos.syx"), and the voice file it came from or went to (empty
  // when it came otherwise).
  VoiceImage keptVoice{};
  std::string keptVoiceOrigin = noKeptVoice;
  std::string keptVoiceFile;
  bool testNoteSounding = false;

  // The edited areas (voice/edited_areas.h), working and kept; whether the
  // working bytes came from the instrument at least once; where the kept
  // bytes came from, in UTF-8, as Compare and the differences list name it.
  uint8_t areaWorking[editedAreaCount][editedAreaLargest]{};
  uint8_t areaKept[editedAreaCount][editedAreaLargest]{};
  bool areaFetched[editedAreaCount]{};
  std::string areaKeptOrigin[editedAreaCount] = {noKeptArea, noKeptArea, noKeptArea, noKeptArea};

  // The link and the notes.
  int runKeySounding = noRunKey;  // a run's note from its Note On to its end, or noRunKey
  int badReplyAt = -1;            // where the last read's reply came wrong twice (linkBadReply), or -1
  uint64_t lastDataSetMs = 0;     // when the last data set had gone out

  bool operator==(const VoiceSession&) const = default;
};
static_assert(editedAreaCount == 4, "areaKeptOrigin names an origin for each edited area");
extern VoiceSession voiceSession;

// All three voices and the edited areas zero, partial 1, no note sounding,
// no fault, nothing known of the link, no message in flight; the unit stays.
void resetVoiceSession();
// Another link in the same session: what was found out about the one before
// (its echoes, a silent interface, a lost port) and the messages still in
// flight on it count for nothing on the new one.
void forgetTheLink();
