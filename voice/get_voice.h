#pragma once
// Get: the instrument's timbre in the edited part, asked for and taken.
#include "voice/link_result.h"

// Replaces voiceSession.workingVoice (and the kept voice) with the part's tone temporary
// area as the instrument sends it; any other result leaves both as they were.
LinkResult getVoice();
