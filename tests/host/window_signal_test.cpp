// SIGTERM to the real window under Xvfb ends it within a second wherever it
// is, keeping an unsaved voice in a rescue file beside the file it came from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "voice/voice_data_set.h"
#include "voice/voice_image.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Starts the editor in a shell session under Xvfb, once for each case directory, and afterwards
// compares the files left there with voices built in memory. The session script gets the binary
// and the parent directory, and leaves a file named ended in each case's directory. The case names
// therefore serve as directory names, and the edited flag decides whether a rescue file is
// expected.
int run(const std::string& command) { return std::system(command.c_str()); }

Bytes fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

Bytes oldVoice() {
  Bytes voice(voiceImageSize);
  // The mask keeps each byte within seven bits and clears bit 0: i = 5 gives 148, masked to 20.
  for (int i = 0; i < voiceImageSize; ++i) voice[i] = static_cast<uint8_t>((i * 29 + 3) & 0x7E);  // partial 1 off
  return voice;
}

TEST(WindowSignalTest, SigtermEndsTheWindowAtOnceAndKeepsTheEditedVoice) {
  ASSERT_EQ(run("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null"), 0)
      << "xvfb-run and xdotool are needed: bash scripts/install-deps.sh";
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("window_signal_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  struct Case {
    const char* name;
    bool edited;
  };
  const Case cases[] = {{"edited", true}, {"browser", false}, {"savebox", true}};
  for (const Case& c : cases) {
    std::filesystem::create_directories(dir / c.name);
    std::ofstream(dir / c.name / "OLD.p01", std::ios::binary).write(reinterpret_cast<const char*>(oldVoice().data()), 256);
  }
  ASSERT_EQ(run("xvfb-run -a -s '-screen 0 1280x1024x24' sh " TESSALINE_SOURCE_DIR "/tests/host/window_signal_session.sh " +
                std::string(TESSALINE_BINARY) + " " + dir.string()),
            0);

  Bytes rescued = oldVoice();
  // Bit 0 is clear throughout the old voice, so the XOR sets it. The data set is completed only
  // after this change, so that it covers the new byte.
  commonByte(rescued.data(), partialSwitchOffset) ^= 1;
  completeDataSet(rescued.data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path here = dir / c.name;
    std::ifstream ended(here / "ended");
    std::string gone;
    int status = -1;
    // The first word is read as text because it is either a number of milliseconds or "running".
    ASSERT_TRUE(ended >> gone >> status);
    EXPECT_NE(gone, "running") << "still running a second after SIGTERM";
    std::cout << c.name << ": gone " << gone << " ms after SIGTERM\n";
    // A shell reports death by signal as 128 plus its number, so SIGTERM gives 143.
    EXPECT_EQ(status, 128 + 15);
    EXPECT_EQ(fileBytes(here / "OLD.p01"), oldVoice());
    EXPECT_FALSE(std::filesystem::exists(here / "NEW.p01"));
    if (c.edited) {
      EXPECT_EQ(fileBytes(here / "RESCUE1.p01"), rescued);
    } else {
      EXPECT_FALSE(std::filesystem::exists(here / "RESCUE1.p01"));
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
