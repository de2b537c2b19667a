#pragma once
// A partial's quarter of the overview: partials 1 and 2 on the left, 3 and 4
// on the right, odd partials below. A partial that is switched off shows
// "Off"; one that is on shows its TVF, TVA and pitch envelopes, its TVA
// level bar, its keyboard with the TVA bias, and its wave and pitch settings.

void drawPartialSummary(int partial);
void drawPartialOffPanel(int partial);
// The quarter becomes the viewport; its outline and label "P1".."P4" are drawn in white.
void drawPartialFrame(int partial);
void drawWaveSummary(int partial);
bool isPcmPartial(int partial);  // by the structure of the partial's pair
