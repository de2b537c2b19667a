#pragma once
// What the graphics source files share: the one graphics state, the table of
// emulated display modes, and the clipping rectangle drawing works against.
#include <cstdint>
#include <vector>

// One mode an emulated adapter offers.
struct DisplayMode {
  int driver, mode;
  int width, height;
  int colours;  // 2, 4 or 16
};

// The mode of that driver, or nullptr when the adapter has no such mode.
const DisplayMode* findDisplayMode(int driver, int mode);
bool knownDriver(int driver);
// 16 entries, 0xRRGGBB, for a mode with that many colours.
const uint32_t* paletteFor(int colours);

// A rectangle in absolute screen pixels, right and bottom inclusive; empty when right < left.
struct PixelRect {
  int left, top, right, bottom;
};

struct GraphicsState {
  const DisplayMode* display = nullptr;  // nullptr while graphics is closed
  bool shown = false;                    // graphics (not the text console) is on the screen
  int result = 0;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  PixelRect viewport{0, 0, -1, -1};  // always within the screen
  bool clip = true;
  int x = 0, y = 0;  // current position, viewport-relative
  int colour = 0;
  int fillPattern = 1, fillColour = 0;
  int font = 0, textSize = 1;
  int narrowing = 1, narrowingDivisor = 1;  // stroked text's widths times narrowing / narrowingDivisor
  std::vector<uint8_t> touchedRows;          // one flag a row: drawn on since the host last looked
};

extern GraphicsState graphics;

// Relative moves stop at the ends of int instead of overflowing.
inline int addSaturated(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

// The framebuffer value that colour draws in the current mode.
uint8_t pixelValue(int colour);
// Where drawing may land: the viewport when clipping is on, else the whole screen.
PixelRect clipRect();
// Every write to the pixels marks its rows, so a host compares only those with what it shows.
inline void markRowsTouched(long long top, long long bottom) {
  for (long long y = top; y <= bottom; ++y) graphics.touchedRows[static_cast<std::size_t>(y)] = 1;
}
inline void plotClipped(const PixelRect& r, long long x, long long y, uint8_t value) {
  if (x < r.left || x > r.right || y < r.top || y > r.bottom) return;
  graphics.pixels[static_cast<std::size_t>(y) * graphics.width + static_cast<std::size_t>(x)] = value;
  graphics.touchedRows[static_cast<std::size_t>(y)] = 1;
}
// A line between two absolute points, clipped to r; both end points included.
void drawClippedLine(const PixelRect& r, long long x1, long long y1, long long x2, long long y2, uint8_t value);
