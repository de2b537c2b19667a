#pragma once
// The PC keyboard as the console reports it (US layout): for each physical
// key its name, its scan code and what it types. Both hosts read this one
// table: the window translates host scancodes through it, the key script
// translates key names.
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

// The console codes the key gives with a modifier (1 or 2 codes), or 0 codes
// for a combination the PC keyboard gives nothing for.
int pcKeyCodes(const PcKey& key, PcModifier modifier, unsigned char codes[2]);
