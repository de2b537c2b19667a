/*
 * Opens the graphics, leads from the choice of a voice into the first overview, and ends the
 * session in one of two ways. The source is chosen in text mode, so a new adapter is started only
 * after that, and the overview is drawn last. Both endings silence the notes before shutting the
 * MIDI interface.
 */
#include "editor/startup.h"

#include <cstdio>

#include "editor/compare_mode.h"
#include "editor/pages.h"
#include "operations/setup_screen.h"
#include "operations/source_browser.h"
#include "operations/text_mode.h"
#include "operations/voice_files.h"
#include "platform/graphics.h"
#include "screens/overview_page.h"
#include "screens/world_drawing.h"
#include "voice/kept_voice.h"
#include "voice/mpu401.h"
#include "voice/note_playing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

bool startGraphics() {
  int driver = detectDriver;
  int mode = 0;
  grDetect(&driver, &mode);
  drawing.lowResolution = false;
  if (driver == cgaDriver) {
    drawing.lowResolution = true;
    mode = cgaHiMode;
  }
  if (driver == ega64Driver && mode == ega64LoMode) drawing.lowResolution = true;
  grInit(driver, mode);
  int result = grResult();
  if (result != graphicsOk) {
    std::printf("graphics error:%d\n", result);
    std::fflush(stdout);
    return false;
  }
  return true;
}

void startGraphicsOnChosenAdapter() {
  if (!setupState.adapterChanged) return;
  // Cleared before the attempt, so a failed start is not tried again by the next call.
  setupState.adapterChanged = false;
  grClose();
  if (!startGraphics()) return;  // the adapter the host offers always starts; said if not
  grGetViewport(&drawing.screenViewport);
  drawing.windowViewport = drawing.screenViewport;
}

void startEditing() {
  inTextMode([] { chooseVoiceSource(voiceSession.workingVoice); });
  startGraphicsOnChosenAdapter();
  // Copied after the chooser, which may have filled the working voice.
  copyBytes(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize);
  showPage(overviewPage);
}

void shutDown() {
  silenceNotes();
  mpuShutdown();
  grClose();
  saveVoiceAtEnd();
}

bool endKeepingVoice(char* fileName, std::string* reason) {
  fileName[0] = '\0';
  const uint8_t* voice = voiceBeingEdited();
  // Without unsaved changes no file is written: the name stays empty and the result is true.
  bool kept = !hasUnsavedChanges(voice) || writeRescueFile(voice, fileName, reason);
  silenceNotes();
  mpuShutdown();
  return kept;
}
