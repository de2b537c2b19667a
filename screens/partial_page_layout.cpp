#include "screens/partial_page_layout.h"

// The level and time rows put their values in columns four characters wide
// under the heading's numbers: a three-character value and a blank.
#define T(text) {text, noField}
#define F(field) {nullptr, field}

const TextRow tvaRows[tvaRowCount] = {
    {-400, 90, {T("TVA      1   2   3   4   5")}},
    {-400, 60, {T("Level: "), F(0), T(" "), F(1), T(" "), F(2), T(" "), F(3), T("   0")}},
    {-400, 30, {T("Time : "), F(4), T(" "), F(5), T(" "), F(6), T(" "), F(7), T(" "), F(8)}},
    {-400, -5, {T("Level       :"), F(9)}},
    {-170, -5, {T("Vel Sens(-50:50):"), F(10)}},
    {100, -5, {T("Time KeyF(0:4):"), F(11)}},
    {340, -5, {T("T Vel KeyF(0:4):"), F(12)}},
    {-400, -32, {T("Bias Point 1:"), F(13)}},
    {-170, -32, {T("Bias Lev (-12:0):"), F(14)}},
    {100, -32, {T("Bias Point 2:"), F(15)}},
    {340, -32, {T("Bias Lev(-12:0):"), F(16)}},
};

const TextRow tvfRows[tvfRowCount] = {
    {-400, 90, {T("TVF      1   2   3   4   5")}},
    {-400, 60, {T("Level :"), F(17), T(" "), F(18), T(" "), F(19), T(" "), F(20), T(" "), T("  0")}},
    {-400, 30, {T("Time : "), F(21), T(" "), F(22), T(" "), F(23), T(" "), F(24), T(" "), F(25), T(" ")}},
    {-400, -5, {T("Depth     :"), F(26)}},
    {-200, -5, {T("CutOff Freq:"), F(27)}},
    {0, -5, {T("Resonance (0:30):"), F(28)}},
    {283, -5, {T("Vel Sens:"), F(29)}},
    {453, -5, {T("KeyF:"), F(30)}},
    {-400, -32, {T("Bias Point:"), F(31)}},
    {-200, -32, {T("Bias Lev(-7:7):"), F(32)}},
    {40, -32, {T("Dep KeyF(0:4):"), F(33)}},
    {325, -32, {T("Time KeyF(0:4):"), F(34)}},
};

const TextRow pitchRows[pitchRowCount] = {
    {-400, 90, {T("Pitch Start   1   2   3   4")}},
    {-400, 60, {T("Level:  "), F(35), T(" "), F(36), T(" "), F(37), T(" "), F(38), T(" "), F(39), T(" ")}},
    {-400, 30, {T("Time :      "), F(40), T(" "), F(41), T(" "), F(42), T(" "), F(43), T(" ")}},
    {-400, -5, {T("Depth (0:10) :"), F(44)}},
    {-100, -5, {T("Velo Sens:"), F(45)}},
    {100, -5, {T("Time KeyF (0:4):"), F(46)}},
    {-400, -32, {T("LFO Rate     :"), F(47)}},
    {-100, -32, {T("LFO Depth:"), F(48)}},
    {100, -32, {T("LFO Mod Sens   :"), F(49)}},
};

const TextRow waveRows[waveRowCount] = {
    {5, 93, {T("Wave #:"), F(50)}},
    {335, 93, {T("P Width :"), F(51)}},
    {455, 93, {T("PW Vel Sens:"), F(52)}},
    {5, 73, {T("Bend:"), F(53)}},
    {105, 73, {T("Pitch:"), F(54)}},
    {230, 73, {T("P Fine:"), F(55)}},
    {335, 73, {T("Waveform:"), F(56)}},
    {455, 73, {T("P Keyfollow:"), F(57)}},
};
