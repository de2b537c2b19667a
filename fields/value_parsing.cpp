#include "fields/value_parsing.h"

#include "fields/field_tables.h"
#include "fields/value_format.h"

namespace {

// Far outside every range, and small enough that adding a kind's bias cannot overflow.
enum { numberLimit = 1000000 };

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal integer, as the C library reads it; no digits give 0.
int leadingInteger(const char* text) {
  while (isWhiteSpace(*text)) ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  long number = 0;
  for (; isDigit(*text); ++text)
    if (number < numberLimit) number = number * 10 + (*text - '0');
  if (number > numberLimit) number = numberLimit;
  return int(negative ? -number : number);
}

// Semitone of a note letter above C, or -1.
int noteOfLetter(char c) {
  switch (c) {
    case 'C': case 'c': return 0;
    case 'D': case 'd': return 2;
    case 'E': case 'e': return 4;
    case 'F': case 'f': return 5;
    case 'G': case 'g': return 7;
    case 'A': case 'a': return 9;
    case 'B': case 'b': return 11;
    default: return -1;
  }
}

// A note letter and an optional accidental at text; the semitone (C = 0,
// possibly -1 for Cb) and where the octave starts, or false.
bool readNote(const char* text, int* note, const char** octave) {
  int letter = noteOfLetter(text[0]);
  if (letter < 0) return false;
  *note = letter;
  *octave = text + 1;
  if (text[1] == '#') {
    *note += 1;
    *octave = text + 2;
  } else if (text[1] == 'b' || text[1] == 'B') {
    *note -= 1;
    *octave = text + 2;
  }
  return true;
}

}  // namespace

// A zero is only taken when the text spells one: 0 or 00 with blanks around
// it. Blank text, "-0", "+0" and words are not numbers.
int parseNumber(const char* text) {
  int number = leadingInteger(text);
  if (number != 0) return number;
  bool sawZero = false;
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '0') {
      sawZero = true;
    } else if (*c != ' ' && *c != '\r') {
      return notANumber;
    }
  }
  return sawZero ? 0 : notANumber;
}

int parseKey(const char* text) {
  int note;
  const char* octave;
  if (!readNote(text, &note, &octave) || !isDigit(*octave)) return -1;
  int key = note + (parseNumber(octave) - 1) * 12;
  return key >= 0 && key <= valueKinds[keyKind].maximum ? key : -1;
}

// "<" or ">" and a key of the half, from the kind's first key (A1 to C7). The side is checked last, and the
// octave need not start with a digit.
int parseBiasPoint(const char* text) {
  int note;
  const char* octave;
  if (text[0] == 0 || !readNote(text + 1, &note, &octave)) return -1;
  int point = note + (parseNumber(octave) - 1) * 12 - valueKinds[biasPointKind].firstKey;
  if (point < 0 || point >= biasPointAbove()) return -1;
  if (text[0] == '>') return point + biasPointAbove();
  if (text[0] == '<') return point;
  return -1;
}
