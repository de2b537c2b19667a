/*
 * Resets the platform and the session, queues keys, runs code until it returns or the host ends
 * it, and reads the screen back. Keys are queued before the run, because the body takes them as it
 * reads the keyboard. A bad script or a picture that can't be written marks the test as failed
 * without stopping it.
 */
#include "tests/support/headless_fixture.h"

#include <filesystem>

#include "tests/support/temp_paths.h"

#include "editor/editor_session.h"
#include "editor/main_loop.h"
#include "host/headless_host.h"
#include "host/host_runner.h"
#include "host/key_script.h"
#include "host/png_writer.h"
#include "host/screen_render.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/roland_link.h"

std::string shotDirectory() { return testTempPath("shots/"); }

void resetHeadless(const std::string& directory) {
  std::string shots = directory.empty() ? shotDirectory() : directory;
  std::filesystem::create_directories(shots);
  installHeadlessHost(shots);  // and with it the PC's devices as a session finds them
  forgetDataSetGap();          // the clock starts again
}

void resetSession() {
  chooseModelNamed(defaultModelName);
  resetEditorSession();
  resetInstrumentUnit();
}

void typeScript(const std::string& script) {
  std::string error;
  // Nothing of a malformed script is queued, so a body run afterwards gets only the keys queued
  // before.
  if (!checkKeyScript(script, &error)) {
    ADD_FAILURE() << "bad key script: " << error;
    return;
  }
  appendHeadlessScript(script);
}

void typeCodes(std::initializer_list<int> codes) {
  for (int code : codes) keyboardPut(static_cast<unsigned char>(code));
}

int runHeadless(const std::function<int()>& body) { return runUntilHostExit(body); }

int runEditorScript(const std::string& script) {
  typeScript(script);
  return runHeadless(runEditor);
}

uint64_t virtualMs() { return monotonicMs(); }

bool saveScreenPng(const std::string& path) {
  IndexedPicture picture;
  renderScreen(&picture, false);
  std::string error;
  bool written = writePng(path, picture, &error);
  if (!written) ADD_FAILURE() << error;
  // The failure is already recorded here; the result lets a caller skip work that needs the file.
  return written;
}

std::vector<std::string> screenText() { return textScreenLines(); }
