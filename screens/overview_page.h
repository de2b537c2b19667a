#pragma once
// The whole timbre on one page: header with name, switches, envelope mode
// and structures, a summary per partial, and the help line.

void drawOverview();
void drawOverviewHeader();
void drawOverviewHelpLine();
void drawPartialSwitch(int partial);  // "On" or "Off" at the current position
