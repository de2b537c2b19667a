#pragma once
// The editor's commands, one row each in a table: the key, the pages where
// it works, its routine, and what follows the routine. One rule follows every
// command that changes the voice: the change is one undo step, the
// instrument hears it once (in the step's form: one parameter, the name, or
// the whole voice), and its page is redrawn. A new command, or a new page's
// commands, are new rows.
#include <cstdint>

#include "fields/page_rows.h"

// A key as the table names it: a plain key's code, or extendedKey(scan).
constexpr int extendedKey(int scan) { return 0x100 | scan; }
constexpr int otherKey = -1;  // any plain key no row names on the page (typed entry)

// What a change of the voice is, for its undo step and for what is sent.
enum ChangeKind : uint8_t {
  noChange,       // changes no byte of the voice
  partialField,   // the selected partial field's byte in the partial shown
  commonField,    // the selected common field's bytes (the name's ten)
  switchByte,     // the byte of the four partial switches
  wholeVoice,
  areaField,      // the bytes the selected field of an area page is sent as
  pageAreas,      // every byte of the areas the page shown edits
  pageAreasSent,  // the same, which the routine has sent (a Load)
  voiceAndAreas   // the voice and any area, each as the routine sent it (the librarian's takes and restore)
};

// A command's word on the help lines of the pages given (of those it works
// on): a key's ("F5=Com", "[ESC]=Main"), or an Alt command's ("Copy"),
// which stand together, "/" between them.
struct HelpWord {
  const char* word;
  PageSet pages;
  bool altCommand;
};

struct Command {
  int key;
  PageSet pages;
  // The key that ran it is passed on (typed entry starts with it). False
  // when nothing was done (a menu left with Esc): then nothing is sent.
  bool (*routine)(int key);
  ChangeKind change;
  bool sendsChange;  // the changed bytes are sent once the routine is done
  bool redraws;      // the whole page is drawn again afterwards
  HelpWord help[2] = {};  // what the help lines say of it, if anything
};

// Runs the command the key names on the page shown; false when none does.
bool runKeyCommand(int key);

// The page's help line: the help words of the commands that work on it, in
// the table's order, laid out as its row says; empty where it has none.
const char* pageHelpLine(EditPage page);

// For the pointer: the "+" step and the "_" step of the selected field, as
// their keys do.
void stepSelectedField(bool up);
