/*
 * Copies the kept bytes over the working ones, sends them and redraws the page, then later puts
 * the working bytes back the same way. The area count set at the start steers both directions:
 * above zero the page's areas are swapped, at zero the whole voice. Each start needs its stop
 * before the next, since a second start would set aside the kept bytes and lose the edit.
 */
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

void swapCompared(bool start) {
  for (int i = 0; i < session.compare.comparedAreaCount; ++i) {
    EditedArea area = session.compare.comparedAreas[i];
    if (start) {
      // Set aside first, because the next copy overwrites the working bytes.
      std::memcpy(session.compare.setAsideArea[area], voiceSession.areaWorking[area], editedAreaLargest);
      std::memcpy(voiceSession.areaWorking[area], voiceSession.areaKept[area], editedAreaLargest);
    } else {
      std::memcpy(voiceSession.areaWorking[area], session.compare.setAsideArea[area], editedAreaLargest);
    }
    // The call passes no bytes, only area, offset and size, so it comes after the copy.
    saySendResult(sendAreaBytes(area, 0, editedAreaSize(area)));
  }
}

}  // namespace

void startComparing() {
  // A page of areas compares its areas; the tone's pages, the tone.
  session.compare.comparedAreaCount = areasOfPage(pageShown(), session.compare.comparedAreas);
  if (session.compare.comparedAreaCount) {
    session.comparing = true;
    swapCompared(true);
    redrawCurrentPage();
    // With two areas compared, the mark shows the origin of the first only.
    drawCompareMark(utf8ToCp437(voiceSession.areaKeptOrigin[session.compare.comparedAreas[0]], '?').c_str());
    return;
  }
  copyBytes(session.compare.setAsideVoice, voiceSession.workingVoice, voiceImageSize);
  copyBytes(voiceSession.workingVoice, voiceSession.keptVoice, voiceImageSize);
  session.comparing = true;
  saySendResult(sendVoice(voiceSession.workingVoice));
  redrawCurrentPage();
  drawCompareMark(utf8ToCp437(voiceSession.keptVoiceOrigin, '?').c_str());
}

const uint8_t* voiceBeingEdited() { return session.comparing ? session.compare.setAsideVoice : voiceSession.workingVoice; }

void stopComparing() {
  // The count left by the start decides what comes back, not the page shown now.
  if (session.compare.comparedAreaCount) {
    swapCompared(false);
    session.compare.comparedAreaCount = 0;
    session.comparing = false;
    redrawCurrentPage();
    return;
  }
  copyBytes(voiceSession.workingVoice, session.compare.setAsideVoice, voiceImageSize);
  session.comparing = false;
  saySendResult(sendVoice(voiceSession.workingVoice));
  redrawCurrentPage();
}
