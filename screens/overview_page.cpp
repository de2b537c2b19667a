#include "screens/overview_page.h"
#include "platform/graphics.h"
// Placeholder page.
void drawOverview() {
  grClearDevice();
  grSetColor(15);
  grMoveTo(8, 8);
  grOutText("Overview");
}
void drawOverviewHeader() {}
void drawPartialSummary(int) {}
void drawPartialOffPanel(int) {}
void drawPartialFrame(int) {}
void drawWaveSummary(int) {}
void drawOverviewHelpLine() {}
bool isPcmPartial(int) { return false; }
void drawPartialSwitch(int) {}
void drawKeyboard() {}
void drawOctaveBlackKeys(int) {}
void drawTvaBiasGraph(int, int, int, int) {}
void drawBiasSlope(int, int, int, int) {}
