#include "voice/value_kinds.h"

#include "voice/voice_map.h"

const ValueKindRow valueKinds[valueKindCount] = {
    {100, 0, 3},   // plainKind
    {4, 0, 3},     // keyfollowStepKind
    {127, 0, 4},   // biasPointKind
    {12, -12, 3},  // biasLevelKind
    {30, 0, 3},    // resonanceKind
    {14, 0, 4},    // filterKeyfollowKind
    {14, -7, 3},   // signed7Kind
    {100, -50, 3}, // signed50Kind
    {10, 0, 3},    // pitchDepthKind
    {127, +1, 31}, // pcmWaveKind
    {1, 0, 3},     // switchKind
    {96, 0, 3},    // keyKind
    {3, 0, 4},     // waveformKind
    {16, 0, 4},    // pitchKeyfollowKind
    {127, 0, 10},  // nameKind: the characters' codes
    {structureCount - 1, structureNumberBias, 2},  // structureKind
    {1, 0, 3},     // partialSwitchKind
    {1, 0, 10},    // envelopeModeKind
    {2, 0, 5},     // keyModeKind
    {61, 0, 3},    // splitPointKind
    {100, -50, 3}, // centredKind
    {100, 0, 3},   // levelKind
    {8, 0, 11},    // reverbModeKind
    {7, +1, 1},    // reverbTimeKind
    {7, 0, 1},     // reverbLevelKind
    {127, 0, 16},  // patchNameKind: the characters' codes
    {255, 0, 14},  // toneKind: "a11" and the tone's name
    {48, -24, 3},  // keyShiftKind
    {24, 0, 2},    // benderRangeKind
    {3, 0, 6},     // assignModeKind
    {1, 0, 3},     // onOffKind
    {127, 0, 14},  // rhythmToneKind
    {14, 0, 2},    // panKind
    {16, 0, 3},    // channelKind
    {32, 0, 2},    // reserveKind
    {127, 0, 3},   // masterTuneKind
};
