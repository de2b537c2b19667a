/*
 * Turns the text of a key script into steps for a host to play, one token at a time. next() hands
 * out what is left of the token read last and calls readToken() only when that is used up.
 * readToken() skips white space and comments, then gives a quoted text to parseQuoted and other
 * tokens to parseToken; the first malformed token ends the script. Checking and parsing a whole
 * script drain this same reader, so they accept just what playing accepts.
 */
#include "host/key_script.h"

#include <algorithm>
#include <cctype>

#include "host/pc_keys.h"
#include "platform/cp437.h"

namespace {

// 86,400,000 has eight digits, within the nine that parseNumber reads.
constexpr unsigned longestWaitMs = 24u * 60 * 60 * 1000;

struct Modifier {
  const char* prefix;
  PcModifier modifier;
};
constexpr Modifier modifiers[] = {{"Shift-", PcModifier::shift}, {"Ctrl-", PcModifier::ctrl}, {"Alt-", PcModifier::alt}};

// A search from position 0 backwards can match only at the start, so a long text is not scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A decimal number of at most `limit`.
bool parseNumber(const std::string& digits, unsigned limit, unsigned* value) {
  // Nine digits come to at most 999,999,999, so the sum below cannot overflow a 32-bit unsigned;
  // leading zeros count towards the nine. Refusing an empty text is also what makes a missing
  // number fail, as in "5,".
  if (digits.empty() || digits.size() > 9) return false;
  unsigned result = 0;
  for (char c : digits) {
    // The cast matters: isdigit is undefined for a negative value, which a UTF-8 byte has where
    // char is signed.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    result = result * 10 + static_cast<unsigned>(c - '0');
  }
  if (result > limit) return false;
  *value = result;
  return true;
}

// Shot names become file names in the shot directory: nothing that leaves it.
bool isSafeShotName(const std::string& name) {
  // No slash passes the loop and a leading dot is refused, so ".." fails while "a.b" passes.
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
  return true;
}

// Comma-separated numbers, as many as values holds; the first may be signed.
bool parseNumbers(const std::string& text, bool firstSigned, std::vector<int>* values) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < values->size(); ++i) {
    // The last value takes all the remaining text, so a surplus number fails on its comma: with
    // room for two, "1,2,3" is cut into "1" and "2,3", which parseNumber refuses. With too few
    // numbers there is no comma to find.
    std::size_t end = i + 1 < values->size() ? text.find(',', start) : text.size();
    if (end == std::string::npos) return false;
    std::string digits = text.substr(start, end - start);
    bool negative = i == 0 && firstSigned && startsWith(digits, "-");
    unsigned number = 0;
    // The limit keeps each value, negated or not, within the int16_t that pointerStep casts to.
    if (!parseNumber(negative ? digits.substr(1) : digits, 32767, &number)) return false;
    (*values)[i] = negative ? -static_cast<int>(number) : static_cast<int>(number);
    start = end + 1;
  }
  return true;
}

ScriptStep pointerStep(MouseEvent::Kind kind, int x, int y) {
  ScriptStep step;
  step.kind = ScriptStep::pointer;
  step.mouse.kind = kind;
  step.mouse.x = static_cast<int16_t>(x);
  step.mouse.y = static_cast<int16_t>(y);
  return step;
}

void addClick(std::vector<ScriptStep>* steps, MouseButton button, int clicks, int x, int y) {
  ScriptStep press = pointerStep(MouseEvent::press, x, y), release = pointerStep(MouseEvent::release, x, y);
  press.mouse.button = release.mouse.button = button;
  press.mouse.clicks = static_cast<uint8_t>(clicks);
  steps->push_back(press);
  steps->push_back(release);
}

// The mouse tokens; false when the token is none of them or is malformed.
bool parsePointerToken(const std::string& token, std::vector<ScriptStep>* steps) {
  std::vector<int> v;
  if (startsWith(token, "click:") || startsWith(token, "rclick:") || startsWith(token, "dclick:")) {
    v.resize(2);
    if (!parseNumbers(token.substr(token.find(':') + 1), false, &v)) return false;
    MouseButton button = token[0] == 'r' ? rightButton : leftButton;
    addClick(steps, button, 1, v[0], v[1]);
    // A double click is a whole single click first: press counted 1, release, press counted 2,
    // release.
    if (token[0] == 'd') addClick(steps, button, 2, v[0], v[1]);
    return true;
  }
  if (startsWith(token, "wheel:")) {
    v.resize(3);
    // A wheel event needs at least one notch, and the range fits the int8_t cast below.
    if (!parseNumbers(token.substr(6), true, &v) || v[0] == 0 || v[0] < -127 || v[0] > 127) return false;
    ScriptStep step = pointerStep(MouseEvent::wheel, v[1], v[2]);
    step.mouse.notches = static_cast<int8_t>(v[0]);
    steps->push_back(step);
    return true;
  }
  if (startsWith(token, "drag:")) {
    v.resize(4);
    if (!parseNumbers(token.substr(5), false, &v)) return false;
    steps->push_back(pointerStep(MouseEvent::press, v[0], v[1]));
    for (int i = 1; i <= dragMoves; ++i) {
      ScriptStep wait;
      wait.kind = ScriptStep::wait;
      wait.waitMs = dragStepMs;
      steps->push_back(wait);
      // Each position is worked out from the start point, so rounding does not add up: from x 10
      // to 50, move 1 gives 10 + 40 * 1 / 16 = 12 and move 16 gives exactly 50. The waits add up
      // to 16 * 20 = 320 ms of script time.
      steps->push_back(pointerStep(MouseEvent::motion, v[0] + (v[2] - v[0]) * i / dragMoves,
                                   v[1] + (v[3] - v[1]) * i / dragMoves));
    }
    steps->push_back(pointerStep(MouseEvent::release, v[2], v[3]));
    return true;
  }
  return false;
}

// Takes off one modifier prefix at most; the rest must itself name a key, and a key that has no
// codes under that modifier is refused.
bool parseKeyName(const std::string& token, std::vector<unsigned char>* codes) {
  PcModifier modifier = PcModifier::none;
  std::string name = token;
  for (const Modifier& m : modifiers)
    if (startsWith(token, m.prefix)) {
      modifier = m.modifier;
      name = token.substr(std::string(m.prefix).size());
    }
  const PcKey* key = pcKeyNamed(name);
  // Without a modifier only the named keys: single characters are typed as "text".
  if (!key || (modifier == PcModifier::none && name.size() == 1)) return false;
  unsigned char keyCodes[2];
  int count = pcKeyCodes(*key, modifier, keyCodes);
  if (count == 0) return false;
  codes->assign(keyCodes, keyCodes + count);
  return true;
}

// Adds the step only after its token has passed. A mouse token can make several steps, so
// parsePointerToken adds its own.
bool parseToken(const std::string& token, std::vector<ScriptStep>* steps) {
  ScriptStep step;
  unsigned number = 0;
  if (startsWith(token, "code:")) {
    if (!parseNumber(token.substr(5), 255, &number)) return false;
    step.kind = ScriptStep::keyCodes;
    step.codes.push_back(static_cast<unsigned char>(number));
  } else if (startsWith(token, "wait:")) {
    if (!parseNumber(token.substr(5), longestWaitMs, &number)) return false;
    step.kind = ScriptStep::wait;
    step.waitMs = number;
  } else if (startsWith(token, "click:") || startsWith(token, "rclick:") || startsWith(token, "dclick:") ||
             startsWith(token, "wheel:") || startsWith(token, "drag:")) {
    return parsePointerToken(token, steps);
  } else if (token == "close") {
    step.kind = ScriptStep::windowClose;
  } else if (token == "idle") {
    step.kind = ScriptStep::untilIdle;
  } else if (startsWith(token, "shot:")) {
    step.kind = ScriptStep::shot;
    step.shotName = token.substr(5);
    if (!isSafeShotName(step.shotName)) return false;
  } else {
    // Whatever matches nothing above is looked up as a key name, so a misspelt token fails here.
    step.kind = ScriptStep::keyCodes;
    if (!parseKeyName(token, &step.codes)) return false;
  }
  steps->push_back(step);
  return true;
}

// Reads a quoted text starting at text[i] == '"'; i ends after the closing
// quote. The text is UTF-8, typed as the window types it: each character as
// its code page 437 code, into *codes. A character the page lacks, a control
// character (a line break among them) or a malformed byte cannot be typed and
// fails.
bool parseQuoted(const std::string& text, std::size_t* i, std::string* codes) {
  // Bytes are gathered as they come and converted together at the closing quote, since one
  // character may take several.
  std::string typed;
  for (++*i; *i < text.size(); ++*i) {
    char c = text[*i];
    if (c == '"') {
      ++*i;
      *codes = utf8ToCp437(typed, '\0');
      return codes->find('\0') == std::string::npos;
    }
    // As a quoted text cannot span lines, the line count kept by readToken stays right.
    if (c == '\n') return false;
    if (c == '\\') {
      if (*i + 1 >= text.size() || (text[*i + 1] != '"' && text[*i + 1] != '\\')) return false;
      c = text[++*i];
    }
    typed += c;
  }
  return false;
}

}  // namespace

// The next token's steps into made (or its codes into typed); false at the
// end of the text or at a malformed token.
bool KeyScriptReader::readToken() {
  while (at < text.size()) {
    char c = text[at];
    if (c == '\n') {
      ++line;
      ++at;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++at;
    } else if (c == '#') {
      while (at < text.size() && text[at] != '\n') ++at;
    } else {
      std::size_t start = at;
      bool ok;
      std::vector<ScriptStep> steps;
      if (c == '"') {
        ok = parseQuoted(text, &at, &typed);
        typedAt = 0;
        // A closing quote must be followed by white space or the end of the script: "ab"Esc is one
        // bad token, not two good ones.
        if (ok && at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ok = false;
        if (!ok)
          while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
      } else {
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        ok = parseToken(text.substr(start, at - start), &steps);
      }
      if (!ok) {
        std::size_t end = text.find('\n', start);
        std::string token = text.substr(start, std::min(at, end) - start);
        problem = "line " + std::to_string(line) + ": bad token '" + token + "'";
        // parseQuoted may have filled this before refusing the text; left there, a further next()
        // would type it.
        typed.clear();
        at = text.size();  // nothing after a malformed token is played
        return false;
      }
      // After a quoted text there are no steps to keep: its codes wait in typed.
      made.assign(steps.begin(), steps.end());
      return true;
    }
  }
  return false;
}

bool KeyScriptReader::next(ScriptStep* step) {
  for (;;) {
    if (typedAt < typed.size()) {
      // Only kind and codes are set here; other fields keep what the caller's step held, so read
      // just those that go with the kind.
      step->kind = ScriptStep::keyCodes;
      step->codes.assign(1, static_cast<unsigned char>(typed[typedAt++]));
      return true;
    }
    if (!made.empty()) {
      *step = std::move(made.front());
      made.pop_front();
      return true;
    }
    // An empty quoted text leaves neither codes nor steps, so the loop reads on instead of ending
    // the script.
    typed.clear();
    typedAt = 0;
    if (!readToken()) return false;
  }
}

bool checkKeyScript(const std::string& text, std::string* error) {
  KeyScriptReader reader(text);
  ScriptStep step;
  while (reader.next(&step)) {
  }
  *error = reader.error();
  return error->empty();
}

bool parseKeyScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error) {
  steps->clear();
  KeyScriptReader reader(text);
  // After an error, *steps still holds the steps read before the malformed token.
  for (ScriptStep step; reader.next(&step);) steps->push_back(step);
  *error = reader.error();
  return error->empty();
}
