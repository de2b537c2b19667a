#pragma once
// The envelope graphs of a partial page, and the one sustain end shared by
// every envelope graph of every partial.

void drawTvaEnvelope(int partial);
void drawTvfEnvelope(int partial);
void drawPitchEnvelope(int partial);
float partialSustainEnd(int partial);
float sustainEndTime();
