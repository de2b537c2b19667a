#pragma once
// The small keyboard under each partial's summary on the overview, and the
// TVA bias drawn against it: a tick at each bias point and a slope whose
// steepness shows the attenuation, towards the side the point faces.

void drawKeyboard();
void drawOctaveBlackKeys(int keyHeight);
void drawTvaBiasGraph(int biasPoint1, int biasLevel1, int biasPoint2, int biasLevel2);
void drawBiasSlope(int attenuation, int x, int height, int biasPoint);
