#pragma once
// Copy a group of parameters between partials, or restore it from the snapshot.
#include "voice/voice_image.h"

// The three menus: item 0..7, source 0..3 or 4 (Restore), target 0..3; -1 for Esc.
int askCopyItem();
int askCopySource();
int askCopyTarget(int start);

// The three menus in text mode, then the copy; false when a menu was left with Esc.
bool copyOrRestore(VoiceImage working, VoiceImage snapshot, int startTarget);
void copyPartialItem(int target, int item, int source, VoiceImage working, VoiceImage snapshot);
