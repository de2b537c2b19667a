// Lines and bars. Both are clipped before anything is plotted, so the work
// is proportional to the pixels that land and huge coordinates cost nothing.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/graphics.h"
#include "platform/graphics_state.h"
#include "platform/host.h"

namespace {

using Wide = __int128;  // products of two 33-bit distances

Wide ceilDiv(Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

long long absoluteX(int x) { return static_cast<long long>(graphics.viewport.left) + x; }
long long absoluteY(int y) { return static_cast<long long>(graphics.viewport.top) + y; }

}  // namespace

// Bresenham along the major axis u, always walked from its lower end so that a
// line and its reverse give the same pixels: step i lies at u0 + i and at
// minor offset k(i) = floor((2 i dv + du) / (2 du)), i.e. i dv / du rounded
// half up. Clipping narrows the range of i to the steps whose u and v both
// fall inside r, and the walk starts with the error term of the first of them.
void drawClippedLine(const PixelRect& r, long long x1, long long y1, long long x2, long long y2, uint8_t value) {
  if (r.right < r.left || r.bottom < r.top) return;
  long long dx = x2 > x1 ? x2 - x1 : x1 - x2;
  long long dy = y2 > y1 ? y2 - y1 : y1 - y2;
  bool xMajor = dx >= dy;
  if (xMajor ? x2 < x1 : y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  long long u0 = xMajor ? x1 : y1, v0 = xMajor ? y1 : x1;
  long long du = xMajor ? dx : dy, dv = xMajor ? dy : dx;
  int sv = (xMajor ? y2 >= y1 : x2 >= x1) ? 1 : -1;
  long long uLow = xMajor ? r.left : r.top, uHigh = xMajor ? r.right : r.bottom;
  long long vLow = xMajor ? r.top : r.left, vHigh = xMajor ? r.bottom : r.right;

  // The minor offsets that stay inside r.
  long long kLow = sv > 0 ? vLow - v0 : v0 - vHigh;
  long long kHigh = sv > 0 ? vHigh - v0 : v0 - vLow;
  kLow = std::max(kLow, 0LL);
  kHigh = std::min(kHigh, dv);
  if (kLow > kHigh) return;

  Wide iLow = std::max(0LL, uLow - u0);
  Wide iHigh = std::min(du, uHigh - u0);
  if (dv > 0) {
    iLow = std::max(iLow, ceilDiv(Wide{2} * du * kLow - du, Wide{2} * dv));
    iHigh = std::min(iHigh, ceilDiv(Wide{2} * du * (kHigh + 1) - du, Wide{2} * dv) - 1);
  }
  if (iLow > iHigh) return;
  markRowsTouched(std::max<long long>(std::min(y1, y2), r.top), std::min<long long>(std::max(y1, y2), r.bottom));

  long long first = static_cast<long long>(iLow), count = static_cast<long long>(iHigh - iLow) + 1;
  long long twoDu = 2 * du, twoDv = 2 * dv;
  long long k = 0, error = du;  // numerator of k(i), reduced modulo 2 du
  if (du > 0) {
    Wide numerator = Wide{2} * first * dv + du;
    k = static_cast<long long>(numerator / twoDu);
    error = static_cast<long long>(numerator % twoDu);
  }
  long long u = u0 + first, v = v0 + sv * k;
  long long x = xMajor ? u : v, y = xMajor ? v : u;
  std::ptrdiff_t width = graphics.width;
  std::ptrdiff_t majorStep = xMajor ? 1 : width;
  std::ptrdiff_t minorStep = xMajor ? sv * width : sv;
  std::ptrdiff_t index = y * width + x;
  for (long long i = 0; i < count; ++i) {
    graphics.pixels[index] = value;
    index += majorStep;
    error += twoDv;
    if (error >= twoDu) {
      error -= twoDu;
      index += minorStep;
    }
  }
}

void grLine(int x1, int y1, int x2, int y2) {
  if (!graphics.display) return;
  drawClippedLine(clipRect(), absoluteX(x1), absoluteY(y1), absoluteX(x2), absoluteY(y2), pixelValue(graphics.colour));
  markDisplayChanged();
}

void grLineTo(int x, int y) {
  grLine(graphics.x, graphics.y, x, y);
  grMoveTo(x, y);
}

void grLineRel(int dx, int dy) { grLineTo(addSaturated(graphics.x, dx), addSaturated(graphics.y, dy)); }

void grBar(int left, int top, int right, int bottom) {
  if (!graphics.display) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  PixelRect r = clipRect();
  long long x1 = std::max<long long>(absoluteX(left), r.left), x2 = std::min<long long>(absoluteX(right), r.right);
  long long y1 = std::max<long long>(absoluteY(top), r.top), y2 = std::min<long long>(absoluteY(bottom), r.bottom);
  if (x1 > x2 || y1 > y2) return;
  uint8_t value = graphics.fillPattern == emptyFill ? 0 : pixelValue(graphics.fillColour);
  for (long long y = y1; y <= y2; ++y)
    std::memset(&graphics.pixels[static_cast<std::size_t>(y * graphics.width + x1)], value, static_cast<std::size_t>(x2 - x1 + 1));
  markRowsTouched(y1, y2);
  markDisplayChanged();
}
