#include "host/headless_host.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <utility>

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
#include "platform/mpu401_emulation.h"
#include "platform/pc_devices.h"
#include "platform/pointer_keys.h"

namespace {

// A script: a text read as it is played, or steps made already.
struct ScriptSource {
  std::deque<ScriptStep> made;
  KeyScriptReader text{""};
};
// Where the playing of the scripts stands.
struct ScriptPlay {
  uint64_t scriptTime = 0;
  std::deque<ScriptSource> sources;  // in the order they came
  ScriptStep current{};              // the step to play next, once read
  bool haveCurrent = false;
  // What idleNow saw when the program last waited for a key.
  bool waitedForKey = false;
  uint64_t bytesAtLastWait = 0;
};
// The headless host's run: installHeadlessHost() starts it afresh.
struct HeadlessRun {
  uint64_t virtualNow = 0;
  // With a host MIDI port the instrument keeps real time, and so do the
  // script's waits: the clock is then the real one, counted from the start.
  bool realTime = false;
  uint64_t realStartMs = 0;
  ScriptPlay play;
  std::string shotDir;
};
HeadlessRun headless;

uint64_t headlessMs() { return headless.realTime ? realTimeMs() - headless.realStartMs : headless.virtualNow; }

// The step to play next; nullptr when every script has been played.
const ScriptStep* nextStep() {
  while (!headless.play.haveCurrent && !headless.play.sources.empty()) {
    ScriptSource& source = headless.play.sources.front();
    if (!source.made.empty()) {
      headless.play.current = std::move(source.made.front());
      source.made.pop_front();
      headless.play.haveCurrent = true;
    } else if (source.text.next(&headless.play.current)) {
      headless.play.haveCurrent = true;
    } else {
      headless.play.sources.pop_front();
    }
  }
  return headless.play.haveCurrent ? &headless.play.current : nullptr;
}
void stepPlayed() { headless.play.haveCurrent = false; }

void writeShot(const std::string& name) {
  std::filesystem::path base = std::filesystem::path(headless.shotDir) / name;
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
// idle holds until the program is idle (see idleNow) with the keys before it
// read.
void playScript(bool shotsAllowed, bool idle) {
  while (const ScriptStep* step = nextStep()) {
    if (step->kind == ScriptStep::wait) {
      headless.play.scriptTime += step->waitMs;
      stepPlayed();
      continue;
    }
    if (headless.play.scriptTime > headlessMs()) return;
    if (step->kind == ScriptStep::untilIdle) {
      if (!idle || keyboardCount() > 0 || pointerBusy()) return;
      headless.play.scriptTime = headlessMs();  // the waits after it count from here
      stepPlayed();
      continue;
    }
    if (step->kind == ScriptStep::windowClose) {
      if (keyboardCount() > 0 || pointerBusy()) return;  // after the keys before it, as a user closes the window
      stepPlayed();                     // first: a second close ends the run from here
      windowClosed();
      continue;
    }
    if (step->kind == ScriptStep::keyCodes) {
      if (pointerBusy() || keyboardCount() + step->codes.size() > keyboardCapacity) return;
      for (unsigned char code : step->codes) keyboardPut(code);
    } else if (step->kind == ScriptStep::pointer) {
      if (keyboardCount() > 0 || pointerBusy()) return;
      mousePut(step->mouse);
    } else {
      if (keyboardCount() > 0 || pointerBusy() || !shotsAllowed) return;
      writeShot(step->shotName);
    }
    stepPlayed();
  }
}

void headlessWait(unsigned maxMs) {
  endIfSignalled();
  playScript(false, false);
  uint64_t now = headlessMs(), until = now + maxMs;
  // Stop where the next step is due, so the program sees it then.
  if (nextStep() && headless.play.scriptTime > now && headless.play.scriptTime < until) until = headless.play.scriptTime;
  if (headless.realTime) realTimeWait(static_cast<unsigned>(until - now));
  else headless.virtualNow = until;
  endIfSignalled();
  playScript(false, false);
}

void headlessWake() {
  if (headless.realTime) realTimeWake();
}
void noTone(unsigned) {}

// Idle: the program waits for a key a second time with no MIDI byte passed
// since the first, and all it sent has left the wire. A read that tests the
// keyboard twice between two data sets has taken bytes in between, and one
// that waits for a reply tests no keyboard while it waits.

bool idleNow(bool waiting) {
  if (!waiting) return false;
  uint64_t passed = midiBytesPassed();
  bool idle = headless.play.waitedForKey && passed == headless.play.bytesAtLastWait && midiOutputDone();
  headless.play.waitedForKey = true;
  headless.play.bytesAtLastWait = passed;
  return idle;
}

void scriptedKeyboardAccess(bool waiting) {
  endIfSignalled();
  playScript(true, idleNow(waiting));
  if (waiting && keyboardCount() == 0 && !pointerBusy() && !nextStep())
    throw HostExit{scriptRanOutStatus};
}

const Host headlessHost = {headlessMs, headlessWait, headlessWake, noTone, scriptedKeyboardAccess};

}  // namespace

void installHeadlessHost(const std::string& shotDirectory, bool realClock) {
  headless = HeadlessRun{};
  headless.realTime = realClock;
  headless.realStartMs = realTimeMs();
  headless.shotDir = shotDirectory;
  resetPcDevices();
  resetSessionEnd();
  installHost(&headlessHost);
}

void appendHeadlessScript(const std::vector<ScriptStep>& moreSteps) {
  headless.play.sources.push_back({std::deque<ScriptStep>(moreSteps.begin(), moreSteps.end()), KeyScriptReader("")});
}

void appendHeadlessScript(std::string script) {
  headless.play.sources.push_back({{}, KeyScriptReader(std::move(script))});
}

bool startHeadlessHost(const std::string& scriptPath, const std::string& shotDirectory, bool realClock, std::string* error) {
  std::string text;
  if (!readFileBounded(scriptPath, longestKeyScript, &text, error)) return false;
  if (text.size() > longestKeyScript) {
    *error = "the key script " + scriptPath + " is over " + std::to_string(longestKeyScript / (1024 * 1024)) + " MB";
    return false;
  }
  std::string scriptError;
  if (!checkKeyScript(text, &scriptError)) {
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
  appendHeadlessScript(std::move(text));
  return true;
}
