#pragma once
// The PC keyboard as the console reports it (US layout): for each physical
// key its name, its scan code and what it types. Both hosts read this one
// table: the window translates the keys that type no text (Esc, Enter,
// function and cursor keys) and Ctrl and Alt letters through it, the key
// script translates key names.
#include <string>

enum class PcKeyKind {
  character,  // types plain/shifted; Ctrl+letter gives 1..26, Alt+letter 0 and the scan code
  function,   // F1..F10: 0 and the scan code, shifted by Shift, Ctrl or Alt
  extended,   // cursor block: 0 and the scan code whatever the modifiers
};

struct PcKey {
  int sdlScancode;     // the host key (an SDL_Scancode value)
  const char* name;    // for scripts; letters are named by their capital
  PcKeyKind kind;
  unsigned char scan;  // PC scan code
  unsigned char plain, shifted;  // character codes, for character keys
};

enum class PcModifier { none, shift, ctrl, alt };

// The key of a host scancode or of a name, or nullptr.
const PcKey* pcKeyForScancode(int sdlScancode);
const PcKey* pcKeyNamed(const std::string& name);
// The key of a lower-case letter a..z, or nullptr: a window's Ctrl and Alt
// commands follow the letter on the key, wherever the host's layout puts it.
const PcKey* pcKeyForLetter(int letter);
// Whether the key types a printable character. The window takes those as text
// from the host's layout; the table's characters serve the key scripts.
bool pcKeyTypesText(const PcKey& key);

// The console codes the key gives with a modifier (1 or 2 codes), or 0 codes
// for a combination the PC keyboard gives nothing for.
int pcKeyCodes(const PcKey& key, PcModifier modifier, unsigned char codes[2]);
