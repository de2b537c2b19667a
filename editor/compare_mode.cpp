#include "editor/compare_mode.h"

#include <cstring>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "platform/cp437.h"
#include "screens/compare_mark.h"
#include "screens/link_notices.h"
#include "voice/edited_areas.h"
#include "voice/kept_voice.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

VoiceImage setAsideVoice;  // the working voice while the pages show the kept voice
// On an area page, its areas take their kept bytes instead.
uint8_t setAsideArea[editedAreaCount][editedAreaLargest];
EditedArea comparedAreas[2];
int comparedAreaCount = 0;

void swapCompared(bool start) {
  for (int i = 0; i < comparedAreaCount; ++i) {
    EditedArea area = comparedAreas[i];
    if (start) {
      std::memcpy(setAsideArea[area], voiceSession.areaWorking[area], editedAreaLargest);
      std::memcpy(voiceSession.areaWorking[area], voiceSession.areaKept[area], editedAreaLargest);
    } else {
      std::memcpy(voiceSession.areaWorking[area], setAsideArea[area], editedAreaLargest);
    }
    saySendResult(sendAreaBytes(area, 0, editedAreaSize(area)));
  }
}

}  // namespace

void startComparing() {
  if (onAreaPage()) {
    comparedAreaCount = areasOfPage(areaPageShown(), comparedAreas);
    session.comparing = true;
    swapCompared(true);
    redrawCurrentPage();
    drawCompareMark(utf8ToCp437(voiceSession.areaKeptOrigin[comparedAreas[0]], '?').c_str());
    return;
  }
  comparedAreaCount = 0;
  copyBytes(setAsideVoice, voiceSession.workingVoice, voiceImageSize);
  copyBytes(voiceSession.workingVoice, voiceSession.keptVoice, voiceImageSize);
  session.comparing = true;
  saySendResult(sendVoice());
  redrawCurrentPage();
  drawCompareMark(utf8ToCp437(voiceSession.keptVoiceOrigin, '?').c_str());
}

const uint8_t* voiceBeingEdited() { return session.comparing ? setAsideVoice : voiceSession.workingVoice; }

void stopComparing() {
  if (comparedAreaCount) {
    swapCompared(false);
    comparedAreaCount = 0;
    session.comparing = false;
    redrawCurrentPage();
    return;
  }
  copyBytes(voiceSession.workingVoice, setAsideVoice, voiceImageSize);
  session.comparing = false;
  saySendResult(sendVoice());
  redrawCurrentPage();
}
