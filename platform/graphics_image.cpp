// Saving and restoring screen rectangles. The buffer holds the width and the
// height as two 16-bit numbers, then the colour indices row by row.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/graphics.h"
#include "platform/graphics_state.h"
#include "platform/host.h"

namespace {

constexpr std::size_t headerBytes = 4;
constexpr long long largestSide = 0xFFFF;

// The rectangle's columns and rows, corners in either order; 0 x 0 when a side does not fit 16 bits.
std::pair<long long, long long> imageSides(int left, int top, int right, int bottom) {
  long long width = std::abs(static_cast<long long>(right) - left) + 1;
  long long height = std::abs(static_cast<long long>(bottom) - top) + 1;
  if (width > largestSide || height > largestSide) return {0, 0};
  return {width, height};
}

}  // namespace

unsigned grImageSize(int left, int top, int right, int bottom) {
  auto [width, height] = imageSides(left, top, right, bottom);
  return static_cast<unsigned>(headerBytes + width * height);
}

// Pixels off the screen are saved as colour 0.
void grGetImage(int left, int top, int right, int bottom, void* buffer) {
  auto [width, height] = imageSides(left, top, right, bottom);
  auto* out = static_cast<uint8_t*>(buffer);
  out[0] = width & 0xFF, out[1] = width >> 8, out[2] = height & 0xFF, out[3] = height >> 8;
  long long x0 = static_cast<long long>(graphics.viewport.left) + std::min(left, right);
  long long y0 = static_cast<long long>(graphics.viewport.top) + std::min(top, bottom);
  uint8_t* row = out + headerBytes;
  for (long long y = y0; y < y0 + height; ++y, row += width) {
    std::memset(row, 0, static_cast<std::size_t>(width));
    if (y < 0 || y >= graphics.height) continue;
    long long from = std::max(x0, 0LL), to = std::min<long long>(x0 + width, graphics.width);
    if (from < to)
      std::memcpy(row + (from - x0), &graphics.pixels[static_cast<std::size_t>(y * graphics.width + from)],
                  static_cast<std::size_t>(to - from));
  }
}

// Only copying over what is there exists; the image is clipped like drawing,
// and every value passes through the mode's colours so the picture never holds
// an index outside the palette.
void grPutImage(int left, int top, const void* buffer, int /*op: always copyPut*/) {
  if (!graphics.display) return;
  const auto* in = static_cast<const uint8_t*>(buffer);
  long long width = in[0] | in[1] << 8, height = in[2] | in[3] << 8;
  PixelRect r = clipRect();
  long long x0 = static_cast<long long>(graphics.viewport.left) + left;
  long long y0 = static_cast<long long>(graphics.viewport.top) + top;
  long long from = std::max<long long>(x0, r.left), to = std::min<long long>(x0 + width - 1, r.right);
  long long firstRow = std::max<long long>(y0, r.top), lastRow = std::min<long long>(y0 + height - 1, r.bottom);
  for (long long y = firstRow; y <= lastRow && from <= to; ++y) {
    const uint8_t* source = in + headerBytes + (y - y0) * width + (from - x0);
    uint8_t* target = &graphics.pixels[static_cast<std::size_t>(y * graphics.width + from)];
    for (long long i = 0; i <= to - from; ++i) target[i] = pixelValue(source[i]);
    graphics.touchedRows[static_cast<std::size_t>(y)] = 1;
  }
  markDisplayChanged();
}
