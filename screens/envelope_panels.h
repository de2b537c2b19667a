#pragma once
// The envelope graphs of a partial page, and the one sustain end shared by
// every envelope graph of every partial: time runs right and level up, both
// in stored units, so the graphs draw the voice's bytes directly.

// Each erases its graph area, draws the partial's envelope in the colour in
// force and leaves its own world window set.
void drawTvaEnvelope(int partial);
void drawTvfEnvelope(int partial);
void drawPitchEnvelope(int partial);
// The latest of the partial's TVA, TVF and pitch key-down times, plus the
// shortest sustain segment a graph shows (100).
float partialSustainEnd(int partial);
float sustainEndTime();  // the latest over all four partials, switched on or not
