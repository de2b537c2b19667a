#include "editor/compare_mode.h"

#include "editor/main_loop.h"
#include "screens/compare_mark.h"
#include "voice/send_hooks.h"
#include "voice/voice_image.h"

bool comparing = false;

namespace {

VoiceImage setAsideVoice;  // the working voice while the pages show the snapshot

}  // namespace

void startComparing() {
  copyBytes(setAsideVoice, workingVoice, voiceImageSize);
  copyBytes(workingVoice, snapshotVoice, voiceImageSize);
  comparing = true;
  sendVoice();
  redrawCurrentPage();
  drawCompareMark();
}

const uint8_t* voiceBeingEdited() { return comparing ? setAsideVoice : workingVoice; }

void stopComparing() {
  copyBytes(workingVoice, setAsideVoice, voiceImageSize);
  comparing = false;
  sendVoice();
  redrawCurrentPage();
}
