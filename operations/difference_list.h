#pragma once
// What an edit changed: every parameter whose value differs between the
// kept voice and the working voice, with where it is (Common, or a partial and
// its group), its prompt label and both values as the pages show them.
#include <string>
#include <vector>

#include "voice/voice_image.h"

// One entry a parameter, the common ones first, then partial by partial in
// page order. An entry is one line, or two when the values do not fit beside
// the label (wave names): then the values stand on a line of their own.
std::vector<std::string> differenceEntries(const VoiceImage kept, const VoiceImage working);

// The list on the text screen, framed like the voice-source browser, under
// the title "Differences from " and origin (UTF-8: "TouchPiano.p01", "the
// D-10"); PgUp and PgDn page it, Esc returns. The display is in text mode.
void showDifferences(const char* origin, const VoiceImage kept, const VoiceImage working);

// One entry: where (at most 8 characters: "Common", "P1 TVA", "Upper"), the
// label, and the values before and after (control characters shown as "?").
std::string differenceEntryText(const char* where, const char* label, const char* before, const char* after);
// The list of any entries, as showDifferences shows its own.
void showDifferenceList(const char* origin, const std::vector<std::string>& entries);
