// Starting, switching and ending graphics; viewport, colours, styles, the
// current position and single pixels.
#include <algorithm>
#include <cstring>

#include "platform/graphics.h"

#include "platform/console.h"
#include "platform/graphics_state.h"
#include "platform/host.h"

// Until a mode is started the width and height are 0 and the vectors are empty, so functions that
// skip the display check must cope with a 0 x 0 screen.
GraphicsState graphics;

namespace {

int clampTo(int value, int low, int high) { return std::clamp(value, low, high); }

// A fresh start of the mode: cleared screen and the default state.
void startMode(const DisplayMode* display) {
  GraphicsState fresh;
  fresh.display = display;
  fresh.shown = true;
  // The whole state is replaced at the end, so the result the caller has just stored is carried
  // over.
  fresh.result = graphics.result;
  fresh.width = display->width;
  fresh.height = display->height;
  // Taking over the old buffer lets assign reuse its memory; assign then sets every pixel to 0.
  fresh.pixels.swap(graphics.pixels);
  fresh.pixels.assign(static_cast<std::size_t>(display->width) * display->height, 0);
  fresh.touchedRows.swap(graphics.touchedRows);
  fresh.touchedRows.assign(static_cast<std::size_t>(display->height), 1);
  fresh.viewport = {0, 0, display->width - 1, display->height - 1};
  // Both start at the mode's highest index, 15 in a 16-colour mode.
  fresh.colour = fresh.fillColour = display->colours - 1;
  graphics = std::move(fresh);
  markDisplayChanged();
}

}  // namespace

// With 4 or 16 colours the low bits are kept, so 18 becomes 18 & 15 = 2. With two colours any
// nonzero value gives 1, where masking would turn 2 into 0.
uint8_t pixelValue(int colour) {
  int colours = graphics.display ? graphics.display->colours : 16;
  if (colours == 2) return colour != 0;
  return static_cast<uint8_t>(colour & (colours - 1));
}

PixelRect clipRect() {
  if (graphics.clip) return graphics.viewport;
  return {0, 0, graphics.width - 1, graphics.height - 1};
}

void grInit(int driver, int mode) {
  if (driver == detectDriver) grDetect(&driver, &mode);
  const DisplayMode* display = findDisplayMode(driver, mode);
  if (!display) {
    // A failed start changes only the result; a mode already running keeps its picture and
    // settings.
    graphics.result = knownDriver(driver) ? graphicsInvalidMode : graphicsNotDetected;
    return;
  }
  graphics.result = graphicsOk;
  startMode(display);
}

int grResult() {
  // Reading the result resets it, so a second call in a row returns graphicsOk.
  int result = graphics.result;
  graphics.result = graphicsOk;
  return result;
}

int grGetMode() { return graphics.display ? graphics.display->mode : 0; }

void grSetMode(int mode) {
  if (!graphics.display) {
    graphics.result = graphicsNotInitialized;
    return;
  }
  const DisplayMode* display = findDisplayMode(graphics.display->driver, mode);
  if (!display) {
    graphics.result = graphicsInvalidMode;
    return;
  }
  graphics.result = graphicsOk;
  // Even the current mode starts afresh, with a cleared screen and default colours, viewport and
  // position.
  startMode(display);
}

// Going back to the text mode sets that mode afresh, which blanks the text screen.
void grRestoreTextMode() {
  // The display and its pixels are kept, so grSetMode can bring graphics back without another
  // grInit.
  if (graphics.shown) conModeSet();
  graphics.shown = false;
  markDisplayChanged();
}

void grClose() {
  if (graphics.display) conModeSet();
  graphics = GraphicsState{};
  markDisplayChanged();
}

bool grActive() { return graphics.shown; }

GraphicsPicture grPicture() {
  // The pointers lead into the state's own vectors, so a picture must be fetched again after a
  // mode start or grClose.
  return {graphics.width, graphics.height, graphics.pixels.data(),
          paletteFor(graphics.display ? graphics.display->colours : 16), graphics.touchedRows.data()};
}

void grForgetTouchedRows() { std::fill(graphics.touchedRows.begin(), graphics.touchedRows.end(), 0); }

// Off-screen corners are pulled onto the screen and an inverted viewport
// shrinks to its left or top edge, so the viewport always lies on the screen.
void grSetViewport(int left, int top, int right, int bottom, bool clip) {
  if (!graphics.display) return;
  PixelRect& v = graphics.viewport;
  v.left = clampTo(left, 0, graphics.width - 1);
  v.top = clampTo(top, 0, graphics.height - 1);
  // Right and bottom are clamped against the left and top already corrected, so those must come
  // first. On a 640-pixel-wide screen, left 700 and right 50 both become 639, a viewport one
  // column wide.
  v.right = clampTo(right, v.left, graphics.width - 1);
  v.bottom = clampTo(bottom, v.top, graphics.height - 1);
  graphics.clip = clip;
  graphics.x = graphics.y = 0;
}

void grGetViewport(ViewportSettings* settings) {
  const PixelRect& v = graphics.viewport;
  *settings = {static_cast<int16_t>(v.left), static_cast<int16_t>(v.top), static_cast<int16_t>(v.right),
               static_cast<int16_t>(v.bottom), graphics.clip};
}

void grClearDevice() {
  // Colours, fill and text settings survive; only the pixels, viewport, clipping and position are
  // reset.
  std::fill(graphics.pixels.begin(), graphics.pixels.end(), 0);
  std::fill(graphics.touchedRows.begin(), graphics.touchedRows.end(), 1);
  graphics.viewport = {0, 0, graphics.width - 1, graphics.height - 1};
  graphics.clip = true;
  graphics.x = graphics.y = 0;
  markDisplayChanged();
}

void grClearViewport() {
  const PixelRect& v = graphics.viewport;
  // The viewport is cleared whether clipping is on or not. While graphics is closed its bottom is
  // -1, so the loop never runs.
  for (int row = v.top; row <= v.bottom; ++row)
    std::memset(&graphics.pixels[static_cast<std::size_t>(row) * graphics.width + v.left], 0, v.right - v.left + 1);
  markRowsTouched(v.top, v.bottom);
  graphics.x = graphics.y = 0;
  markDisplayChanged();
}

int grMaxX() { return graphics.width - 1; }
int grMaxY() { return graphics.height - 1; }
int grMaxColor() { return graphics.display ? graphics.display->colours - 1 : 0; }

// The number is stored unreduced and grGetColor returns it as given; pixelValue fits it to the
// mode when something is drawn.
void grSetColor(int colour) { graphics.colour = colour; }
int grGetColor() { return graphics.colour; }

// Every line is solid and one pixel wide, the only style the program asks for.
void grSetLineStyle(int /*style*/, int /*thickness*/) {}

void grSetFillStyle(int pattern, int colour) {
  graphics.fillPattern = pattern;
  graphics.fillColour = colour;
}

void grMoveTo(int x, int y) {
  // The position may lie outside the viewport or the screen, since clipping happens only on
  // drawing.
  graphics.x = x;
  graphics.y = y;
}

void grMoveRel(int dx, int dy) {
  graphics.x = addSaturated(graphics.x, dx);
  graphics.y = addSaturated(graphics.y, dy);
}

int grGetX() { return graphics.x; }
int grGetY() { return graphics.y; }

void grPutPixel(int x, int y, int colour) {
  if (!graphics.display) return;
  // The sums are made in long long, so a coordinate near the end of int cannot overflow before it
  // is clipped.
  plotClipped(clipRect(), static_cast<long long>(graphics.viewport.left) + x,
              static_cast<long long>(graphics.viewport.top) + y, pixelValue(colour));
  markDisplayChanged();
}

int grGetPixel(int x, int y) {
  long long ax = static_cast<long long>(graphics.viewport.left) + x;
  long long ay = static_cast<long long>(graphics.viewport.top) + y;
  // Reads are bounded by the screen, not the viewport, even with clipping on.
  if (ax < 0 || ay < 0 || ax >= graphics.width || ay >= graphics.height) return 0;
  return graphics.pixels[static_cast<std::size_t>(ay) * graphics.width + static_cast<std::size_t>(ax)];
}
