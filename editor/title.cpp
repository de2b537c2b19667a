#include "editor/title.h"

#include <string>

#include "editor/startup.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/midi_link.h"
#include "platform/timing.h"
#include "screens/world_drawing.h"
#include "voice/instrument_unit.h"
#include "voice/roland_messages.h"

namespace {

enum { titlePauseMs = 1500 };

// The hidden banner. The first text is stored with a filler after each of
// its characters, so it does not stand in the program as plain text.
const char bannerFirst[] = "T~e~s~s~a~l~i~n~e~ ~v~e~r~s~i~o~n~ ~";
const char bannerSecond[] = TESSALINE_VERSION ", 2026";

// What the session talks to, at the foot of the title:
// "MIDI virtual · unit 17 · part 1" (the dot is FAh in the fonts' code page).
void drawLinkStatus() {
  if (midiLinkName.empty()) return;
  int unit = unitDeviceId - d10DeviceId + firstUnitNumber;
  std::string status = "MIDI " + utf8ToCp437(midiLinkName, '?') + " \xFA unit " + std::to_string(unit) + " \xFA part " +
                       std::to_string(editedPart);
  grSetTextStyle(defaultFont, horizontalText, 1);
  worldMoveTo(10, 6);
  grOutText(status.c_str());
}

}  // namespace

bool showTitle() {
  if (!startGraphics()) return false;
  grGetViewport(&screenViewport);
  windowViewport = screenViewport;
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
  if (!keyWaiting() || readKeyCode() != altWScan) return;
  grSetColor(15);
  grSetTextStyle(defaultFont, horizontalText, 1);
  setWorldWindow(0, 0, 100, 100);
  worldMoveTo(10, 10);
  grOutText(shown);
  grOutText(bannerSecond);
}
