#pragma once
// Our stand-in for the PC's display adapter and its graphics library: one
// 8-bit indexed framebuffer, emulated adapters, viewport clipping, lines,
// bars, text in the 8 x 8 bitmap font and the stroked Gothic font, and
// save/restore of screen rectangles. Free functions over one global state.
#include <cstddef>
#include <cstdint>

// Driver and mode numbers, as the detection reports them.
enum GraphicsDriver { detectDriver = 0, cgaDriver = 1, mcgaDriver = 2, egaDriver = 3, ega64Driver = 4, hercDriver = 7, vgaDriver = 9 };
enum GraphicsMode {
  cgaHiMode = 4,    // 640 x 200, 2 colours
  egaLoMode = 0,    // 640 x 200, 16 colours
  egaHiMode = 1,    // 640 x 350, 16 colours
  ega64LoMode = 0,  // 640 x 200, 16 colours
  ega64HiMode = 1,  // 640 x 350, 4 colours
  vgaHiMode = 2,    // 640 x 480, 16 colours
  hercMode = 0      // 720 x 348, monochrome
};
// Result codes: 0 is success, errors are negative.
enum GraphicsResult { graphicsOk = 0, graphicsNotInitialized = -1, graphicsNotDetected = -2, graphicsInvalidMode = -10 };
enum FontId { defaultFont = 0, gothicFont = 4 };
enum { horizontalText = 0 };
enum { solidLine = 0, normalWidth = 1 };
enum { emptyFill = 0, solidFill = 1 };
enum { copyPut = 0 };

struct ViewportSettings {
  int16_t left, top, right, bottom;  // absolute screen pixels, right and bottom inclusive
  bool clip;
  bool operator==(const ViewportSettings&) const = default;
};

// Which adapter detection reports (chosen by the host; VGA unless told otherwise).
void grChooseAdapter(int driver, int mode);
void grDetect(int* driver, int* mode);
void grInit(int driver, int mode);
int grResult();  // result of the last grInit or grSetMode; reading it resets it to graphicsOk
int grGetMode();
void grSetMode(int mode);  // starts that mode of the current driver again: screen cleared, state reset
void grRestoreTextMode();  // shows the text console; graphics stays initialised
void grClose();            // ends graphics, shows the text console

// Absolute screen pixels, right and bottom inclusive. Corners off the screen are
// pulled onto it and an inverted viewport shrinks to its left or top edge, so the
// viewport always lies on the screen. The current position goes to (0, 0).
void grSetViewport(int left, int top, int right, int bottom, bool clip);
void grGetViewport(ViewportSettings* settings);
void grClearDevice();    // whole screen to colour 0, viewport reset, position (0, 0)
void grClearViewport();  // current viewport to colour 0, position (0, 0)
int grMaxX();
int grMaxY();
int grMaxColor();

// Colours are masked to the mode's colours; on two-colour screens any nonzero colour is white.
void grSetColor(int colour);
int grGetColor();
void grSetLineStyle(int style, int thickness);
void grSetFillStyle(int pattern, int colour);  // emptyFill fills with colour 0
void grBar(int left, int top, int right, int bottom);  // corners in either order, both included
void grMoveTo(int x, int y);
void grMoveRel(int dx, int dy);
void grLineTo(int x, int y);
void grLineRel(int dx, int dy);
void grLine(int x1, int y1, int x2, int y2);
int grGetX();
int grGetY();
// Everything below takes viewport-relative coordinates and clips to the viewport
// (when clipping is on) and always to the screen; any int is a valid argument.
void grPutPixel(int x, int y, int colour);
int grGetPixel(int x, int y);

// defaultFont: the 8 x 8 bitmap font, each glyph pixel size x size screen pixels.
// gothicFont: stroked, scaled so capitals plus descenders fill 8 x size pixels.
// Sizes are 1..10; text is always horizontal.
void grSetTextStyle(int font, int direction, int size);
// Stroked text narrower than its size: widths and strokes across times
// multiplier / divisor, which is at most 1; the height stays. grSetTextStyle
// sets it back to 1. The bitmap font keeps its width.
void grSetTextNarrowing(int multiplier, int divisor);
void grOutText(const char* text);  // at the current position, left/top aligned, advances by its width
int grTextWidth(const char* text);
int grTextHeight(const char* text);

// A saved rectangle: width and height as two little-endian 16-bit numbers, then
// the pixels row by row. Corners in either order; pixels off the screen save as 0;
// a side longer than 65535 saves an empty image.
unsigned grImageSize(int left, int top, int right, int bottom);
void grGetImage(int left, int top, int right, int bottom, void* buffer);
void grPutImage(int left, int top, const void* buffer, int op);

// For the hosts: the picture as it is now.
struct GraphicsPicture {
  int width, height;       // pixels of the active mode
  const uint8_t* pixels;   // width * height colour indices, row by row
  const uint32_t* palette; // 16 entries, 0xRRGGBB
  const uint8_t* touched;  // height flags: the rows drawn on since grForgetTouchedRows
};
bool grActive();  // graphics mode is on the screen (otherwise the text console is)
GraphicsPicture grPicture();
// A host that keeps its own copy of the picture forgets the touched rows once
// it has brought its copy up to date, and next compares only the rows touched since.
void grForgetTouchedRows();
int grDetectedModeWidth();  // pixels across the mode detection reports, before graphics starts
