#include "voice/link_result.h"

#include "platform/midi_port.h"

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

bool lostPortSaid = false;

}  // namespace

void sayLink(LinkResult result) {
  if (sayLinkResult) sayLinkResult(result);
}

const char* linkNotice(LinkResult result) { return linkWords[result].notice; }
const char* linkProblem(LinkResult result) { return linkWords[result].problem; }

void noteLostPort() {
  if (!midiPortLost()) {
    lostPortSaid = false;
  } else if (!lostPortSaid) {
    lostPortSaid = true;
    sayLink(linkPortLost);
  }
}
