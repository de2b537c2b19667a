#pragma once
// Drawing in world units: a screen sets a viewport, declares which world
// rectangle fills it, and draws with world points; y grows upwards.
#include "platform/graphics.h"
#include "screens/drawing_state.h"

void setWorldWindow(double x0, double y0, double x1, double y1);
void worldToPixel(double x, double y, int* px, int* py);  // viewport-relative pixels
void worldMoveTo(double x, double y);
void worldLineTo(double x, double y);
void worldLine(double x0, double y0, double x1, double y1);
void worldRectangle(double x0, double y0, double x1, double y1);
void worldBar(double x0, double y0, double x1, double y1);

// Pages lay out their panels as fractions of the whole screen's width and
// height (those of screenViewport), truncated to whole pixels.
int screenWidthPart(double fraction);   // trunc(fraction * (right - left))
int screenHeightPart(double fraction);  // trunc(fraction * (bottom - top))
// The pages' help line stands in the bottom twentieth of the screen, which the
// compare mark covers.
constexpr double helpBandTop = 0.95;
