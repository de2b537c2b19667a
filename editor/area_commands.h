#pragma once
// The routines of the patch, rhythm setup and parts pages' commands; their
// keys are rows of the command table (editor/commands.cpp).
#include "voice/edited_areas.h"

bool stepAreaField(int key);       // "+", "=" up, "_" down
bool typeAreaField(int firstKey);  // typed entry, from the key that began it (or otherKey)
bool moveAreaSelection(int key);   // the arrow keys
bool pageAreaRows(int key);        // PgUp, PgDn: the rhythm setup's keys a screen at a time
bool fetchPageAreas(int key);      // Alt-G: the page's areas from the instrument
bool playOnPage(int key);  // Space: as the page's row says: the test note, the selected rhythm key, or a note on the selected part's channel
// Alt-M: the patch into the patch memory slot typed, the selected part's
// timbre into the timbre memory slot typed, or the rhythm setup into its
// memory; read back, and what came of it said in a box.
bool memorizeAreaPage(int key);
bool saveAreaPage(int key);  // Alt-S: the page's record to a one-record .syx file named on the prompt line
bool loadAreaPage(int key);  // Alt-L: the page's record from such a file, sent to the instrument

// After a change that named another tone for the part being edited has been
// sent: the instrument has loaded the new tone into the part's temporary
// area, so the tone pages fetch it (one undo step with the area's change).
void fetchToneAfterChange();
