// --model in the real program: each of the family's names is taken and
// named on the screens, with its own slot names and words; an unknown name
// is refused with the list; the settings keep the model once chosen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int runIn(const std::string& dir, const std::string& options) {
  std::string command = "cd " + dir + " && XDG_CONFIG_HOME=" + dir + "/config " + TESSALINE_BINARY + " " + options +
                        " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The browser's entry and the librarian's tone memory on the simulated
// instrument of each model: the MT-32's 246-byte sounds are timbres, its
// and the D-110's memory slots counted i01 ... i64, the D-series' i11 ... i88.
TEST(ModelOptionTest, EachModelIsNamedOnTheScreensInItsOwnWords) {
  const struct Case {
    const char* model;
    const char* toneMemory;  // the title of the memory at 08 00 00
    const char* firstSlot, *lastSlot;
  } cases[] = {
      {"D-10", "D-10 Tone Memory", "i11", "i88"},     {"D-20", "D-20 Tone Memory", "i11", "i88"},
      {"D-5", "D-5 Tone Memory", "i11", "i88"},       {"D-110", "D-110 Tone Memory", "i01", "i64"},
      {"MT-32", "MT-32 Timbre Memory", "i01", "i64"}, {"CM-32L", "CM-32L Timbre Memory", "i01", "i64"},
  };
  std::string dir = freshTestDirectory("models");
  std::ofstream(dir + "/keys") << "wait:2000 shot:browser Esc wait:500 Alt-B wait:8000 shot:tones\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    EXPECT_EQ(runIn(dir, std::string("--model ") + c.model + " --headless --keys keys --shots . --midi virtual"), 3)
        << fileText(dir + "/stderr");
    std::string browser = fileText(dir + "/browser.txt"), tones = fileText(dir + "/tones.txt");
    EXPECT_TRUE(has(browser, std::string("Select ") + c.model + " or Voice File for Editing")) << browser;
    EXPECT_TRUE(has(browser, std::string("< ") + c.model + " >")) << browser;
    EXPECT_TRUE(has(tones, c.toneMemory)) << tones;
    EXPECT_TRUE(has(tones, std::string("  ") + c.firstSlot + " ")) << tones;
    EXPECT_TRUE(has(tones, std::string("  ") + c.lastSlot + " ")) << tones;
  }
  if (!HasFailure()) std::filesystem::remove_all(dir);
}

TEST(ModelOptionTest, AnUnknownModelIsRefusedWithTheListAndHelpNamesThemAll) {
  std::string dir = freshTestDirectory("unknown-model");
  const char list[] = "D-10, D-20, D-5, D-110, MT-32, CM-32L";
  for (const char* wrong : {"MT-33", "D11O", "D-11", "''"}) {
    EXPECT_EQ(runIn(dir, std::string("--model ") + wrong + " --midi virtual --backup b.syx"), 2) << wrong;
    std::string error = fileText(dir + "/stderr");
    EXPECT_TRUE(has(error, "no instrument model is named '")) << error;
    EXPECT_TRUE(has(error, list)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir + "/b.syx"));
  }
  // The case and the hyphen may be left out; the model is named as its row has it.
  EXPECT_EQ(runIn(dir, "--model cm32l --midi virtual --backup b.syx"), 0) << fileText(dir + "/stderr");
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "from the simulated CM-32L")) << fileText(dir + "/stdout");
  EXPECT_EQ(runIn(dir, "--help"), 0);
  EXPECT_TRUE(has(fileText(dir + "/stdout"), std::string("--model NAME            the instrument: ") + list)) << fileText(dir + "/stdout");
  if (!HasFailure()) std::filesystem::remove_all(dir);
}

// A model given is kept once the link opened, and the next session without
// --model runs on it; one never chosen is never written.
TEST(ModelOptionTest, TheSettingsKeepTheModelChosen) {
  std::string dir = freshTestDirectory("model-settings");
  std::string file = dir + "/config/tessaline/settings";
  ASSERT_EQ(runIn(dir, "--midi virtual --backup a.syx"), 0) << fileText(dir + "/stderr");
  EXPECT_FALSE(has(fileText(file), "model")) << fileText(file);
  ASSERT_EQ(runIn(dir, "--model MT-32 --midi virtual --backup b.syx"), 0) << fileText(dir + "/stderr");
  EXPECT_EQ(fileText(file), "midi = virtual\nmodel = MT-32\n");
  ASSERT_EQ(runIn(dir, "--midi virtual --backup c.syx"), 0) << fileText(dir + "/stderr");
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "from the simulated MT-32")) << fileText(dir + "/stdout");
  // The MT-32's memory: 128 patches of 8 bytes and 64 timbres.
  EXPECT_TRUE(has(fileText(dir + "/stdout"), "128 patches, 64 timbres")) << fileText(dir + "/stdout");
  ASSERT_EQ(runIn(dir, "--model D-110 --midi virtual --backup d.syx"), 0) << fileText(dir + "/stderr");
  EXPECT_EQ(fileText(file), "midi = virtual\nmodel = D-110\n");
  if (!HasFailure()) std::filesystem::remove_all(dir);
}
