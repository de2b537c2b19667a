#pragma once
// Pictures of the window under Xvfb beside the headless host's shots: PNG
// and X window dump reading, and finding a picture on the screen by its ink.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace x_screen {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline bool readPng(const std::string& path, Picture* picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  picture->width = static_cast<int>(image.width);
  picture->height = static_cast<int>(image.height);
  picture->pixels.resize(rgb.size() / 3);
  for (std::size_t i = 0; i < picture->pixels.size(); ++i)
    picture->pixels[i] = rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
  return true;
}

inline uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// An X window dump of a 24-bit TrueColor screen: a header of big-endian
// 32-bit fields, the window name, the colour map, then the pixels.
inline bool readXwd(const std::string& path, Picture* picture) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (data.size() < 100) return false;
  auto field = [&](int index) { return bigEndian32(&data[index * 4]); };
  uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
  uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), redMask = field(14), greenMask = field(15),
           blueMask = field(16), colours = field(19);
  if (field(2) != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;  // ZPixmap of 3 or 4 bytes a pixel
  const uint32_t bytesPerPixel = bitsPerPixel / 8;
  std::size_t start = headerSize + colours * 12;
  if (data.size() < start + std::size_t(bytesPerLine) * height) return false;
  auto shiftOf = [](uint32_t mask) { int s = 0; while (mask && !(mask & 1)) { mask >>= 1; ++s; } return s; };
  picture->width = static_cast<int>(width);
  picture->height = static_cast<int>(height);
  picture->pixels.resize(std::size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = &data[start + y * bytesPerLine + x * bytesPerPixel];
      uint32_t v = 0;
      for (uint32_t i = 0; i < bytesPerPixel; ++i)
        v |= uint32_t(p[i]) << 8 * (byteOrder == 0 ? i : bytesPerPixel - 1 - i);
      uint32_t r = (v & redMask) >> shiftOf(redMask), g = (v & greenMask) >> shiftOf(greenMask),
               b = (v & blueMask) >> shiftOf(blueMask);
      picture->pixels[std::size_t(y) * width + x] = r << 16 | g << 8 | b;
    }
  return true;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

inline Box inkBox(const Picture& picture) {
  Box box;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) != 0) {
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
  return box;
}

inline int run(const std::string& command) { return std::system(command.c_str()); }

// The pixels of expected that differ on the screen, where the screen shows it
// at a whole-number scale found from the ink of both; -1 when the screen
// shows nothing or no such scale fits. For pictures of a 4:3 mode (640 x 480).
inline long mismatchesOnScreen(const Picture& expected, const Picture& screen) {
  Box want = inkBox(expected), got = inkBox(screen);
  if (want.empty() || got.empty()) return -1;
  int scale = (got.right - got.left + 1) / (want.right - want.left + 1);
  if (scale < 1 || (want.right - want.left + 1) * scale != got.right - got.left + 1) return -1;
  int originX = got.left - want.left * scale, originY = got.top - want.top * scale;
  long mismatches = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      int sx = originX + x * scale + scale / 2, sy = originY + y * scale + scale / 2;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) return -1;
      if (screen.at(sx, sy) != expected.at(x, y)) ++mismatches;
    }
  return mismatches;
}

}  // namespace x_screen
