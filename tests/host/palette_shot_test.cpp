// Shots are 4-bit palette PNGs that hold the screen's colour indices and
// palette exactly, for graphics and for the text screen.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/png_writer.h"
#include "host/screen_render.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/temp_paths.h"

namespace {

// Saves the active screen as a PNG, reads it back with libpng as raw indices and palette, and
// compares both with a fresh rendering. Each test draws first and then calls
// expectShotIsTheScreen, which does the rest and removes the file. The shot and the rendering are
// taken one after the other from the same live screen, so nothing may draw between them.
struct PalettePng {
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint8_t> indices;   // one a pixel
};

// The palette is appended to what out already holds, so out must be fresh. After a false result it
// may be partly filled.
bool readPalettePng(const std::string& path, PalettePng* out) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handlers given, libpng reports an error by jumping back here, so this must stand
  // before the first read. The three pointers are set before it and not changed later, so they are
  // still valid for the cleanup.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->bitDepth = png_get_bit_depth(png, info);
  out->colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The colours belong to info and go with it, hence the copy. Without a palette in the file count
  // stays 0 and the copy is empty.
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    out->palette.push_back(uint32_t(colours[i].red) << 16 | colours[i].green << 8 | colours[i].blue);
  // Must come before the rows are read: at 4 bits a row of 640 pixels is 320 bytes in the file,
  // and unpacked it fills the 640 bytes kept for it.
  png_set_packing(png);  // one index a byte
  out->indices.resize(static_cast<std::size_t>(out->width) * out->height);
  for (int y = 0; y < out->height; ++y)
    png_read_row(png, &out->indices[static_cast<std::size_t>(y) * out->width], nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

// The shot of the active screen must be the screen itself.
void expectShotIsTheScreen(const std::string& what) {
  std::string path = testTempPath(what + ".png");
  // A failed ASSERT leaves only this helper; the calling test goes on to its next mode.
  ASSERT_TRUE(saveScreenPng(path));
  IndexedPicture screen;
  renderScreen(&screen, false);
  PalettePng shot;
  ASSERT_TRUE(readPalettePng(path, &shot)) << what;
  EXPECT_EQ(shot.colourType, PNG_COLOR_TYPE_PALETTE) << what;
  EXPECT_EQ(shot.bitDepth, 4) << what;
  ASSERT_EQ(shot.width, screen.width) << what;
  ASSERT_EQ(shot.height, screen.height) << what;
  // The vectors compare by length too, so the file must hold exactly pictureColours entries, in
  // the same order.
  EXPECT_EQ(shot.palette, std::vector<uint32_t>(screen.palette, screen.palette + pictureColours)) << what;
  // Indices are compared, not colours: two entries of the same colour cannot hide a wrong index.
  EXPECT_EQ(shot.indices, screen.pixels) << what;
  std::remove(path.c_str());
}

class PaletteShotTest : public HeadlessTest {};

TEST_F(PaletteShotTest, GraphicsShotsHoldEveryColourOfTheMode) {
  struct Mode {
    const char* name;
    int driver, mode;
  } modes[] = {{"VGA", vgaDriver, vgaHiMode}, {"EGA 64K", ega64Driver, ega64HiMode}, {"CGA", cgaDriver, cgaHiMode}};
  for (const Mode& mode : modes) {
    grInit(mode.driver, mode.mode);
    ASSERT_EQ(grResult(), graphicsOk) << mode.name;
    for (int colour = 0; colour < 16; ++colour) {  // a band of each colour index, masked to the mode's
      grSetFillStyle(solidFill, colour);
      grBar(colour * 40, 0, colour * 40 + 39, grMaxY());
    }
    // The bands run the full height, so without this diagonal every row would be alike and swapped
    // rows would go unnoticed.
    grSetColor(15);
    grLine(0, 0, grMaxX(), grMaxY());
    expectShotIsTheScreen(mode.name);
    grClose();
  }
}

TEST_F(PaletteShotTest, TextShotsHoldTheTextColours) {
  // The low four bits are the text colour, the three above them the background. Attribute 91
  // (0x5B) is colour 11 on 5, an 'N' at column 28 of row 2.
  for (int attribute = 0; attribute < 128; ++attribute) {
    conTextColor(attribute & 0x0F);
    conTextBackground(attribute >> 4);
    conGotoXY(1 + attribute % 64, 1 + attribute / 64);
    conPutChar('A' + attribute % 26);
  }
  expectShotIsTheScreen("text");
}

}  // namespace
