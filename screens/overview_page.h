#pragma once
// The whole timbre on one page: header with name, switches, envelope mode
// and structures, a summary per partial, and the help line.

void drawOverview();
void drawOverviewHeader();
void drawPartialSummary(int partial);
void drawPartialOffPanel(int partial);
void drawPartialFrame(int partial);
void drawWaveSummary(int partial);
void drawOverviewHelpLine();
bool isPcmPartial(int partial);
void drawPartialSwitch(int partial);  // "On" or "Off" at the current position
void drawKeyboard();
void drawOctaveBlackKeys(int keyHeight);
void drawTvaBiasGraph(int biasPoint1, int biasLevel1, int biasPoint2, int biasLevel2);
void drawBiasSlope(int attenuation, int x, int height, int biasPoint);
