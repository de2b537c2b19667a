#pragma once
// Copy a group of parameters between partials, or restore it from the snapshot.
#include "voice/voice_image.h"

void copyOrRestore(VoiceImage working, VoiceImage snapshot, int startTarget);
void copyPartialItem(int target, int item, int source, VoiceImage working, VoiceImage snapshot);
