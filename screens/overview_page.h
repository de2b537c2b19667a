#pragma once
// The whole timbre on one page: header with name, switches, envelope mode
// and structures, a summary per partial, and the help line.

// The help line given stands framed at the foot.
void drawOverview(const char* helpLine);
void drawOverviewHeader();
void drawOverviewHelpLine(const char* helpLine);
void drawPartialSwitch(int partial);  // "On" or "Off" at the current position
