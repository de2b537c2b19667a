/*
 * Maps a name's stored bytes to display text and typed text back to bytes, one printable test
 * serving both directions.
 */
#include "voice/record_name.h"

namespace {

bool displayable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

}  // namespace

char nameCharacter(uint8_t byte) { return byte == 0 ? ' ' : displayable(byte) ? char(byte) : '?'; }

std::string nameText(const uint8_t* name, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += nameCharacter(name[i]);
  return text;
}

std::string shownName(const uint8_t* name, int length) {
  std::string text = nameText(name, length);
  // For an all-blank name the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

void typedNameBytes(const char* text, uint8_t* name, int length) {
  int i = 0;
  for (; i < length && text[i]; ++i) name[i] = displayable(static_cast<unsigned char>(text[i])) ? uint8_t(text[i]) : uint8_t('?');
  for (; i < length; ++i) name[i] = ' ';
}
