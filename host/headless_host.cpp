#include "host/headless_host.h"

#include <cstdio>
#include <filesystem>

#include "host/bounded_file.h"
#include "host/host_exit.h"
#include "host/png_writer.h"
#include "host/session_end.h"
#include "host/screen_render.h"
#include "platform/dos_files.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/key_polling.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pointer_keys.h"

namespace {

uint64_t virtualNow = 0;
// With a host MIDI port the instrument keeps real time, and so do the
// script's waits: the clock is then the real one, counted from the start.
bool realTime = false;
uint64_t realStartMs = 0;

uint64_t headlessMs() { return realTime ? realTimeMs() - realStartMs : virtualNow; }
uint64_t scriptTime = 0;
std::vector<ScriptStep> steps;
std::size_t nextStep = 0;
std::string shotDir;

void writeShot(const std::string& name) {
  std::filesystem::path base = std::filesystem::path(shotDir) / name;
  IndexedPicture picture;
  renderScreen(&picture, false);
  std::string error;
  bool written = writePng(base.string() + ".png", picture, &error);
  if (written && !grActive()) {
    std::string text, reason;
    for (const std::string& line : textScreenLines()) text += line + '\n';
    std::string path = base.string() + ".txt";
    written = dosReplaceFile(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size(), &reason);
    if (!written) error = path + ": " + reason;
  }
  if (!written) {
    std::fprintf(stderr, "tessaline: shot %s: %s\n", name.c_str(), error.c_str());
    throw HostExit{shotFailedStatus};
  }
}

// Pointer events not yet taken, or the keys of one still going in.
bool pointerBusy() { return mouseCount() > 0 || pointerWalking(); }

// Plays the script up to the clock: keys that are due go into the keyboard
// buffer while it has room, a shot is taken once the keys before it are read.
// Keys and pointer events keep their order: each waits until what came before
// it (keys or pointer events) has been taken.
// Shots are taken only where the program uses the keyboard or pauses, not in
// the short waits of its I/O (a shot right after a key shows what the key did).
void playScript(bool shotsAllowed) {
  while (nextStep < steps.size()) {
    const ScriptStep& step = steps[nextStep];
    if (step.kind == ScriptStep::wait) {
      scriptTime += step.waitMs;
      ++nextStep;
      continue;
    }
    if (scriptTime > headlessMs()) return;
    if (step.kind == ScriptStep::windowClose) {
      if (keyboardCount() > 0 || pointerBusy()) return;  // after the keys before it, as a user closes the window
      ++nextStep;                       // first: a second close ends the run from here
      windowClosed();
      continue;
    }
    if (step.kind == ScriptStep::keyCodes) {
      if (pointerBusy() || keyboardCount() + step.codes.size() > keyboardCapacity) return;
      for (unsigned char code : step.codes) keyboardPut(code);
    } else if (step.kind == ScriptStep::pointer) {
      if (keyboardCount() > 0 || pointerBusy()) return;
      mousePut(step.mouse);
    } else {
      if (keyboardCount() > 0 || pointerBusy() || !shotsAllowed) return;
      writeShot(step.shotName);
    }
    ++nextStep;
  }
}

void headlessWait(unsigned maxMs) {
  endIfSignalled();
  playScript(false);
  uint64_t now = headlessMs(), until = now + maxMs;
  // Stop where the next step is due, so the program sees it then.
  if (nextStep < steps.size() && scriptTime > now && scriptTime < until) until = scriptTime;
  if (realTime) realTimeWait(static_cast<unsigned>(until - now));
  else virtualNow = until;
  endIfSignalled();
  playScript(false);
}

void headlessWake() {
  if (realTime) realTimeWake();
}
void noTone(unsigned) {}

void scriptedKeyboardAccess(bool waiting) {
  endIfSignalled();
  playScript(true);
  if (waiting && keyboardCount() == 0 && !pointerBusy() && nextStep >= steps.size())
    throw HostExit{scriptRanOutStatus};
}

const Host headlessHost = {headlessMs, headlessWait, headlessWake, noTone, scriptedKeyboardAccess};

}  // namespace

void installHeadlessHost(const std::string& shotDirectory, bool realClock) {
  virtualNow = 0;
  realTime = realClock;
  realStartMs = realTimeMs();
  scriptTime = 0;
  steps.clear();
  nextStep = 0;
  mouseClear();
  shotDir = shotDirectory;
  resetSessionEnd();
  installHost(&headlessHost);
}

void appendHeadlessScript(const std::vector<ScriptStep>& moreSteps) {
  steps.insert(steps.end(), moreSteps.begin(), moreSteps.end());
}

bool startHeadlessHost(const std::string& scriptPath, const std::string& shotDirectory, bool realClock, std::string* error) {
  std::string text;
  if (!readFileBounded(scriptPath, longestKeyScript, &text, error)) return false;
  if (text.size() > longestKeyScript) {
    *error = "the key script " + scriptPath + " is over " + std::to_string(longestKeyScript / (1024 * 1024)) + " MB";
    return false;
  }
  std::vector<ScriptStep> script;
  std::string scriptError;
  if (!parseKeyScript(text, &script, &scriptError)) {
    *error = scriptPath + ": " + scriptError;
    return false;
  }
  std::error_code ignored;
  std::filesystem::create_directories(shotDirectory, ignored);
  if (!std::filesystem::is_directory(shotDirectory)) {
    *error = "cannot use " + shotDirectory + " as the shot directory";
    return false;
  }
  installHeadlessHost(shotDirectory, realClock);
  appendHeadlessScript(script);
  return true;
}
