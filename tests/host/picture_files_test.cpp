// Cards and shots, written by the real program, are written whole or not at
// all: a full disk keeps the old picture, a link at the picture's name is
// replaced and what it points to is left alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_image.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in a scratch directory and judges it by its exit status, its messages and the
// files it leaves. prepare lays out the input, and runIn sends the output to files named stdout
// and stderr there, which the next run overwrites. One test makes writing fail on a filled tmpfs,
// the other puts symbolic links where the pictures go. This text is the marker in both: it is no
// PNG, so a touched file shows at once.
constexpr const char* oldPicture = "the picture of an earlier run";

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The shell changes to dir first, so paths in the arguments are relative to it.
int runIn(const fs::path& dir, const std::string& arguments) {
  std::string command = "cd " + dir.string() + " && " + TESSALINE_BINARY + " " + arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Directory order is unspecified, so the names are sorted to be comparable. Names that begin with
// a dot are listed too.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A voice file to draw, the key script of a shot, the card's and the shot's folders.
fs::path prepare(const std::string& name) {
  fs::path dir = freshTestDirectory(name);
  // The names carry over to the pictures: a.p01 is drawn to a.png, and shot:page below is saved as
  // page.png. The tests put their old files at those names.
  writeText(dir / "a.p01", std::string(voiceImageSize, '\x11'));
  writeText(dir / "keys", "wait:100 Esc shot:page Esc Esc\n");
  return dir;
}

// Holds a 256 KB file system for the length of a test. Without root, or when mount fails, mounted
// stays false and the destructor does nothing; the lazy unmount detaches it even if something
// still uses it.
struct TmpfsMount {
  fs::path at;
  bool mounted = false;
  explicit TmpfsMount(const fs::path& where) : at(where) {
    fs::create_directories(at);
    mounted = geteuid() == 0 && std::system(("mount -t tmpfs -o size=256k tmpfs " + at.string() + " 2>/dev/null").c_str()) == 0;
  }
  ~TmpfsMount() {
    if (mounted) std::system(("umount -l " + at.string()).c_str());
  }
};

TEST(PictureFilesTest, OnAFullDiskTheOldCardAndShotStayWhole) {
  // The input and the stderr file lie in dir, outside the small disk, so the messages can still be
  // written when that is full.
  fs::path dir = prepare("pictures-full-disk");
  TmpfsMount disk(dir / "disk");
  if (!disk.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
  fs::create_directories(dir / "disk/cards");
  fs::create_directories(dir / "disk/shots");
  // These have to be in place before the filler takes the remaining space.
  writeText(dir / "disk/cards/a.png", oldPicture);
  writeText(dir / "disk/shots/page.png", oldPicture);
  {
    std::ofstream filler(dir / "disk/filler", std::ios::binary);
    const std::string block(4096, 'f');
    // Each block is flushed, so the stream fails as soon as the disk is full; at most 64 blocks of
    // 4096 bytes fit in 256 KB. Closing the stream leaves the file, and with it the space stays
    // taken.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }

  EXPECT_EQ(runIn(dir, "--cards disk/cards a.p01"), 1);
  EXPECT_NE(fileText((dir / "stderr").string()).find("a.p01: disk/cards/a.png: No space left on device"), std::string::npos)
      << fileText((dir / "stderr").string());
  EXPECT_EQ(fileText((dir / "disk/cards/a.png").string()), oldPicture);
  EXPECT_EQ(namesIn(dir / "disk/cards"), std::vector<std::string>{"a.png"}) << "no temporary file is left";

  EXPECT_EQ(runIn(dir, "--headless --keys keys --shots disk/shots"), 4);
  EXPECT_EQ(fileText((dir / "stderr").string()), "tessaline: shot page: disk/shots/page.png: No space left on device\n");
  EXPECT_EQ(fileText((dir / "disk/shots/page.png").string()), oldPicture);
  EXPECT_EQ(namesIn(dir / "disk/shots"), std::vector<std::string>{"page.png"});
}

TEST(PictureFilesTest, ALinkAtThePicturesNameIsReplacedNotFollowed) {
  fs::path dir = prepare("pictures-link");
  fs::create_directories(dir / "cards");
  fs::create_directories(dir / "shots");
  writeText(dir / "outside.png", oldPicture);
  // A relative target counts from the link's own folder, so this one leads to outside.png in dir.
  fs::create_symlink("../outside.png", dir / "cards/a.png");
  fs::create_symlink("../outside.png", dir / "shots/page.png");

  EXPECT_EQ(runIn(dir, "--cards cards a.p01"), 0) << fileText((dir / "stderr").string());
  EXPECT_EQ(runIn(dir, "--headless --keys keys --shots shots"), 0) << fileText((dir / "stderr").string());
  EXPECT_EQ(fileText((dir / "outside.png").string()), oldPicture);
  for (const char* picture : {"cards/a.png", "shots/page.png"}) {
    // symlink_status looks at the name itself; a link still there would be seen as a link, not as
    // the file behind it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / picture))) << picture;
    // A PNG starts with the byte 0x89 and then these three letters.
    EXPECT_EQ(fileText((dir / picture).string()).substr(1, 3), "PNG") << picture;
  }
}

}  // namespace
