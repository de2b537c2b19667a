#include "screens/world_drawing.h"

DrawingState drawing;

void setWorldWindow(double x0, double y0, double x1, double y1) {
  drawing.worldWindow = {float(x0), float(y0), float(x1), float(y1)};
  grGetViewport(&drawing.windowViewport);
}

// The fractions are held as floats; the products with the pixel spans are
// exact in double precision, so the truncation sees the true value. The
// row is subtracted from the bottom before truncating.
void worldToPixel(double x, double y, int* px, int* py) {
  const WorldWindow& w = drawing.worldWindow;
  float fx = float((double(float(x)) - w.x0) / (double(w.x1) - w.x0));
  float fy = float((double(float(y)) - w.y0) / (double(w.y1) - w.y0));
  int width = drawing.windowViewport.right - drawing.windowViewport.left;
  int height = drawing.windowViewport.bottom - drawing.windowViewport.top;
  *px = int(width * double(fx));
  *py = int(height - height * double(fy));
}

void worldMoveTo(double x, double y) {
  int px, py;
  worldToPixel(x, y, &px, &py);
  grMoveTo(px, py);
}

void worldLineTo(double x, double y) {
  int px, py;
  worldToPixel(x, y, &px, &py);
  grLineTo(px, py);
}

void worldLine(double x0, double y0, double x1, double y1) {
  worldMoveTo(x0, y0);
  worldLineTo(x1, y1);
}

// One stroke, ending back at the first corner.
void worldRectangle(double x0, double y0, double x1, double y1) {
  worldMoveTo(x0, y0);
  worldLineTo(x1, y0);
  worldLineTo(x1, y1);
  worldLineTo(x0, y1);
  worldLineTo(x0, y0);
}

// The bar primitive takes its corners in either order, so a lower-left
// first corner (a top edge below the bottom edge) fills the same pixels.
void worldBar(double x0, double y0, double x1, double y1) {
  int left, top, right, bottom;
  worldToPixel(x0, y0, &left, &top);
  worldToPixel(x1, y1, &right, &bottom);
  grBar(left, top, right, bottom);
}

int screenWidthPart(double fraction) { return int(fraction * (drawing.screenViewport.right - drawing.screenViewport.left)); }

int screenHeightPart(double fraction) { return int(fraction * (drawing.screenViewport.bottom - drawing.screenViewport.top)); }
