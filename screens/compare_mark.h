#pragma once
// The sign that a page shows the snapshot instead of the working voice.

// A white box with "Compare: snapshot" in black at the bottom right corner,
// over the end of the help line's band; viewport, colour and position stay.
void drawCompareMark();
