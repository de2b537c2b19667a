#pragma once
// Pages lay out their panels as fractions of the whole screen's width and
// height (those of screenViewport), truncated to whole pixels.

int screenWidthPart(double fraction);   // trunc(fraction * (right - left))
int screenHeightPart(double fraction);  // trunc(fraction * (bottom - top))
