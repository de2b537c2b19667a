#include "voice/link_result.h"

#include "platform/midi_port.h"
#include "voice/voice_session.h"

void (*sayLinkResult)(LinkResult result) = nullptr;

namespace {

struct LinkWords {
  const char* notice;
  const char* problem;
};

const LinkWords linkWords[linkResultCount] = {
    {"", ""},
    {"Stopped", "stopped"},
    {"No MIDI interface", "no MIDI interface"},
    {"No reply from the D-10", "no reply"},
    {"Bad reply from the D-10", "bad reply"},
    {"MIDI port lost", "MIDI port lost"},
    {"The D-10 holds something else", "the D-10 holds something else"},
    {"The MIDI input hears the editor's own output (a thru or merge in the cable?)", "an echo of the editor's own output"},
};

}  // namespace

void sayLink(LinkResult result) {
  if (sayLinkResult) sayLinkResult(result);
}

const char* linkNotice(LinkResult result) { return linkWords[result].notice; }

// The notice with its first letter small, unless the word is a name in capitals ("MIDI").
const char* linkNoticeInSentence(LinkResult result) {
  static char inSentence[linkResultCount][100];
  char* text = inSentence[result];
  const char* notice = linkWords[result].notice;
  int i = 0;
  for (; notice[i] && i < 99; ++i) text[i] = notice[i];
  text[i] = '\0';
  if (text[0] >= 'A' && text[0] <= 'Z' && !(text[1] >= 'A' && text[1] <= 'Z')) text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}
const char* linkProblem(LinkResult result) { return linkWords[result].problem; }

void noteLostPort() {
  if (!midiPortLost()) {
    voiceSession.lostPortSaid = false;
  } else if (!voiceSession.lostPortSaid) {
    voiceSession.lostPortSaid = true;
    sayLink(linkPortLost);
  }
}

void saySendResult(LinkResult result) {
  if (result == linkDone) voiceSession.sendFaultSaid = linkDone;
  if (result == linkDone || result == linkStopped || result == voiceSession.sendFaultSaid) return;
  voiceSession.sendFaultSaid = result;
  if (result != linkPortLost) sayLink(result);
}

void noteLinkResultSaid(LinkResult result) {
  if (result != linkStopped && result != linkHearsItself) voiceSession.sendFaultSaid = result;
}
