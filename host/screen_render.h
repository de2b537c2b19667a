#pragma once
// The active screen as an RGB picture: the graphics framebuffer through its
// palette at its own size, or the 80 x 25 text screen in the 8 x 16 font
// (640 x 400).
#include <cstdint>
#include <string>
#include <vector>

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, row by row
};

enum { textScreenWidth = 640, textScreenHeight = 400 };

// showCursor draws the text cursor (the window shows it; shots do not).
void renderScreen(RgbPicture* picture, bool showCursor);
// The text screen's 25 lines of 80 characters, in UTF-8.
std::vector<std::string> textScreenLines();
