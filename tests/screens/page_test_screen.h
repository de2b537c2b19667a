#pragma once
// A graphics screen of a chosen display adapter, started the way the editor
// starts it (screenViewport recorded, lowResolution set for 200 lines), and
// ways to read back pixels and 8 x 8 text from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/pages.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "screens/world_drawing.h"

struct Adapter {
  const char* name;
  int driver, mode;
  bool lowResolution;
};
inline const Adapter vgaAdapter{"VGA", vgaDriver, vgaHiMode, false};
inline const Adapter egaAdapter{"EGA", egaDriver, egaHiMode, false};
inline const Adapter ega64LowAdapter{"EGA 64K low", ega64Driver, ega64LoMode, true};
inline const Adapter cgaAdapter{"CGA", cgaDriver, cgaHiMode, true};
inline const Adapter herculesAdapter{"Hercules", hercDriver, hercMode, false};
inline const Adapter everyAdapter[] = {vgaAdapter, egaAdapter, ega64LowAdapter, cgaAdapter, herculesAdapter};

// Reading back the active screen, for any fixture.
struct ScreenReading {
  static void start(const Adapter& adapter) {
    grInit(adapter.driver, adapter.mode);
    ASSERT_EQ(grResult(), graphicsOk) << adapter.name;
    grGetViewport(&drawing.screenViewport);
    drawing.windowViewport = drawing.screenViewport;
    drawing.lowResolution = adapter.lowResolution;
  }
  static void fullScreen() {
    grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true);
  }

  // Absolute screen pixel, 0 outside the screen.
  static int at(int x, int y) {
    GraphicsPicture p = grPicture();
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    return p.pixels[y * p.width + x];
  }
  static bool lit(int x, int y) { return at(x, y) != 0; }
  // Rows of '#' (lit) and '.' over an absolute area.
  static std::string picture(int left, int top, int right, int bottom) {
    std::string s;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) s += lit(x, y) ? '#' : '.';
      s += '\n';
    }
    return s;
  }
  static int litIn(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += lit(x, y);
    return n;
  }
  // Whether the area holds text in the 8 x 8 font at size 1, drawn lit on dark
  // (inverse: dark on lit), with its top-left corner at absolute (x, y).
  static bool showsText(int x, int y, const std::string& text, bool inverse = false) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char* glyph = bitmapGlyph8x8(static_cast<unsigned char>(text[i]));
      for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
          bool ink = glyph[row] & (0x80 >> column);
          if (lit(x + 8 * int(i) + column, y + row) != (ink != inverse)) return false;
        }
    }
    return true;
  }
  // The absolute pixel of a world point in the current window and viewport.
  struct Pixel {
    int x, y;
  };
  static Pixel worldPixel(double x, double y) {
    int px, py;
    worldToPixel(x, y, &px, &py);
    return {px + drawing.windowViewport.left, py + drawing.windowViewport.top};
  }
};

// A VGA screen for each test; start() switches to another adapter.
class PageScreen : public ::testing::Test, public ScreenReading {
 protected:
  void SetUp() override { start(vgaAdapter); }
  void TearDown() override { grClose(); }
};
