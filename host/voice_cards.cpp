/*
 * Draws each voice file as one PNG card, with six editor pages in a grid under the file's name. A
 * file's bytes go into the session's working voice, the editor's own page code draws from there
 * onto the graphics screen, and each page is captured before the next one replaces it. Because the
 * voice, the screen and the viewports are shared, graphics must be started first and files are
 * handled one at a time. A file that fails is reported and passed over, and the exit status then
 * becomes 1.
 */
#include "host/voice_cards.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "editor/commands.h"
#include "editor/startup.h"
#include "host/bounded_file.h"
#include "host/png_writer.h"
#include "host/screen_render.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// Three pages a row, two rows, under a band with the file's name in the text
// screen's font at twice its size.
enum { tileColumns = 3, tileRows = 2, tileCount = tileColumns * tileRows, gap = 8 };
// The band is 16 * 2 + 2 * 8 = 48 pixels high.
enum { nameScale = 2, glyphWidth = 8, glyphHeight = 16, nameBand = glyphHeight * nameScale + 2 * gap };
enum { inkColour = 15, paperColour = 0 };  // white and black in every adapter's palette
enum { manyFiles = 10, progressSteps = 10 };

// The image is written only once the size is known to be right, so a refused file leaves the
// previous voice in place.
bool readVoice(const std::string& path, VoiceImage image, std::string* error) {
  std::string bytes;
  if (!readFileBounded(path, voiceImageSize, &bytes, error)) return false;
  if (bytes.size() != voiceImageSize) {
    // The read is bounded, so for a longer file the number of bytes read would not be its real
    // size.
    std::string size = bytes.size() > voiceImageSize ? "over 256" : std::to_string(bytes.size());
    *error = path + " is not a voice file (" + size + " bytes; a voice file has 256)";
    return false;
  }
  std::memcpy(image, bytes.data(), voiceImageSize);
  // As the editor takes a voice file, so the card shows what its pages would:
  // a name's byte above 7Fh as "?", any other such byte by its low 7 bits.
  sevenBitParameters(image + commonBlockOffset);
  return true;
}

// The screen as it would look on the PC's 4:3 monitor: its width kept, its
// lines repeated to three quarters of the width.
void captureTile(IndexedPicture* tile) {
  IndexedPicture screen;
  renderScreen(&screen, false);
  tile->width = screen.width;
  // A 320 x 200 screen becomes a tile of 320 x 240, and a 640-pixel width gives 480 lines.
  tile->height = screen.width * 3 / 4;
  std::copy(screen.palette, screen.palette + pictureColours, tile->palette);
  tile->pixels.resize(static_cast<std::size_t>(tile->width) * tile->height);
  for (int y = 0; y < tile->height; ++y) {
    const uint8_t* from = &screen.pixels[static_cast<std::size_t>(y * screen.height / tile->height) * screen.width];
    std::copy(from, from + screen.width, &tile->pixels[static_cast<std::size_t>(y) * tile->width]);
  }
}

// The voice's pages in reading order: the overview, partials 1 to 4, the common page.
void drawTiles(IndexedPicture tiles[tileCount]) {
  drawOverview(pageHelpLine(overviewPage));
  captureTile(&tiles[0]);
  // The partials fill tiles 1 to 4, and the common page has the fixed place 5 after them, so this
  // layout holds only while partialCount is 4.
  for (int partial = 0; partial < partialCount; ++partial) {
    drawPartialPage(partial, pageHelpLine(partialPage));
    captureTile(&tiles[1 + partial]);
  }
  drawCommonPage();
  captureTile(&tiles[5]);
}

void drawName(IndexedPicture* card, const std::string& name) {
  std::string text = utf8ToCp437(name, '?');
  int x = gap;
  for (unsigned char c : text) {
    // A name too long for the band is cut at the last whole character that fits: on a card 1952
    // pixels wide, after 121 characters.
    if (x + glyphWidth * nameScale > card->width - gap) break;
    const unsigned char* glyph = textGlyph8x16(c);
    // Dividing by the scale makes each glyph pixel a 2 x 2 block; pixels without ink keep the
    // paper colour already there.
    for (int y = 0; y < glyphHeight * nameScale; ++y)
      for (int dx = 0; dx < glyphWidth * nameScale; ++dx)
        if (glyph[y / nameScale] & (0x80 >> dx / nameScale))
          card->pixels[static_cast<std::size_t>(gap + y) * card->width + x + dx] = inkColour;
    x += glyphWidth * nameScale;
  }
}

// Takes the first tile's size and palette for all six, so they must come from the same graphics
// mode. Tiles of 640 x 480 give a card of 1952 x 1024, with tile 4 at left 8 + 648 = 656 and top
// 48 + 488 = 536.
void assembleCard(const IndexedPicture tiles[tileCount], const std::string& name, IndexedPicture* card) {
  int tileWidth = tiles[0].width, tileHeight = tiles[0].height;
  card->width = tileColumns * tileWidth + (tileColumns + 1) * gap;
  card->height = nameBand + tileRows * tileHeight + tileRows * gap;
  std::copy(tiles[0].palette, tiles[0].palette + pictureColours, card->palette);
  card->pixels.assign(static_cast<std::size_t>(card->width) * card->height, paperColour);
  drawName(card, name);
  for (int i = 0; i < tileCount; ++i) {
    int left = gap + (i % tileColumns) * (tileWidth + gap);
    int top = nameBand + (i / tileColumns) * (tileHeight + gap);
    for (int y = 0; y < tileHeight; ++y)
      std::copy_n(&tiles[i].pixels[static_cast<std::size_t>(y) * tileWidth], tileWidth,
                  &card->pixels[static_cast<std::size_t>(top + y) * card->width + left]);
  }
}

// The card's file name: the voice file's name without its extension, made
// unique within the run.
std::string cardName(const std::string& file, std::set<std::string>* used) {
  std::string stem = std::filesystem::path(file).stem().string();
  if (stem.empty()) stem = "voice";
  std::string name = stem;
  // A failed insert means the name is taken. Two files called bass in different directories give
  // bass and bass-2; if a file's own name was already bass-2, the count goes on to bass-3.
  for (int n = 2; !used->insert(name).second; ++n) name = stem + "-" + std::to_string(n);
  return name;
}

bool writeCard(const std::string& file, const std::filesystem::path& directory, std::set<std::string>* used) {
  std::string error;
  if (!readVoice(file, voiceSession.workingVoice, &error)) {
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    return false;
  }
  IndexedPicture tiles[tileCount], card;
  drawTiles(tiles);
  assembleCard(tiles, std::filesystem::path(file).filename().string(), &card);
  // The name is claimed only after the voice was read, so an unreadable file does not use up a
  // number.
  std::string path = (directory / (cardName(file, used) + ".png")).string();
  if (!writePng(path, card, &error)) {
    std::fprintf(stderr, "tessaline: card of %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int writeVoiceCards(const std::string& directory, const std::vector<std::string>& files) {
  std::error_code ignored;
  // The error is ignored because the check that follows decides, whether the directory was just
  // made or was there before.
  std::filesystem::create_directories(directory, ignored);
  if (!std::filesystem::is_directory(directory)) {
    std::fprintf(stderr, "tessaline: cannot use %s as the directory of the cards\n", directory.c_str());
    return 1;
  }
  if (!startGraphics()) return 1;
  grGetViewport(&drawing.screenViewport);
  // No separate window is laid out for the cards: the whole screen serves as the window too.
  drawing.windowViewport = drawing.screenViewport;
  std::set<std::string> used;
  // Rounded up, so that there are at most ten reports: 25 files give a step of 3, with reports at
  // 3, 6 and so on to 24, then at 25. With no files the step is 0, but the loop that divides by it
  // does not run.
  const std::size_t step = (files.size() + progressSteps - 1) / progressSteps;
  std::size_t written = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (writeCard(files[i], directory, &used)) ++written;
    if (files.size() > manyFiles && ((i + 1) % step == 0 || i + 1 == files.size()))
      std::fprintf(stderr, "tessaline: %zu of %zu voice files done\n", i + 1, files.size());
  }
  grClose();
  if (written < files.size())
    std::fprintf(stderr, "tessaline: %zu of %zu cards written\n", written, files.size());
  // An empty list of files counts as success, as nothing was left unwritten.
  return written == files.size() ? 0 : 1;
}
