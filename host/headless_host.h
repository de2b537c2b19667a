#pragma once
// The host without a window: a virtual clock (pauses take no real time), keys
// from a script, screens written as PNG files. Also what tests run under.
#include <cstddef>
#include <string>
#include <vector>

#include "host/key_script.h"

// Installs the headless host with its clock at 0 and no script; shots go to
// shotDirectory. The clock is virtual unless realClock: a run on a host MIDI
// port, where the instrument keeps real time and wait: waits for real.
void installHeadlessHost(const std::string& shotDirectory, bool realClock = false);
// Adds steps after the ones not yet used. A key becomes available when the
// script's time reaches it; wait: moves the script's time on.
void appendHeadlessScript(const std::vector<ScriptStep>& steps);
// The same for a script's text (checked already: a malformed token ends it),
// read a token at a time as it is played.
void appendHeadlessScript(std::string script);

// Exit statuses of the headless runner beside the editor's own.
enum { scriptRanOutStatus = 3, shotFailedStatus = 4 };

// A key script longer than this is refused: no real one comes near it, and
// the host reads no more of a file than this.
constexpr std::size_t longestKeyScript = 4u * 1024 * 1024;

// The front end's start: reads and checks the script and the shot directory,
// then installs the host with that script. False with a one-line reason.
bool startHeadlessHost(const std::string& scriptPath, const std::string& shotDirectory, bool realClock, std::string* error);
