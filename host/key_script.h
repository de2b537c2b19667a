#pragma once
// The key script of the headless host: white-space separated tokens, '#' to
// the end of the line is a comment.
//   Esc Enter Space Backspace Tab Up Down Left Right PgUp PgDn Home End Ins Del F1..F10
//   Shift-KEY Ctrl-KEY Alt-KEY  (KEY as above, or a letter A..Z: Alt-E, Ctrl-C)
//   "text"     each character as a plain key (\" and \\ escape)
//   code:N     the raw console code N (0..255)
//   wait:MS    the script's time moves on by MS milliseconds
//   shot:NAME  the screen to NAME.png (and NAME.txt in text mode); NAME is
//              letters, digits, '-', '_' and '.', not starting with '.'
//   close      the window is closed (once the keys before it are read)
#include <string>
#include <vector>

struct ScriptStep {
  enum Kind { keyCodes, wait, shot, windowClose } kind;
  std::vector<unsigned char> codes;  // keyCodes: one key's codes
  unsigned waitMs = 0;               // wait
  std::string shotName;              // shot
};

// Parses a whole script; on an error returns false with "line L: ... 'TOKEN'".
bool parseKeyScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);
