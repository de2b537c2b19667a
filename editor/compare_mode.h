#pragma once
// Compare: the instrument and the page take the kept voice (as last loaded,
// fetched, taken or saved) for a while, so the user hears and sees where the
// edit came from. The working voice waits
// aside and comes back at the next key, before that key acts, so nothing is
// edited while comparing.
#include <cstdint>

void startComparing();  // the kept voice sent and drawn on the current page, with the mark
void stopComparing();   // the working voice back: sent again and redrawn
// The voice being edited, wherever it is: aside while comparing.
const uint8_t* voiceBeingEdited();
