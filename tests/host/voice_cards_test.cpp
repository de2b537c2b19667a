// Voice cards: every page of a voice on one PNG, as the pages show it, under
// the file's name; bad files reported and skipped; progress when many.
#include "host/voice_cards.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "editor/startup.h"
#include "host/command_line.h"
#include "host/screen_render.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "tests/screens/page_voices.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_session.h"

namespace {

namespace fs = std::filesystem;

// The card's layout: a band of 48 rows with the name, then two rows of three
// pages, 8 pixels apart and from the edges.
constexpr int gap = 8, band = 48;

// Pixels lie row after row, three bytes each with no padding, so pixel (x, y) starts at byte (y *
// width + x) * 3. at() packs them as 0xRRGGBB, the form the palette entries and literals below are
// compared in. It checks no bounds: callers assert the image's size first.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  uint32_t at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
  }
};

// Uses libpng's simplified interface: the first call reads only the header, the last one the
// pixels. A false result may leave the image partly filled, so callers assert on it before looking
// at a pixel.
bool readPng(const fs::path& path, RgbImage* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  // Set before the size is taken, since PNG_IMAGE_SIZE counts the channels from the format: here
  // three bytes a pixel, whatever the file itself stores. The row stride of 0 passed below means
  // rows without gaps.
  png.format = PNG_FORMAT_RGB;
  image->rgb.resize(PNG_IMAGE_SIZE(png));
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  return png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr) != 0;
}

void writeFile(const fs::path& path, const uint8_t* bytes, std::size_t count) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count));
}

// Saves the working voice as it is at the moment of the call, so a test loads or edits the voice
// first and may write several variants in turn.
void writeVoice(const fs::path& path) { writeFile(path, voiceSession.workingVoice, voiceImageSize); }

// Pixels of the card's tile at (left, top) that differ from the screen as
// the PC's 4:3 monitor shows it: each line repeated to 3/4 of the width.
long tileMismatches(const RgbImage& card, int left, int top) {
  IndexedPicture screen;
  renderScreen(&screen, false);
  // The height comes from the width alone: 640 pixels across give 480 rows, whatever number of
  // lines the adapter has.
  int height = screen.width * 3 / 4;
  long mismatches = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      uint8_t index = screen.pixels[static_cast<std::size_t>(y * screen.height / height) * screen.width + x];
      mismatches += card.at(left + x, top + y) != screen.palette[index];
    }
  return mismatches;
}

// Gives each test an empty directory, where voice files go at the top and cards in "cards" below
// it. messages holds what the latest writeCards call printed to stderr.
class VoiceCardsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dir = freshTestDirectory("cards");
  }
  void TearDown() override {
    // The chosen adapter stays in force after a test ends, so it is put back to VGA here for the
    // tests that follow.
    grChooseAdapter(vgaDriver, vgaHiMode);
    HeadlessTest::TearDown();
  }
  // Names are relative to the test's directory. Each call replaces messages, so a test checks them
  // before it writes cards again.
  int writeCards(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back((fs::path(dir) / name).string());
    ::testing::internal::CaptureStderr();
    int status = writeVoiceCards((fs::path(dir) / "cards").string(), files);
    messages = ::testing::internal::GetCapturedStderr();
    return status;
  }
  fs::path card(const std::string& name) { return fs::path(dir) / "cards" / name; }
  std::string dir, messages;
};

TEST_F(VoiceCardsTest, TilesAreThePagesOfTheVoiceOnEachAdapter) {
  struct Case {
    const char* name;
    int driver, mode;
  } adapters[] = {{"VGA", vgaDriver, vgaHiMode}, {"CGA", cgaDriver, cgaHiMode}, {"Hercules", hercDriver, hercMode}};
  loadInitialisedVoice();
  writeVoice(fs::path(dir) / "pad.p01");
  for (const Case& adapter : adapters) {
    // Chosen before the cards are written, because they show the pages as the adapter in force
    // draws them; the comparison below then starts graphics on the same one.
    grChooseAdapter(adapter.driver, adapter.mode);
    ASSERT_EQ(writeCards({"pad.p01"}), 0) << adapter.name << messages;
    EXPECT_EQ(messages, "") << adapter.name;
    RgbImage image;
    ASSERT_TRUE(readPng(card("pad.png"), &image)) << adapter.name;

    // The pages as the editor draws them, in reading order.
    ASSERT_TRUE(startGraphics());
    // The page functions draw through the shared drawing state, so both viewports are set to the
    // whole screen before the first page.
    grGetViewport(&drawing.screenViewport);
    drawing.windowViewport = drawing.screenViewport;
    // Read only once graphics run, as the width depends on the adapter. For 640 pixels the card
    // must be 3 * 640 + 4 * 8 = 1952 wide and 48 + 2 * 480 + 2 * 8 = 1024 high.
    const int width = grMaxX() + 1, height = width * 3 / 4;
    ASSERT_EQ(image.width, 3 * width + 4 * gap) << adapter.name;
    ASSERT_EQ(image.height, band + 2 * height + 2 * gap) << adapter.name;
    // Tile 0 is the overview, 1 to 4 are partials 0 to 3, and 5 is the common page. Each is drawn
    // over the last and compared before the next one replaces it.
    for (int tile = 0; tile < 6; ++tile) {
      if (tile == 0) drawOverview(pageHelpLine(overviewPage));
      else if (tile <= 4) drawPartialPage(tile - 1, pageHelpLine(partialPage));
      else drawCommonPage();
      // The remainder gives the column and the quotient the row. At 640 pixels tile 4 is in column
      // 1, row 1: left 8 + 648 = 656, top 48 + 488 = 536.
      EXPECT_EQ(tileMismatches(image, gap + tile % 3 * (width + gap), band + tile / 3 * (height + gap)), 0)
          << adapter.name << " tile " << tile;
    }
    // Closed so that the next adapter is chosen, and its cards written, with no graphics left
    // running.
    grClose();
  }
}

TEST_F(VoiceCardsTest, TheNameStandsAboveInTheTextFontWithItsLettersInTheConsolesCodePage) {
  loadInitialisedVoice();
  writeVoice(fs::path(dir) / "t\xc3\xb6n.p01");  // "tön" in UTF-8
  ASSERT_EQ(writeCards({"t\xc3\xb6n.p01"}), 0) << messages;
  RgbImage image;
  ASSERT_TRUE(readPng(card("t\xc3\xb6n.png"), &image));
  const std::string shown = "t\x94n.p01";  // ö is 0x94 in code page 437
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Each 8x16 glyph is drawn at double size, 16 by 32 pixels. At x = 27 the distance from the
      // edge is 19: column 1, bit 1. The 32 rows with 8 above and 8 below fill the band of 48.
      int column = (x - gap) / 16, row = (y - gap) / 2, bit = (x - gap) % 16 / 2;
      // The order of the conditions matters: the range checks come first, so the string is not
      // indexed past its end and the shift count is not negative left of the text.
      bool ink = x >= gap && y >= gap && row < 16 && column < static_cast<int>(shown.size()) &&
                 (textGlyph8x16(static_cast<unsigned char>(shown[column]))[row] & (0x80 >> bit));
      // Stops at the first wrong pixel; going on could print a message for each of many thousands.
      ASSERT_EQ(image.at(x, y), ink ? 0xFFFFFFu : 0u) << "at " << x << ", " << y;
    }
}

// A file made elsewhere may hold bytes above 7Fh: the card shows such a voice
// as the pages show it once loaded, a name's byte as "?" and any other by its
// low 7 bits, not as the code page's letter or an impossible value.
TEST_F(VoiceCardsTest, BytesAbove7FhShowAsTheEditorTakesThem) {
  // One byte is the third character of the name, the other the fourth byte after the common block.
  // The two files differ in these alone, so a mismatch below points to one of them.
  const int nameByte = commonBlockOffset + nameOffset + 2, partialByte = commonBlockOffset + commonBlockSize + 3;
  loadInitialisedVoice();
  voiceSession.workingVoice[nameByte] = '?';
  voiceSession.workingVoice[partialByte] = 0x05;
  writeVoice(fs::path(dir) / "taken.p01");
  voiceSession.workingVoice[nameByte] = 0xE1;  // a code page letter
  // The low 7 bits of 0x85 are 0x05, the value written to the other file.
  voiceSession.workingVoice[partialByte] = 0x85;
  writeVoice(fs::path(dir) / "raw.p01");
  ASSERT_EQ(writeCards({"taken.p01", "raw.p01"}), 0) << messages;
  RgbImage taken, raw;
  ASSERT_TRUE(readPng(card("taken.png"), &taken));
  ASSERT_TRUE(readPng(card("raw.png"), &raw));
  ASSERT_EQ(raw.width, taken.width);
  ASSERT_EQ(raw.height, taken.height);
  long differing = 0;  // below the band with the files' names, which differ
  for (int y = band; y < raw.height; ++y)
    for (int x = 0; x < raw.width; ++x) differing += raw.at(x, y) != taken.at(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(VoiceCardsTest, BadFilesAreReportedAndTheOthersWritten) {
  loadInitialisedVoice();
  writeVoice(fs::path(dir) / "good.p01");
  fs::create_directories(fs::path(dir) / "other");
  writeVoice(fs::path(dir) / "other" / "good.p01");  // the same name from another folder
  // Too short by 156 bytes; the next file is a full voice with one byte appended, so it is too
  // long by just one.
  writeFile(fs::path(dir) / "short.p01", voiceSession.workingVoice, 100);
  writeFile(fs::path(dir) / "long.p01", voiceSession.workingVoice, voiceImageSize);
  std::ofstream(fs::path(dir) / "long.p01", std::ios::app) << "x";
  fs::create_directories(fs::path(dir) / "folder.p01");

  // The good files stand first and last with the bad ones between, which shows that a bad file
  // does not end the run. The status is 1 although two cards were written.
  EXPECT_EQ(writeCards({"good.p01", "missing.p01", "short.p01", "long.p01", "folder.p01", "other/good.p01"}), 1);
  EXPECT_NE(messages.find("missing.p01: No such file"), std::string::npos) << messages;
  EXPECT_NE(messages.find("short.p01 is not a voice file (100 bytes"), std::string::npos) << messages;
  EXPECT_NE(messages.find("long.p01 is not a voice file (over 256 bytes"), std::string::npos) << messages;
  EXPECT_NE(messages.find("folder.p01: Not an ordinary file"), std::string::npos) << messages;
  EXPECT_NE(messages.find("2 of 6 cards written"), std::string::npos) << messages;
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(fs::path(dir) / "cards")) written.push_back(entry.path().filename());
  // Directory order is unspecified, hence the sort; "-" comes before "." in ASCII, so good-2.png
  // is first. Comparing the whole list also proves that no bad file left a card.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"good-2.png", "good.png"}));
}

TEST_F(VoiceCardsTest, ProgressOnlyWhenThereAreMany) {
  loadInitialisedVoice();
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    names.push_back("v" + std::to_string(i) + ".p01");
    writeVoice(fs::path(dir) / names.back());
  }
  EXPECT_EQ(writeCards({names[0], names[1], names[2]}), 0);
  EXPECT_EQ(messages, "");
  // The first three cards exist already from the run before, and writing them again still counts
  // as success. Progress comes after every second file, ten lines for twenty.
  EXPECT_EQ(writeCards(names), 0);
  EXPECT_EQ(messages,
            "tessaline: 2 of 20 voice files done\ntessaline: 4 of 20 voice files done\n"
            "tessaline: 6 of 20 voice files done\ntessaline: 8 of 20 voice files done\n"
            "tessaline: 10 of 20 voice files done\ntessaline: 12 of 20 voice files done\n"
            "tessaline: 14 of 20 voice files done\ntessaline: 16 of 20 voice files done\n"
            "tessaline: 18 of 20 voice files done\ntessaline: 20 of 20 voice files done\n");
}

// An option may stand between the voice files, and after "--" a name that begins with a dash is a
// file too.
TEST(VoiceCardsCommandLineTest, CardsNeedADirectoryAndFilesAndNoHeadlessRun) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {{"--cards", "out", "a.p01", "--display", "cga", "b.p01"}, nullptr},
      {{"--cards=out", "--", "-a.p01"}, nullptr},
      {{"--cards", "out"}, "--cards needs one or more voice files"},
      {{"a.p01"}, "voice files are named only with --cards"},
      {{"--cards", "out", "--headless", "--keys", "k", "a.p01"}, "--cards and --headless exclude each other"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> arguments = c.arguments;
    arguments.insert(arguments.begin(), "tessaline");
    // Fresh for each case, so nothing accepted or reported earlier can carry over.
    HostSettings settings;
    std::string error;
    bool accepted = parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), &settings, &error);
    EXPECT_EQ(accepted, c.error == nullptr) << error;
    if (c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
  HostSettings settings;
  std::string error;
  const char* arguments[] = {"tessaline", "--cards", "out", "a.p01", "--", "--b.p01"};
  ASSERT_TRUE(parseCommandLine(6, arguments, &settings, &error)) << error;
  EXPECT_EQ(settings.cardsDirectory, "out");
  // The files keep their order, and the "--" itself is not among them.
  EXPECT_EQ(settings.cardFiles, (std::vector<std::string>{"a.p01", "--b.p01"}));
}

TEST(VoiceCardsProgramTest, ExitStatusTellsWhetherEveryCardWasWritten) {
  fs::path dir = freshTestDirectory("program");
  loadInitialisedVoice();
  writeVoice(dir / "a.p01");
  writeVoice(dir / "b.p01");
  // Runs the built program inside the directory, so the file names can be relative. A program
  // ended by a signal gives -1, which matches neither expected status.
  auto run = [&](const std::string& files) {
    std::string command = "cd " + dir.string() + " && " + TESSALINE_BINARY + " --cards cards " + files + " 2>stderr";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("a.p01 b.p01"), 0);
  EXPECT_TRUE(fs::is_regular_file(dir / "cards" / "a.png"));
  EXPECT_TRUE(fs::is_regular_file(dir / "cards" / "b.png"));
  // One missing file is enough for status 1, even though the other card can be written.
  EXPECT_EQ(run("a.p01 none.p01"), 1);
}

}  // namespace
