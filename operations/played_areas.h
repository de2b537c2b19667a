#pragma once
// What the instrument plays, as the pages show it: the patch and the parts'
// timbres in its temporary areas, the rhythm setup, the system, and the tone
// of the part being edited. Whatever changes them on the instrument (a
// page's change or Load, a record taken on a memory screen, a restore)
// comes through here, so that every page shows what the instrument now holds
// and the tone being edited follows the patch or timbre that names it.
#include <cstdint>
#include <string>

#include "voice/edited_areas.h"

// Whether the area's bytes, before and after a change, name another tone for
// the part being edited: the patch's upper tone plays part 1, its lower tone
// part 2, and a part's timbre names its own part's tone.
bool changesEditedTone(EditedArea area, const uint8_t* before, const uint8_t* after);

// A change that would replace the tone being edited while it has unsaved
// changes asks first, through ask (which shows the question where the screen
// asks and reads Y or N); true when the change may go ahead.
bool mayReplaceEditedTone(EditedArea area, const uint8_t* before, const uint8_t* after, bool (*ask)(const char* question));
// Once such a change has reached the instrument, which loads the new tone
// into the part, the tone pages fetch it (fetchVoice).
constexpr const char replaceToneQuestion[] = "Replace the tone being edited? (Y/N)";

// The instrument holds count bytes of the area from offset now (sent, or read
// back): the pages show them. Where they are safe elsewhere too (a memory
// slot, a file: keptFrom names it) they are the kept bytes as well; an area
// held whole is known.
void instrumentHolds(EditedArea area, int offset, const uint8_t* bytes, int count, const char* keptFrom);
