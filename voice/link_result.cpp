/*
 * Puts link results into words and keeps a fault met while editing from being repeated. The words
 * come from one table indexed by LinkResult, with the current model's name filled in. What has
 * been said is remembered in voiceSession: noteLostPort and saySendResult look there before they
 * call sayLink, and noteLinkResultSaid records results that were shown, so whoever shows one has
 * to call it.
 */
#include "voice/link_result.h"

#include <cstdio>

#include "platform/midi_port.h"
#include "voice/instrument_model.h"
#include "voice/voice_session.h"

void (*sayLinkResult)(LinkResult result) = nullptr;

namespace {

// %s stands for the model's name.
struct LinkWords {
  const char* notice;
  const char* problem;
};

const LinkWords linkWords[linkResultCount] = {
    {"", ""},
    {"Stopped", "stopped"},
    {"No MIDI interface", "no MIDI interface"},
    {"No reply from the %s", "no reply"},
    {"Bad reply from the %s", "bad reply"},
    {"MIDI port lost", "MIDI port lost"},
    {"The %s holds something else", "the %s holds something else"},
    {"The MIDI input hears the editor's own output (a thru or merge in the cable?)", "an echo of the editor's own output"},
    {"Cannot read the %s: it does not answer requests", "the instrument does not answer requests"},
};

const char oneWayFound[] = "The %s does not answer requests: changes are sent, nothing is read back";

enum { wordsSize = 100 };

// The words for the model the editor runs on.
std::string withModelName(const char* words) {
  char text[wordsSize];
  // The words are the format itself: one %s at most, and a literal percent sign would have to be
  // doubled. Longer text is cut to 99 characters.
  std::snprintf(text, wordsSize, words, modelName());
  return text;
}

}  // namespace

void sayLink(LinkResult result) {
  if (sayLinkResult) sayLinkResult(result);
}

std::string linkNotice(LinkResult result) {
  // Asking for the notice does not mark it as said; the long text comes back until
  // noteLinkResultSaid is called.
  bool found = result == linkOneWay && !voiceSession.oneWaySaid;
  return withModelName(found ? oneWayFound : linkWords[result].notice);
}

// The notice with its first letter small, unless the word is a name in capitals ("MIDI").
std::string linkNoticeInSentence(LinkResult result) {
  std::string text = linkNotice(result);
  // Reading text[1] is valid even for a single letter, since a string's terminator follows it.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z'))
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}
std::string linkProblem(LinkResult result) { return withModelName(linkWords[result].problem); }

void noteLostPort() {
  if (!midiPortLost()) {
    voiceSession.lostPortSaid = false;
  } else if (!voiceSession.lostPortSaid) {
    voiceSession.lostPortSaid = true;
    sayLink(linkPortLost);
  }
}

void saySendResult(LinkResult result) {
  // A send that went through forgets the fault, so the same one is said again if it returns.
  if (result == linkDone) voiceSession.sendFaultSaid = linkDone;
  if (result == linkDone || result == linkStopped || result == voiceSession.sendFaultSaid) return;
  voiceSession.sendFaultSaid = result;
  if (result != linkPortLost) sayLink(result);
}

void noteLinkResultSaid(LinkResult result) {
  // A stop or an echo leaves the remembered fault as it is, while linkDone clears it.
  if (result != linkStopped && result != linkHearsItself) voiceSession.sendFaultSaid = result;
  if (result == linkOneWay) voiceSession.oneWaySaid = true;
}

std::string sentNotVerifiedText() { return std::string("Sent, not verified: ") + linkProblem(linkOneWay); }
