#pragma once
// The sign that a page shows the kept voice instead of the working voice.

// A white box with "Compare: " and what the page shows instead (origin, in
// code page 437, its first 24 letters: "the D-10", "TouchPiano.p01") in black
// at the bottom right corner, over the end of the help line's band;
// viewport, colour and position stay.
void drawCompareMark(const char* origin);
