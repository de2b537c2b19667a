#include "host/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/dos_files.h"

namespace {

// The PNG is made in memory and then written as one file.
void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
  auto* buffer = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  buffer->insert(buffer->end(), data, data + length);
}

void noFlush(png_structp) {}

}  // namespace

bool writePng(const std::string& path, const IndexedPicture& picture, std::string* error) {
  std::vector<uint8_t> encoded;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    *error = path + ": cannot make the PNG data";
    return false;
  }
  png_set_write_fn(png, &encoded, appendToBuffer, noFlush);
  // Four bits a pixel into a palette. A picture of a few flat colours gains
  // little from row filters or harder compression (a few KB a screen), and
  // trying every filter cost most of a headless run.
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[pictureColours];
  for (int i = 0; i < pictureColours; ++i)
    palette[i] = png_color{static_cast<png_byte>(picture.palette[i] >> 16), static_cast<png_byte>(picture.palette[i] >> 8),
                           static_cast<png_byte>(picture.palette[i])};
  png_set_PLTE(png, info, palette, pictureColours);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);  // Z_BEST_SPEED
  png_write_info(png, info);
  png_set_packing(png);  // rows are given one index a byte
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, picture.pixels.data() + static_cast<std::size_t>(y) * picture.width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::string reason;
  if (!dosReplaceFile(path.c_str(), encoded.data(), encoded.size(), &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  return true;
}
