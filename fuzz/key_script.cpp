// The key-script parser on any text: it either gives steps that the headless
// host can play (one key of one or two codes, a wait of at most a day, a shot
// name that stays in the shot directory, a pointer event at a place on or
// right of and below the screen's corner) or a one-line error naming the line;
// reading the script through to check it says the same.
#include <string>
#include <vector>

#include "fuzz/fuzz_platform.h"
#include "host/key_script.h"

namespace {

bool isSafeShotName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// What the window host can put in the queue: a place that is not negative,
// the left or right button, one or two clicks, a wheel turned at least a notch.
bool isPlayableMouseEvent(const MouseEvent& event) {
  if (event.x < 0 || event.y < 0) return false;
  switch (event.kind) {
    case MouseEvent::press:
      return (event.button == leftButton || event.button == rightButton) && (event.clicks == 1 || event.clicks == 2);
    case MouseEvent::release:
      return event.button == leftButton || event.button == rightButton;
    case MouseEvent::motion:
      return true;
    case MouseEvent::wheel:
      return event.notches != 0;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptStep> steps;
  std::string error, checkError;
  bool parsed = parseKeyScript(text, &steps, &error);
  if (checkKeyScript(text, &checkError) != parsed || checkError != error) fuzzFailure("the check and the parse disagree");
  if (!parsed) {
    if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) fuzzFailure("error is not one line naming the line");
    return 0;
  }
  if (!error.empty()) fuzzFailure("an error beside success");
  for (const ScriptStep& step : steps) {
    switch (step.kind) {
      case ScriptStep::keyCodes:
        if (step.codes.empty() || step.codes.size() > 2) fuzzFailure("a key of no or more than two codes");
        break;
      case ScriptStep::wait:
        if (step.waitMs > 24u * 60 * 60 * 1000) fuzzFailure("a wait over a day");
        break;
      case ScriptStep::shot:
        if (!isSafeShotName(step.shotName)) fuzzFailure("a shot name that leaves the shot directory");
        break;
      case ScriptStep::windowClose:
      case ScriptStep::untilIdle:
        break;
      case ScriptStep::pointer:
        if (!isPlayableMouseEvent(step.mouse)) fuzzFailure("a pointer event the hosts never make");
        break;
      default:
        fuzzFailure("a step of no kind");
    }
  }
  return 0;
}
