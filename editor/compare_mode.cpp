#include "editor/compare_mode.h"

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "platform/cp437.h"
#include "screens/compare_mark.h"
#include "voice/kept_voice.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"

namespace {

VoiceImage setAsideVoice;  // the working voice while the pages show the kept voice

}  // namespace

void startComparing() {
  copyBytes(setAsideVoice, workingVoice, voiceImageSize);
  copyBytes(workingVoice, keptVoice, voiceImageSize);
  session.comparing = true;
  sendVoice();
  redrawCurrentPage();
  drawCompareMark(utf8ToCp437(keptVoiceOrigin, '?').c_str());
}

const uint8_t* voiceBeingEdited() { return session.comparing ? setAsideVoice : workingVoice; }

void stopComparing() {
  copyBytes(workingVoice, setAsideVoice, voiceImageSize);
  session.comparing = false;
  sendVoice();
  redrawCurrentPage();
}
