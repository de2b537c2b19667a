// Draws the program's icon with its own graphics: the Gothic capital T of the
// title, white on a black tile with rounded corners, written as RGBA PNG files.
//
//   draw_icon DIR SIZE...
//
// writes DIR/SIZE/tessaline.png for each SIZE (16 to 384), and the same
// strokes as DIR/scalable/tessaline.svg. The letter is drawn once, large, in
// the framebuffer with a round pen; each size is that picture averaged down,
// so its edges are smooth at every size.
#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/fonts.h"
#include "platform/graphics.h"

namespace {

constexpr int drawnSize = 384;         // the tile as drawn, in framebuffer pixels
constexpr double letterHeight = 0.70;  // the letter's height in tiles
constexpr double penRadius = 0.028;    // in tiles
constexpr double cornerRadius = 0.16;  // in tiles

// Where the letter's font units go on a tile one unit wide: x0 + x * scale.
struct Placement {
  double scale, x0, y0;
};

Placement letterPlacement(const StrokedGlyph& glyph) {
  int top = 0, bottom = 0, left = 0, right = 0;
  bool first = true;
  for (const auto& stroke : glyph.strokes)
    for (StrokePoint p : stroke) {
      if (first || p.y < top) top = p.y;
      if (first || p.y > bottom) bottom = p.y;
      if (first || p.x < left) left = p.x;
      if (first || p.x > right) right = p.x;
      first = false;
    }
  double scale = letterHeight / (bottom - top);
  return {scale, 0.5 - (left + right) / 2.0 * scale, 0.5 - (top + bottom) / 2.0 * scale};
}

// The letter in the framebuffer's top-left drawnSize x drawnSize square.
void drawLetter() {
  grChooseAdapter(vgaDriver, vgaHiMode);
  grInit(vgaDriver, vgaHiMode);
  grClearDevice();
  grSetColor(15);
  const StrokedGlyph& glyph = gothicGlyph('T');
  Placement at = letterPlacement(glyph);
  auto px = [&](StrokePoint p) { return static_cast<int>(std::lround((at.x0 + p.x * at.scale) * drawnSize)); };
  auto py = [&](StrokePoint p) { return static_cast<int>(std::lround((at.y0 + p.y * at.scale) * drawnSize)); };
  int pen = static_cast<int>(std::lround(penRadius * drawnSize));
  for (int dy = -pen; dy <= pen; ++dy)
    for (int dx = -pen; dx <= pen; ++dx) {
      if (dx * dx + dy * dy > pen * pen) continue;
      for (const auto& stroke : glyph.strokes)
        for (std::size_t i = 1; i < stroke.size(); ++i)
          grLine(px(stroke[i - 1]) + dx, py(stroke[i - 1]) + dy, px(stroke[i]) + dx, py(stroke[i]) + dy);
    }
}

// The same tile as a scalable picture: the strokes as lines of the pen's width.
bool writeSvg(const std::string& path) {
  const StrokedGlyph& glyph = gothicGlyph('T');
  Placement at = letterPlacement(glyph);
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "draw_icon: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  constexpr double side = 256;
  std::fprintf(file,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n"
               "<rect width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#000\"/>\n"
               "<g fill=\"none\" stroke=\"#fff\" stroke-width=\"%.2f\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\">\n",
               side, side, side, side, side, side, cornerRadius * side, (2 * penRadius + 1.0 / drawnSize) * side);
  for (const auto& stroke : glyph.strokes) {
    std::fputs("<polyline points=\"", file);
    for (std::size_t i = 0; i < stroke.size(); ++i)
      std::fprintf(file, "%s%.2f,%.2f", i ? " " : "", (at.x0 + stroke[i].x * at.scale) * side,
                   (at.y0 + stroke[i].y * at.scale) * side);
    std::fputs("\"/>\n", file);
  }
  std::fputs("</g>\n</svg>\n", file);
  if (std::fclose(file) != 0) {
    std::fprintf(stderr, "draw_icon: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

// How much of the drawn pixel (x, y) lies inside the rounded tile: 0 or 1.
bool insideTile(int x, int y) {
  double r = cornerRadius * drawnSize, cx = x + 0.5, cy = y + 0.5;
  double nx = std::fmin(std::fmax(cx, r), drawnSize - r), ny = std::fmin(std::fmax(cy, r), drawnSize - r);
  return (cx - nx) * (cx - nx) + (cy - ny) * (cy - ny) <= r * r;
}

// The drawn square averaged down to size x size RGBA pixels: each output
// pixel is the area-weighted mean of the drawn pixels under it.
std::vector<png_byte> scaledTile(int size) {
  GraphicsPicture picture = grPicture();
  std::vector<png_byte> rgba(static_cast<std::size_t>(size) * size * 4);
  double step = static_cast<double>(drawnSize) / size;
  for (int oy = 0; oy < size; ++oy)
    for (int ox = 0; ox < size; ++ox) {
      double white = 0, covered = 0, area = 0;
      for (int y = static_cast<int>(oy * step); y < std::ceil((oy + 1) * step); ++y)
        for (int x = static_cast<int>(ox * step); x < std::ceil((ox + 1) * step); ++x) {
          double wx = std::fmin(x + 1, (ox + 1) * step) - std::fmax(x, ox * step);
          double wy = std::fmin(y + 1, (oy + 1) * step) - std::fmax(y, oy * step);
          double w = wx * wy;
          area += w;
          if (!insideTile(x, y)) continue;
          covered += w;
          if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x] != 0) white += w;
        }
      png_byte* out = &rgba[(static_cast<std::size_t>(oy) * size + ox) * 4];
      // Colour over the covered part only, so the corners' edge stays black.
      png_byte grey = static_cast<png_byte>(covered > 0 ? std::lround(255 * white / covered) : 0);
      out[0] = out[1] = out[2] = grey;
      out[3] = static_cast<png_byte>(std::lround(255 * covered / area));
    }
  return rgba;
}

bool writeRgbaPng(const std::string& path, int size, const std::vector<png_byte>& rgba) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "draw_icon: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    std::fprintf(stderr, "draw_icon: %s: cannot write the PNG data\n", path.c_str());
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, &rgba[static_cast<std::size_t>(y) * size * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) {
    std::fprintf(stderr, "draw_icon: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: draw_icon DIR SIZE...\n", stderr);
    return 2;
  }
  drawLetter();
  std::string directory = argv[1];
  mkdir(directory.c_str(), 0755);
  for (int i = 2; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size < 16 || size > drawnSize) {
      std::fprintf(stderr, "draw_icon: size %s is not 16 to %d\n", argv[i], drawnSize);
      return 2;
    }
    std::string sizeDirectory = directory + "/" + argv[i];
    mkdir(sizeDirectory.c_str(), 0755);
    if (!writeRgbaPng(sizeDirectory + "/tessaline.png", size, scaledTile(size))) return 1;
  }
  std::string scalable = directory + "/scalable";
  mkdir(scalable.c_str(), 0755);
  return writeSvg(scalable + "/tessaline.svg") ? 0 : 1;
}
