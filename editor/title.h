#pragma once
// The title screen shown for a moment once graphics have started: the
// program's name in the Gothic font, and a hidden banner that appears when
// Alt-W is already waiting.

bool showTitle();  // false when graphics could not be started
void drawTitleBanner();
