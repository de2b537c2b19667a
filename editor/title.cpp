#include "editor/title.h"

#include <string>

#include "editor/startup.h"
#include "operations/setup_screen.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/midi_link.h"
#include "platform/timing.h"
#include "screens/world_drawing.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/roland_messages.h"
#include "voice/voice_session.h"

namespace {

enum { titlePauseMs = 1500 };

// The hidden banner. The first text is stored with a filler after each of
// its characters, so it does not stand in the program as plain text.
const char bannerFirst[] = "T~e~s~s~a~l~i~n~e~ ~v~e~r~s~i~o~n~ ~";
const char bannerSecond[] = TESSALINE_VERSION ", 2026";

// What the session talks to, at the foot of the title:
// "D-10 · MIDI virtual · unit 17 · part 1 · F10 = Setup" (the dot is FAh in the
// fonts' code page); above it what the session has to say first, in two
// lines where one is too long for the screen.
void drawLinkStatus() {
  grSetTextStyle(defaultFont, horizontalText, 1);
  const std::string& notice = setupState.startNotice;
  if (!notice.empty()) {
    std::size_t colon = notice.find(": ");
    bool fits = grTextWidth(notice.c_str()) < (grMaxX() + 1) * 9 / 10 || colon == std::string::npos;
    worldMoveTo(10, 20);
    grOutText(utf8ToCp437(fits ? notice : notice.substr(0, colon + 1), '?').c_str());
    if (!fits) {
      worldMoveTo(10, 15);
      grOutText(utf8ToCp437(notice.substr(colon + 2), '?').c_str());
    }
  }
  if (midiLinkName().empty()) return;
  int unit = voiceSession.unitDeviceId - d10DeviceId + firstUnitNumber;
  std::string status = std::string(modelName()) + " \xFA MIDI " + utf8ToCp437(midiLinkName(), '?') + " \xFA unit " + std::to_string(unit) + " \xFA part " +
                       std::to_string(voiceSession.editedPart) + (setupState.host ? " \xFA F10 = Setup" : "");
  worldMoveTo(10, 6);
  grOutText(status.c_str());
}

}  // namespace

bool showTitle() {
  if (!startGraphics()) return false;
  grGetViewport(&drawing.screenViewport);
  drawing.windowViewport = drawing.screenViewport;
  conTextColor(15);
  grSetColor(15);
  grClearDevice();
  grSetTextStyle(gothicFont, horizontalText, 4);
  setWorldWindow(0, 0, 100, 100);
  worldMoveTo(10, 66);
  grOutText("Tessaline");
  drawLinkStatus();
  drawTitleBanner();
  delayMs(titlePauseMs);
  return true;
}

void drawTitleBanner() {
  // Every other character of the stored form; compacted into a copy, so the
  // stored form stays as it is for the next title.
  char shown[sizeof bannerFirst / 2 + 1];
  int k = static_cast<int>(sizeof bannerFirst - 1) / 2;
  for (int i = 0; i < k; ++i) shown[i] = bannerFirst[2 * i];
  shown[k] = '\0';
  // Takes the first waiting key on purpose, whichever it is: Alt-W shows the
  // banner, and any other key pressed during the title is spent on it.
  if (!keyWaiting() || readKeyCode() != extendedPrefix) return;
  if (!keyWaiting()) return;
  int scan = readKeyCode();
  if (scan == f10Scan) {  // the setup screen, once the title has gone
    unreadKeyCode(scan);
    unreadKeyCode(extendedPrefix);
    return;
  }
  if (scan != altWScan) return;
  grSetColor(15);
  grSetTextStyle(defaultFont, horizontalText, 1);
  setWorldWindow(0, 0, 100, 100);
  worldMoveTo(10, 10);
  grOutText(shown);
  grOutText(bannerSecond);
}
