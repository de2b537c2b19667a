// The library screen in the real program over a library imported in the
// test: typing filters by name, F2 by kind, and a favourite marked with F5
// is kept for the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/library_runs.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

// One DT1 message of the D-10 (model 16h, unit 17) with its checksum.
std::string dataSet(std::vector<int> address, const std::vector<uint8_t>& data) {
  std::string message = {char(0xF0), 0x41, 0x10, 0x16, 0x12};
  int sum = 0;
  for (int byte : address) message += char(byte), sum += byte;
  for (uint8_t byte : data) message += char(byte), sum += byte;
  return message + char((128 - sum % 128) % 128) + char(0xF7);
}

// A tone of 246 bytes, its name in the first 10.
std::vector<uint8_t> tone(const std::string& name, uint8_t fill) {
  std::vector<uint8_t> bytes(246, fill);
  for (size_t i = 0; i < 10; ++i) bytes[i] = i < name.size() ? name[i] : ' ';
  return bytes;
}

// Two tones at i11 (08 00 00) and i12 (08 02 00), a patch at A11 (07 00 00:
// 38 bytes, its name of 16 at +21, balance and level 50, tone groups a).
std::string collection() {
  std::vector<uint8_t> patch(38, 0);
  patch[19] = patch[20] = 50;
  for (int i = 0; i < 16; ++i) patch[21 + i] = "Big Patch       "[i];
  return dataSet({0x08, 0x00, 0x00}, tone("Warm Pad", 0x11)) + dataSet({0x08, 0x02, 0x00}, tone("Brass Hit", 0x22)) +
         dataSet({0x07, 0x00, 0x00}, patch);
}

// A line of the screen's text dump that holds both parts.
bool rowWith(const std::string& screen, const std::string& name, const std::string& kind) {
  for (size_t at = 0, end; at < screen.size(); at = end + 1) {
    end = screen.find('\n', at);
    if (end == std::string::npos) end = screen.size();
    std::string line = screen.substr(at, end - at);
    if (has(line, name) && has(line, kind)) return true;
  }
  return false;
}

int runKeys(const std::string& dir, const std::string& keys) {
  std::ofstream(dir + "/keys") << keys << "\n";
  return runWithLibrary(dir, "--headless --keys keys --shots . --midi virtual");
}

}  // namespace

TEST(LibraryScreenRunTest, TypingAndTheKindKeyFilterAndAFavouriteIsKept) {
  std::string dir = freshTestDirectory("library-screen");
  std::filesystem::create_directories(dir + "/collection");
  std::ofstream(dir + "/collection/pads.syx", std::ios::binary) << collection();
  ASSERT_EQ(runWithLibrary(dir, "--import collection"), 0) << fileText(dir + "/stderr");

  EXPECT_EQ(runKeys(dir, "wait:2000 Esc wait:300 Alt-K wait:200 shot:all \"wa\" wait:100 shot:typed "
                         "Backspace Backspace F2 F2 F2 wait:100 shot:patches F2 F2 F2 F2 wait:100 shot:tones "
                         "Down F5 wait:100 shot:marked"),
            3)
      << fileText(dir + "/stderr");
  std::string all = fileText(dir + "/all.txt");
  for (const char* name : {"Warm Pad", "Brass Hit"}) EXPECT_TRUE(rowWith(all, name, "tone")) << all;
  EXPECT_TRUE(rowWith(all, "Big Patch", "patch")) << all;
  EXPECT_TRUE(rowWith(all, "Warm Pad", "pads.syx Tone i11")) << all;
  std::string typed = fileText(dir + "/typed.txt");
  EXPECT_TRUE(has(typed, "Warm Pad")) << typed;
  EXPECT_FALSE(has(typed, "Brass Hit")) << typed;
  EXPECT_FALSE(has(typed, "Big Patch")) << typed;
  std::string patches = fileText(dir + "/patches.txt");
  EXPECT_TRUE(has(patches, "Big Patch")) << patches;
  EXPECT_FALSE(has(patches, "Warm Pad")) << patches;
  std::string tones = fileText(dir + "/tones.txt");  // system, all, then tones
  EXPECT_TRUE(has(tones, "Kind: tone")) << tones;
  EXPECT_FALSE(has(tones, "Big Patch")) << tones;
  EXPECT_TRUE(has(fileText(dir + "/marked.txt"), "'Warm Pad' marked favourite"));

  // The mark is in the library: the next run's favourites, and the command line's.
  EXPECT_EQ(runKeys(dir, "wait:2000 Esc wait:300 Alt-K wait:200 F4 wait:100 shot:favourites"), 3);
  std::string favourites = fileText(dir + "/favourites.txt");
  EXPECT_TRUE(rowWith(favourites, "* Warm Pad", "tone")) << favourites;
  EXPECT_FALSE(has(favourites, "Brass Hit")) << favourites;
  EXPECT_EQ(runWithLibrary(dir, "--library-search '' --favourite"), 0);
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "Warm Pad"));
  EXPECT_FALSE(has(fileText(dir + "/stdout"), "Brass Hit"));
}

TEST(LibraryScreenRunTest, WithoutALibraryTheScreenSaysSoAndHowToImport) {
  std::string dir = freshTestDirectory("library-screen-none");
  EXPECT_EQ(runKeys(dir, "wait:2000 Esc wait:300 Alt-K wait:200 shot:none"), 3);
  std::string none = fileText(dir + "/none.txt");
  EXPECT_TRUE(has(none, "tessaline --import FOLDER")) << none;
  EXPECT_FALSE(std::filesystem::exists(dir + "/data/tessaline/library.sqlite"));  // looking makes nothing
}
