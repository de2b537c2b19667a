#pragma once
// A VGA screen for each test, and ways to read back what landed on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"

class GraphicsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    grInit(vgaDriver, vgaHiMode);
    ASSERT_EQ(grResult(), graphicsOk);
  }
  void TearDown() override { grClose(); }

  // Absolute screen pixel.
  static int at(int x, int y) {
    GraphicsPicture p = grPicture();
    return p.pixels[y * p.width + x];
  }
  static std::vector<uint8_t> screen() {
    GraphicsPicture p = grPicture();
    return std::vector<uint8_t>(p.pixels, p.pixels + p.width * p.height);
  }
  static int litPixels() {
    int n = 0;
    for (uint8_t v : screen()) n += v != 0;
    return n;
  }
  // The lit pixels of a small absolute area as rows of '#' and '.'.
  static std::string picture(int left, int top, int right, int bottom) {
    std::string s;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) s += at(x, y) ? '#' : '.';
      s += '\n';
    }
    return s;
  }
  // Bounding box of the lit pixels: left, top, right, bottom (right < left when nothing is lit).
  struct Box {
    int left, top, right, bottom;
  };
  static Box inkBox() {
    GraphicsPicture p = grPicture();
    Box b{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.pixels[y * p.width + x]) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
};
