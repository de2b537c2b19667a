#include "instrument/simulated_instrument.h"

// The simulated instrument's own tone, "Sim Chimes": a bell-like upper pair
// over a soft pad, every byte within its parameter's range.
const uint8_t simulatedStartTone[simulated::toneBytes] = {
    // common: name, structures 2 and 5, partials 1..3 on, normal envelopes
    'S', 'i', 'm', ' ', 'C', 'h', 'i', 'm', 'e', 's', 1, 4, 0x07, 0,
    // partial 1: square wave, bright and short
    36, 50, 11, 1, 0, 12, 40, 7,           // pitch, fine, keyfollow, bend, waveform, PCM, width, velocity
    3, 20, 1, 10, 30, 40, 50,              // pitch envelope depth, velocity, time keyfollow, times 1..4
    50, 55, 50, 48, 50,                    // pitch envelope levels 0..4
    30, 10, 20,                            // LFO rate, depth, modulation
    70, 8, 11, 64, 7,                      // TVF cutoff, resonance, keyfollow, bias point, bias level
    60, 40, 1, 2, 5, 20, 40, 60, 30,       // TVF envelope depth, velocity, keyfollows, times 1..5
    90, 70, 60, 50,                        // TVF envelope levels 1..3, sustain
    90, 60, 20, 10, 80, 12, 1, 1,          // TVA level, velocity, bias points and levels, keyfollows
    2, 30, 40, 50, 60, 100, 80, 70, 0,     // TVA times 1..5, levels 1..3, sustain
    // partial 2: sawtooth an octave up, detuned
    48, 54, 11, 1, 1, 30, 50, 7,
    2, 30, 2, 5, 20, 30, 40,
    50, 52, 50, 49, 50,
    40, 5, 10,
    55, 12, 9, 70, 9,
    50, 50, 2, 1, 10, 30, 50, 70, 40,
    80, 60, 50, 40,
    80, 55, 30, 8, 90, 11, 2, 0,
    5, 40, 50, 60, 70, 90, 70, 60, 0,
    // partial 3: the PCM pad underneath
    36, 46, 11, 1, 2, 74, 0, 7,
    0, 0, 0, 0, 0, 0, 0,
    50, 50, 50, 50, 50,
    20, 0, 0,
    100, 0, 14, 0, 7,
    0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0,
    70, 50, 40, 12, 100, 12, 0, 0,
    30, 50, 60, 70, 80, 80, 80, 80, 80,
    // partial 4: off, a plain square
    36, 50, 11, 1, 0, 0, 50, 7,
    0, 0, 0, 0, 0, 0, 0,
    50, 50, 50, 50, 50,
    0, 0, 0,
    50, 0, 11, 64, 7,
    0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0,
    75, 50, 64, 12, 64, 12, 0, 0,
    0, 0, 0, 0, 0, 100, 100, 100, 100,
};
