#include "screens/envelope_panels.h"
void drawTvaEnvelope(int) {}
void drawTvfEnvelope(int) {}
void drawPitchEnvelope(int) {}
float partialSustainEnd(int) { return 100; }
float sustainEndTime() { return 100; }
