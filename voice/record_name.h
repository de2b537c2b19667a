#pragma once
// A record's name (a tone's ten characters, a patch's sixteen) as text, and
// typed text as a name's bytes: the one rule every page, grid, question,
// list of differences, printout and card reads. A 0 byte shows as a blank
// (the instrument's all-zero start, a name padded with zeros) and any byte
// the display has no letter for as "?"; the bytes themselves stay as they
// came, and only what the user types is written into a name.
#include <cstdint>
#include <string>

// One byte of a name as it is shown.
char nameCharacter(uint8_t byte);

// The name's characters, the blanks that pad it kept.
std::string nameText(const uint8_t* name, int length);

// The name as it reads in a sentence or a cell: the blanks at its end off.
std::string shownName(const uint8_t* name, int length);

// Typed text as a name's bytes: its characters up to its end or the name's
// length, then blanks; a character the display has no letter for is kept
// as "?".
void typedNameBytes(const char* text, uint8_t* name, int length);
