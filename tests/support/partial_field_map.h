#pragma once
// The partial page's 58 fields as the pages' field table numbers them, with
// each one's prompt label, the byte of the partial block its value lies at
// (as the instrument lays the tone out) and its kind of value (0 ... 13: a
// plain number, keyfollow steps, a bias point, a bias level, the resonance,
// the filter keyfollow, -7..+7, -50..+50, the pitch envelope's depth, the PCM
// wave, the bender switch, a key, the waveform, the pitch keyfollow), written
// out here for the tests, never taken from the editor's tables.

struct PartialRow {
  int field;
  const char* label;
  int offset;
  int kind;
};
inline constexpr PartialRow partialRows[] = {
    {0, "Level1:", 54, 0},  {1, "Level2:", 55, 0},  {2, "Level3:", 56, 0},  {3, "Sustain Level:", 57, 0},
    {4, "Time1:", 49, 0},   {5, "Time2:", 50, 0},   {6, "Time3:", 51, 0},   {7, "Time4:", 52, 0},
    {8, "Time5:", 53, 0},   {9, "Level:", 41, 0},   {10, "Velocity Sens(-50:50):", 42, 7},
    {11, "Time KeyFollow(0:4):", 47, 1},            {12, "Time Vel Key Follow(0:4):", 48, 1},
    {13, "Bias Point1:", 43, 2},                    {14, "Bias Level1(-12:0):", 44, 3},
    {15, "Bias Point2:", 45, 2},                    {16, "Bias Level2(-12:0):", 46, 3},
    {17, "Level1:", 37, 0}, {18, "Level2:", 38, 0}, {19, "Level3:", 39, 0}, {20, "Sustain Level:", 40, 0},
    {21, "Time1:", 32, 0},  {22, "Time2:", 33, 0},  {23, "Time3:", 34, 0},  {24, "Time4:", 35, 0},
    {25, "Time5:", 36, 0},  {26, "Depth:", 28, 0},  {27, "Cutoff Freq:", 23, 0},
    {28, "Resonance(0:30):", 24, 4},                {29, "Vel Sens:", 29, 0},
    {30, "KeyF (0:14):", 25, 5},                    {31, "Bias Point:", 26, 2},
    {32, "Bias Level (-7:7):", 27, 6},              {33, " Depth KeyFollow(0:4):", 30, 1},
    {34, "Time KeyFollow (0:4):", 31, 1},           {35, "Level0(-50:50):", 15, 7},
    {36, "Level1(-50:50):", 16, 7},                 {37, "Level2(-50:50):", 17, 7},
    {38, "Level3(-50:50):", 18, 7},                 {39, "Level4(-50:50):", 19, 7},
    {40, "Time1:", 11, 0},  {41, "Time2:", 12, 0},  {42, "Time3:", 13, 0},  {43, "Time4:", 14, 0},
    {44, "Depth(0:10):", 8, 8},                     {45, "Velocity Sen:", 9, 0},
    {46, "Time KeyFollow(0:4):", 10, 1},            {47, "LFO Rate:", 20, 0},
    {48, "LFO Depth:", 21, 0},                      {49, "LFO Mod Sens:", 22, 0},
    {50, "PCM Wave #(1:128):", 5, 9},               {51, "Pulse Width:", 6, 0},
    {52, "PW Vel Sens(-7:7):", 7, 6},               {53, "Bend(0:1):", 3, 10},
    {54, "Pitch(C1:C9):", 0, 11},                   {55, "Fine Pitch(-50:50):", 1, 7},
    {56, "WForm(0-3 = Sq1/Sw1/Sq2/Sw2):", 4, 12},   {57, "Pitch Keyfollow(0-16):", 2, 13},
};
