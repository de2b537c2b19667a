// Compare, the differences list and Save through the key loop, against the
// simulated instrument: they work from the voice as last loaded, fetched,
// taken or saved, and say which that is.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "platform/mpu401_emulation.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/editor_fixture.h"
#include "voice/kept_voice.h"
#include "screens/link_notices.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Image = std::vector<uint8_t>;

class KeptVoiceCommandsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    startEditorOnOverview();
    // A voice file unlike the instrument's tone in many parameters.
    std::memcpy(file, attachedSimulatedInstrument()->tone(), toneDataSize);
    for (int i = nameLength; i < toneDataSize; ++i) file[i] = uint8_t((file[i] + 1) % 2);
    std::memcpy(file, "File Tone ", nameLength);
    std::vector<uint8_t> bytes(voiceImageSize, 0);
    std::memcpy(bytes.data() + commonBlockOffset, file, toneDataSize);
    writeFile("bass.p01", bytes);
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  // The differences list as it stands after the keys, then Esc back to the page.
  static std::vector<std::string> listAfter(const std::string& keys) {
    pressKeys(keys + " Alt-D shot:list Esc");
    std::ifstream dump(shotDirectory() + "list.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(dump, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
  }
  static int entriesShown(const std::vector<std::string>& list) {
    int entries = 0;
    // Inside the frame: after " ║ ", whose line is three bytes of UTF-8.
    for (int row = 4; row <= 19 && row < int(list.size()); ++row)
      entries += list[row].substr(5, 74).find_first_not_of(' ') != std::string::npos;
    return entries;
  }
  // The script step that waits until the virtual clock reads due.
  std::string waitUntil(uint64_t due) {
    std::string step = "wait:" + std::to_string(due - scriptMs);
    scriptMs = due;
    return step;
  }
  static Image heard() { return Image(attachedSimulatedInstrument()->tone(), attachedSimulatedInstrument()->tone() + toneDataSize); }

  ScratchDirectory scratch;
  uint8_t file[toneDataSize];
  uint64_t scriptMs = 0;  // where the script's waits have got to
};

// After a Get, a voice file loaded and one edit, the list and Compare are
// against the file, while Restore still goes back to its own snapshot.
TEST_F(KeptVoiceCommandsTest, TheListAndCompareAreAgainstTheVoiceLastLoaded) {
  std::vector<std::string> list = listAfter("Alt-G Alt-L Right Enter F1 \"+\"");
  ASSERT_GE(list.size(), 6u);
  EXPECT_NE(list[2].find("Differences from bass.p01"), std::string::npos) << list[2];
  EXPECT_EQ(entriesShown(list), 1);
  EXPECT_NE(list[4].find("P1 TVA   Level1:"), std::string::npos) << list[4];

  Image edited = heard();
  pressKeys("Alt-A");
  EXPECT_EQ(heard(), Image(file, file + toneDataSize));
  pressKeys("Alt-A");
  EXPECT_EQ(heard(), edited);
  EXPECT_NE(Image(voiceSession.snapshotVoice + commonBlockOffset, voiceSession.snapshotVoice + checksumOffset), Image(file, file + toneDataSize));
}

// The title names each way a voice is kept.
TEST_F(KeptVoiceCommandsTest, TheTitleNamesWhatTheListComparesWith) {
  struct Case {
    const char* keys;
    const char* title;
    int entries;
  } cases[] = {
      {"", "Differences from the all-zero voice", 1},  // the start: nothing kept yet
      {"Alt-G", "Differences from the D-10", 0},
      {"Alt-L Right Enter", "Differences from bass.p01", 0},
      {"Alt-B wait:7000 Right Enter", "Differences from i12 of the D-10", 0},
      {"F5 Down \"7\" Enter Alt-S \"b\" Enter", "Differences from b.p01", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::vector<std::string> list = listAfter(std::string("F1 \"+\" ") + c.keys);
    ASSERT_GE(list.size(), 6u);
    EXPECT_NE(list[2].find(c.title), std::string::npos) << list[2];
    if (c.entries == 0) EXPECT_NE(list[4].find("No differences"), std::string::npos) << list[4];
    else EXPECT_EQ(entriesShown(list), c.entries);
  }
}

// Alt-S offers the voice's file, says what it saved, and the voice is then kept.
TEST_F(KeptVoiceCommandsTest, SaveOffersTheFileAndConfirmsWhatItWrote) {
  pressKeys("Alt-L Right Enter F1 \"+\" Alt-S shot:box Esc");
  std::ifstream box(shotDirectory() + "box.txt");
  std::stringstream text;
  text << box.rdbuf();
  EXPECT_NE(text.str().find("Enter Filename (No Extension):bass"), std::string::npos) << text.str();
  EXPECT_TRUE(hasUnsavedChanges(voiceSession.workingVoice));  // Esc saved nothing

  // The notice stands over the page for a moment, as Memorize's does.
  std::vector<uint8_t> page = screenPixels();
  typeScript(waitUntil(virtualMs() + 500) + " shot:expected");
  runHeadless([] {
    showCentredBox("Saved bass.p01", grTextWidth("Saved bass.p01") + 16, 24, 1500);
    return 0;
  });
  pressKeys("Alt-S Enter \"y\" " + waitUntil(virtualMs() + 500) + " shot:saved");
  std::ifstream expected(shotDirectory() + "expected.png", std::ios::binary), shown(shotDirectory() + "saved.png", std::ios::binary);
  std::stringstream a, b;
  a << expected.rdbuf();
  b << shown.rdbuf();
  EXPECT_FALSE(a.str().empty());
  EXPECT_EQ(a.str(), b.str()) << "the shot shows the notice";
  EXPECT_EQ(screenPixels(), page) << "and it goes again";
  EXPECT_FALSE(hasUnsavedChanges(voiceSession.workingVoice));
  EXPECT_EQ(voiceSession.keptVoiceFile, "bass.p01");
}

}  // namespace
