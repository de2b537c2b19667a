#pragma once
// Time, the PC speaker and the pseudo-random generator.
#include <cstdint>

uint64_t monotonicMs();     // milliseconds; the headless host's clock is virtual
void delayMs(unsigned ms);  // a pause that keeps the window responsive
// Waits at most maxMs for something from the host (a key, a window event,
// MIDI input); used by every loop that polls, so none of them burns CPU.
void idleWait(unsigned maxMs);
long clockSeconds();        // calendar time in seconds

void speakerTone(unsigned hz);
void speakerOff();
// The short beep that refuses a key: a full value line, nothing to undo.
constexpr unsigned refusalBeepHz = 220, refusalBeepMs = 20;
void speakerBeep();  // refusalBeepHz for refusalBeepMs, then silence

void seedRandom(unsigned seed);
int nextRandom();  // 0..32767, the same sequence for the same seed
