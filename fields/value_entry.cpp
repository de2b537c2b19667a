#include "fields/value_entry.h"

#include "fields/value_parsing.h"
#include "fields/value_text.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "voice/record_name.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Printable ASCII: what the instrument's display shows of a name, and every
// character a value's text can be made of.
enum { firstTypedCode = 0x20, lastTypedCode = 0x7E };

bool isTypedCharacter(int code) { return code >= firstTypedCode && code <= lastTypedCode; }

// A key the line does not take beeps, an extended key's scan code with it;
// true when it was the first key, which ends the entry.
bool refusedKeyEnds(int code, int typed) {
  if (code == extendedPrefix && keyWaiting()) readKeyCode();
  speakerBeep();
  return typed == 0;
}

uint8_t& partialValueByte(int partial, PartialField field) { return partialByte(voiceSession.workingVoice, partial, fieldOffset[field]); }

int fieldMaximum(PartialField field) { return valueKinds[partialFieldParameter(field).kind].maximum; }

}  // namespace

// Wraps on purpose: past the top comes the bottom and below the bottom the
// top, so one key reaches every value of a field.
void stepValueUp(int partial, PartialField field, int* value) {
  uint8_t& byte = partialValueByte(partial, field);
  int next = byte + 1;
  if (next > fieldMaximum(field)) next = 0;
  byte = uint8_t(next);
  *value = next;
}

void stepValueDown(int partial, PartialField field, int* value) {
  uint8_t& byte = partialValueByte(partial, field);
  int next = byte == 0 ? fieldMaximum(field) : byte - 1;
  byte = uint8_t(next);
  *value = next;
}

// The line takes printable ASCII only, so what it shows is what it holds and
// a name holds only what the instrument can show. Any other code (an
// extended key with its scan code, a control code, a code-page letter) is
// refused with the beep; as the first key it ends the entry, which had not
// begun to show. Esc cancels like Backspace over the only character.
int readTypedLine(char* text, int lineLength) {
  int n = 0;
  while (n <= lineLength && (n == 0 || text[n - 1] != enterKey)) {
    int code = readKeyCode();
    if (code == escapeKey) return -1;
    if (code == backspaceKey) {
      if (n == 0) continue;
      grMoveRel(-grTextWidth(" "), 0);
      int x = grGetX(), y = grGetY();
      grSetFillStyle(solidFill, 0);
      grBar(x, y, x + 7, y + 7);
      grSetFillStyle(solidFill, 15);
      grMoveTo(x, y);
      --n;
      text[n] = ' ';
      if (n == 0) return -1;
    } else if (code == enterKey) {
      text[n++] = char(enterKey);
    } else if (n == lineLength || !isTypedCharacter(code)) {
      if (refusedKeyEnds(code, n)) return -1;
    } else {
      text[n++] = char(code);
      const char echo[2] = {char(code), 0};
      grOutText(echo);
    }
  }
  if (text[n - 1] == enterKey) text[n - 1] = ' ';
  for (; n < lineLength; ++n) text[n] = ' ';
  text[lineLength] = 0;
  return enterKey;
}

namespace {

// The end of a typed name in the columns it has at x, y: all of it when it
// fits, otherwise a mark that more stands before it, then its last letters.
void showNameEnd(const char* text, int length, int x, int y, int columns) {
  int cell = grTextWidth(" ");
  grSetFillStyle(solidFill, 0);
  grBar(x, y, x + columns * cell - 1, y + cell - 1);
  grSetFillStyle(solidFill, 15);
  grMoveTo(x, y);
  if (length > columns) {
    const char more[2] = {moreBeforeMark, 0};
    grOutText(more);
    text += length - (columns - 1);
  }
  grOutText(text);
}

}  // namespace

int readTypedName(char* text, int most, int columns) {
  const int x = grGetX(), y = grGetY();
  int n = 0;
  text[0] = 0;
  for (;;) {
    int code = readKeyCode();
    if (code == escapeKey) return -1;
    if (code == enterKey) return enterKey;
    if (code == backspaceKey) {
      if (n == 0) continue;
      text[--n] = 0;
      showNameEnd(text, n, x, y, columns);
      if (n == 0) return -1;
    } else if (n == most || !isTypedCharacter(code)) {
      if (refusedKeyEnds(code, n)) return -1;
    } else {
      text[n++] = char(code);
      text[n] = 0;
      showNameEnd(text, n, x, y, columns);
    }
  }
}

// The text is parsed by the kind of the field it is stored in, which the
// key loop always passes as the selected field.
int applyPartialText(const char* text, int partial, PartialField field, int* value) {
  if (field < 0 || field >= partialFieldCount) return 0;
  int stored = parseCodedText(text, partialFieldParameter(field).kind);
  if (stored < 0) return 0;
  partialValueByte(partial, field) = uint8_t(stored);
  *value = stored;
  return 1;
}

int applyCommonText(const char* text, CommonField field, int* value) {
  if (field < 0 || field >= commonFieldCount) return 0;
  const RecordParameter& parameter = commonFieldParameter(field);
  uint8_t* common = &commonByte(voiceSession.workingVoice, 0);
  if (valueKinds[parameter.kind].form == nameForm) {  // the reader's ten characters, blanks included
    typedNameBytes(text, common + parameter.offset, parameter.size);
    return 1;
  }
  int stored = parseCodedText(text, parameter.kind);
  if (stored < 0) return 0;
  setParameterValue(common, parameter, stored);
  // Clearing a partial switch keeps only the other switches' bits.
  if (parameter.bit >= 0 && stored == 0) common[parameter.offset] &= uint8_t((1 << partialCount) - 1);
  *value = stored;
  return 1;
}
