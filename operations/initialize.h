#pragma once
// Initialize: the whole voice or one partial back to neutral defaults.

int askInitializeWhat();  // 0 everything, 1..4 a partial, -1 Esc
void newVoice(int scope);
