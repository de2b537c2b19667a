#include "screens/world_drawing.h"
WorldWindow worldWindow;
ViewportSettings windowViewport;
ViewportSettings screenViewport;
void setWorldWindow(double x0, double y0, double x1, double y1) {
  worldWindow = {float(x0), float(y0), float(x1), float(y1)};
  grGetViewport(&windowViewport);
}
void worldToPixel(double x, double y, int* px, int* py) {
  float fx = float((float(x) - double(worldWindow.x0)) / (double(worldWindow.x1) - worldWindow.x0));
  float fy = float((float(y) - double(worldWindow.y0)) / (double(worldWindow.y1) - worldWindow.y0));
  int w = windowViewport.right - windowViewport.left, h = windowViewport.bottom - windowViewport.top;
  *px = int(w * double(fx));
  *py = int(h - h * double(fy));
}
void worldMoveTo(double x, double y) { int px, py; worldToPixel(x, y, &px, &py); grMoveTo(px, py); }
void worldLineTo(double x, double y) { int px, py; worldToPixel(x, y, &px, &py); grLineTo(px, py); }
void worldLine(double x0, double y0, double x1, double y1) { worldMoveTo(x0, y0); worldLineTo(x1, y1); }
void worldRectangle(double x0, double y0, double x1, double y1) {
  worldMoveTo(x0, y0); worldLineTo(x1, y0); worldLineTo(x1, y1); worldLineTo(x0, y1); worldLineTo(x0, y0);
}
void worldBar(double x0, double y0, double x1, double y1) {
  int l, t, r, b; worldToPixel(x0, y0, &l, &t); worldToPixel(x1, y1, &r, &b); grBar(l, t, r, b);
}
