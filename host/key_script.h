#pragma once
// The key script of the headless host: white-space separated tokens, '#' to
// the end of the line is a comment.
//   Esc Enter Space Backspace Tab Up Down Left Right PgUp PgDn Home End Ins Del F1..F10
//   Shift-KEY Ctrl-KEY Alt-KEY  (KEY as above, or a letter A..Z: Alt-E, Ctrl-C)
//   "text"     UTF-8 text, each character as the window types it: its code
//              page 437 code as a plain key (\" and \\ escape; a character the
//              page lacks is an error)
//   code:N     the raw console code N (0..255)
//   wait:MS    the script's time moves on by MS milliseconds
//   idle       the script holds until the editor waits for a key with all it
//              sent on the wire (a read, a restore done), then counts on from then
//   shot:NAME  the screen to NAME.png (and NAME.txt in text mode); NAME is
//              letters, digits, '-', '_' and '.', not starting with '.'
//   close      the window is closed (once the keys before it are read)
// The mouse, in the active screen's pixels (text screens: 8 x 16 a character):
//   click:X,Y        a left click         rclick:X,Y   a right click
//   dclick:X,Y       a double click       wheel:N,X,Y  N notches, up when positive
//   drag:X1,Y1,X2,Y2 press at X1,Y1, move in dragMoves even steps dragStepMs
//                    apart, release at X2,Y2
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/mouse.h"

enum { dragMoves = 16, dragStepMs = 20 };

struct ScriptStep {
  enum Kind { keyCodes, wait, shot, windowClose, pointer, untilIdle } kind;
  std::vector<unsigned char> codes;  // keyCodes: one key's codes
  unsigned waitMs = 0;               // wait
  std::string shotName;              // shot
  MouseEvent mouse;                  // pointer: one event, played once the keys before it are read
};

// Reads a script a step at a time, as it is played: it holds the script's
// text and what is left of the token read last (a click's or a drag's
// events, a quoted text's codes), never a step for every token.
class KeyScriptReader {
 public:
  explicit KeyScriptReader(std::string script) : text(std::move(script)) {}
  // The next step into *step; false at the end of the script, and at a
  // malformed token, which error() then names: "line L: bad token 'TOKEN'".
  bool next(ScriptStep* step);
  const std::string& error() const { return problem; }

 private:
  bool readToken();

  std::string text;
  std::size_t at = 0;  // where the next token starts
  int line = 1;
  std::deque<ScriptStep> made;  // the rest of the token read last
  std::string typed;            // the rest of a quoted text, as code page 437 codes
  std::size_t typedAt = 0;
  std::string problem;
};

// Reads a whole script through without keeping its steps; on an error
// returns false with the reader's error.
bool checkKeyScript(const std::string& text, std::string* error);
// Parses a whole script into its steps (for tests and the fuzz target).
bool parseKeyScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);
