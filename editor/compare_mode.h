#pragma once
// Compare: the instrument and the page take the kept voice (as last loaded,
// fetched, taken or saved) for a while, so the user hears and sees where the
// edit came from. The working voice waits
// aside and comes back at the next key, before that key acts, so nothing is
// edited while comparing.
#include <cstdint>

#include "voice/edited_areas.h"
#include "voice/voice_image.h"

// What compare sets aside: the working voice while the pages show the kept
// voice, or on an area page its areas' working bytes (comparedAreaCount of
// them) while they take their kept bytes.
struct CompareHold {
  VoiceImage setAsideVoice = {};
  uint8_t setAsideArea[editedAreaCount][editedAreaLargest] = {};
  EditedArea comparedAreas[2] = {};
  int comparedAreaCount = 0;
  bool operator==(const CompareHold&) const = default;
};

void startComparing();  // the kept voice sent and drawn on the current page, with the mark
void stopComparing();   // the working voice back: sent again and redrawn
// The voice being edited, wherever it is: aside while comparing.
const uint8_t* voiceBeingEdited();
