/*
 * Maps keys to the codes a PC console would deliver for them. A caller first finds a PcKey by host
 * scancode, by script name or by letter, then passes it with a modifier to pcKeyCodes, which
 * writes one or two codes. The lookups walk one constant table from the top and return pointers
 * into it, so the results stay valid for the whole run and must not be freed. A key's kind decides
 * which of its fields count: plain and shifted are 0 for function and extended keys.
 */
#include "host/pc_keys.h"

#include <SDL2/SDL_scancode.h>

#include "platform/key_codes.h"

namespace {

using enum PcKeyKind;

// The keys the program reads take their codes from the console's names
// (platform/key_codes.h), scan codes included.
constexpr PcKey keys[] = {
    {SDL_SCANCODE_ESCAPE, "Esc", character, escapeScan, escapeKey, escapeKey},
    {SDL_SCANCODE_1, "1", character, characterKeyScan('1'), '1', '!'},
    {SDL_SCANCODE_2, "2", character, characterKeyScan('2'), '2', '@'},
    {SDL_SCANCODE_3, "3", character, characterKeyScan('3'), '3', '#'},
    {SDL_SCANCODE_4, "4", character, characterKeyScan('4'), '4', '$'},
    {SDL_SCANCODE_5, "5", character, characterKeyScan('5'), '5', '%'},
    {SDL_SCANCODE_6, "6", character, characterKeyScan('6'), '6', '^'},
    {SDL_SCANCODE_7, "7", character, characterKeyScan('7'), '7', '&'},
    {SDL_SCANCODE_8, "8", character, characterKeyScan('8'), '8', '*'},
    {SDL_SCANCODE_9, "9", character, characterKeyScan('9'), '9', '('},
    {SDL_SCANCODE_0, "0", character, characterKeyScan('0'), '0', ')'},
    {SDL_SCANCODE_MINUS, "-", character, characterKeyScan('-'), '-', '_'},
    {SDL_SCANCODE_EQUALS, "=", character, characterKeyScan('='), '=', '+'},
    {SDL_SCANCODE_BACKSPACE, "Backspace", character, backspaceScan, backspaceKey, backspaceKey},
    {SDL_SCANCODE_TAB, "Tab", character, tabScan, tabKey, tabKey},
    {SDL_SCANCODE_Q, "Q", character, characterKeyScan('q'), 'q', 'Q'},
    {SDL_SCANCODE_W, "W", character, characterKeyScan('w'), 'w', 'W'},
    {SDL_SCANCODE_E, "E", character, characterKeyScan('e'), 'e', 'E'},
    {SDL_SCANCODE_R, "R", character, characterKeyScan('r'), 'r', 'R'},
    {SDL_SCANCODE_T, "T", character, characterKeyScan('t'), 't', 'T'},
    {SDL_SCANCODE_Y, "Y", character, characterKeyScan('y'), 'y', 'Y'},
    {SDL_SCANCODE_U, "U", character, characterKeyScan('u'), 'u', 'U'},
    {SDL_SCANCODE_I, "I", character, characterKeyScan('i'), 'i', 'I'},
    {SDL_SCANCODE_O, "O", character, characterKeyScan('o'), 'o', 'O'},
    {SDL_SCANCODE_P, "P", character, characterKeyScan('p'), 'p', 'P'},
    {SDL_SCANCODE_LEFTBRACKET, "[", character, characterKeyScan('['), '[', '{'},
    {SDL_SCANCODE_RIGHTBRACKET, "]", character, characterKeyScan(']'), ']', '}'},
    {SDL_SCANCODE_RETURN, "Enter", character, enterScan, enterKey, enterKey},
    {SDL_SCANCODE_KP_ENTER, nullptr, character, enterScan, enterKey, enterKey},
    {SDL_SCANCODE_A, "A", character, characterKeyScan('a'), 'a', 'A'},
    {SDL_SCANCODE_S, "S", character, characterKeyScan('s'), 's', 'S'},
    {SDL_SCANCODE_D, "D", character, characterKeyScan('d'), 'd', 'D'},
    {SDL_SCANCODE_F, "F", character, characterKeyScan('f'), 'f', 'F'},
    {SDL_SCANCODE_G, "G", character, characterKeyScan('g'), 'g', 'G'},
    {SDL_SCANCODE_H, "H", character, characterKeyScan('h'), 'h', 'H'},
    {SDL_SCANCODE_J, "J", character, characterKeyScan('j'), 'j', 'J'},
    {SDL_SCANCODE_K, "K", character, characterKeyScan('k'), 'k', 'K'},
    {SDL_SCANCODE_L, "L", character, characterKeyScan('l'), 'l', 'L'},
    {SDL_SCANCODE_SEMICOLON, ";", character, characterKeyScan(';'), ';', ':'},
    {SDL_SCANCODE_APOSTROPHE, "'", character, characterKeyScan('\''), '\'', '"'},
    {SDL_SCANCODE_GRAVE, "`", character, characterKeyScan('`'), '`', '~'},
    {SDL_SCANCODE_BACKSLASH, "\\", character, characterKeyScan('\\'), '\\', '|'},
    {SDL_SCANCODE_Z, "Z", character, characterKeyScan('z'), 'z', 'Z'},
    {SDL_SCANCODE_X, "X", character, characterKeyScan('x'), 'x', 'X'},
    {SDL_SCANCODE_C, "C", character, characterKeyScan('c'), 'c', 'C'},
    {SDL_SCANCODE_V, "V", character, characterKeyScan('v'), 'v', 'V'},
    {SDL_SCANCODE_B, "B", character, characterKeyScan('b'), 'b', 'B'},
    {SDL_SCANCODE_N, "N", character, characterKeyScan('n'), 'n', 'N'},
    {SDL_SCANCODE_M, "M", character, characterKeyScan('m'), 'm', 'M'},
    {SDL_SCANCODE_COMMA, ",", character, characterKeyScan(','), ',', '<'},
    {SDL_SCANCODE_PERIOD, ".", character, characterKeyScan('.'), '.', '>'},
    {SDL_SCANCODE_SLASH, "/", character, characterKeyScan('/'), '/', '?'},
    {SDL_SCANCODE_SPACE, "Space", character, spaceScan, spaceKey, spaceKey},
    {SDL_SCANCODE_F1, "F1", function, f1Scan, 0, 0},
    {SDL_SCANCODE_F2, "F2", function, f2Scan, 0, 0},
    {SDL_SCANCODE_F3, "F3", function, f3Scan, 0, 0},
    {SDL_SCANCODE_F4, "F4", function, f4Scan, 0, 0},
    {SDL_SCANCODE_F5, "F5", function, f5Scan, 0, 0},
    {SDL_SCANCODE_F6, "F6", function, f6Scan, 0, 0},
    {SDL_SCANCODE_F7, "F7", function, f7Scan, 0, 0},
    {SDL_SCANCODE_F8, "F8", function, f8Scan, 0, 0},
    {SDL_SCANCODE_F9, "F9", function, f9Scan, 0, 0},
    {SDL_SCANCODE_F10, "F10", function, f10Scan, 0, 0},
    {SDL_SCANCODE_HOME, "Home", extended, homeScan, 0, 0},
    {SDL_SCANCODE_UP, "Up", extended, upScan, 0, 0},
    {SDL_SCANCODE_PAGEUP, "PgUp", extended, pageUpScan, 0, 0},
    {SDL_SCANCODE_LEFT, "Left", extended, leftScan, 0, 0},
    {SDL_SCANCODE_RIGHT, "Right", extended, rightScan, 0, 0},
    {SDL_SCANCODE_END, "End", extended, endScan, 0, 0},
    {SDL_SCANCODE_DOWN, "Down", extended, downScan, 0, 0},
    {SDL_SCANCODE_PAGEDOWN, "PgDn", extended, pageDownScan, 0, 0},
    {SDL_SCANCODE_INSERT, "Ins", extended, insertScan, 0, 0},
    {SDL_SCANCODE_DELETE, "Del", extended, deleteScan, 0, 0},
};

// Scan codes of Shift-F1, Ctrl-F1 and Alt-F1 lie this far above F1's.
constexpr int shiftedFunctionOffset = shiftF1Scan - f1Scan;
// By the standard PC scan codes F1 is 0x3B and Ctrl-F1 is 0x5E, a distance of 0x23. One offset
// serves F1 to F10 because each of these groups has consecutive codes.
constexpr int ctrlFunctionOffset = ctrlF1Scan - f1Scan;
constexpr int altFunctionOffset = altF1Scan - f1Scan;

// Looks at the unshifted character, so digits, signs and Enter fail, and so do function and
// extended keys, whose plain is 0.
bool isLetter(const PcKey& key) { return key.plain >= 'a' && key.plain <= 'z'; }

// Writes both elements, so the caller's array must have room for two even if most keys give one
// code.
int extendedCode(unsigned char scan, unsigned char codes[2]) {
  codes[0] = extendedPrefix;
  codes[1] = scan;
  return 2;
}

}  // namespace

// The keypad's Enter has its own entry, so it is found here and gives the same codes as the main
// Enter.
const PcKey* pcKeyForScancode(int sdlScancode) {
  for (const PcKey& key : keys)
    if (key.sdlScancode == sdlScancode) return &key;
  return nullptr;
}

const PcKey* pcKeyForLetter(int letter) {
  // Without this check '1' would find the digit key, since the loop accepts any character key.
  // Capitals are refused too: 'A' gives nullptr, 'a' the key.
  if (letter < 'a' || letter > 'z') return nullptr;
  for (const PcKey& key : keys)
    if (key.kind == PcKeyKind::character && key.plain == letter) return &key;
  // Not reached for a valid letter, as the table holds all 26.
  return nullptr;
}

// Space counts as text because the comparison includes it; Esc, Enter, Tab and Backspace are
// character keys as well, but their codes lie below the space.
bool pcKeyTypesText(const PcKey& key) { return key.kind == PcKeyKind::character && key.plain >= ' '; }

// The match is exact and case-sensitive: "Q" is found, "q" is not, nor is a shifted character such
// as "!". The keypad's Enter has a null name, which must be tested before the comparison because a
// std::string cannot be compared with a null pointer.
const PcKey* pcKeyNamed(const std::string& name) {
  for (const PcKey& key : keys)
    if (key.name && name == key.name) return &key;
  return nullptr;
}

// Returns how many elements of codes were written. With 1 the second element is left as it was,
// and with 0 both are, so callers must go by the count.
int pcKeyCodes(const PcKey& key, PcModifier modifier, unsigned char codes[2]) {
  switch (key.kind) {
    case PcKeyKind::extended:
      return extendedCode(key.scan, codes);
    // The modifier moves the scan code to another group. For Ctrl-F3, F3 is 0x3D and the offset
    // 0x23, which gives the prefix and 0x60. No modifier adds 0.
    case PcKeyKind::function: {
      int offset = modifier == PcModifier::shift  ? shiftedFunctionOffset
                   : modifier == PcModifier::ctrl ? ctrlFunctionOffset
                   : modifier == PcModifier::alt  ? altFunctionOffset
                                                  : 0;
      return extendedCode(static_cast<unsigned char>(key.scan + offset), codes);
    }
    // Character keys go on to the second switch, where the modifier chooses the form of the
    // answer.
    case PcKeyKind::character:
      break;
  }
  switch (modifier) {
    case PcModifier::none:
      codes[0] = key.plain;
      return 1;
    case PcModifier::shift:
      // Esc, Enter, Tab, Backspace and Space have equal plain and shifted codes, so Shift changes
      // nothing for them.
      codes[0] = key.shifted;
      return 1;
    case PcModifier::ctrl:
      if (!isLetter(key)) return 0;
      // Counts letters from 1: 'c' gives 99 - 97 + 1 = 3 and 'z' gives 26. The letter test above
      // keeps other characters from producing codes outside that range.
      codes[0] = static_cast<unsigned char>(key.plain - 'a' + 1);
      return 1;
    case PcModifier::alt:
      if (!isLetter(key)) return 0;
      // Alt drops the character and sends the key's own scan code after the prefix, so it needs no
      // offset, unlike a function key.
      return extendedCode(key.scan, codes);
  }
  // Each PcModifier value returns inside the switch; this line covers only a value outside the
  // enum.
  return 0;
}
