// The title, the start-up choice and the end of a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/startup.h"
#include "editor/title.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "screens/world_drawing.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "voice/kept_voice.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

class StartupTest : public HeadlessTest {
 protected:
  ScratchDirectory scratch;
};

// The all-zero start as a save writes it: a data set to part 1 at unit 17.
std::vector<uint8_t> savedZeroVoice() {
  std::vector<uint8_t> file(256, 0);
  const uint8_t header[] = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};
  std::copy(header, header + 8, file.begin());
  file[254] = 0x7C;  // 04 and 246 zeros add up to 128 with it
  file[255] = 0xF7;
  return file;
}

// Lit pixels in the rows of the screen from top to bottom (inclusive).
int litPixels(int top, int bottom) {
  GraphicsPicture p = grPicture();
  return static_cast<int>(std::count_if(p.pixels + top * p.width, p.pixels + (bottom + 1) * p.width, [](uint8_t c) { return c != 0; }));
}

TEST_F(StartupTest, TheTitleShowsTheBannerOnlyForAWaitingAltW) {
  struct Case {
    std::initializer_list<int> waiting;
    bool banner;
  };
  const Case cases[] = {{{0, 0x11}, true}, {{0, 0x12}, false}, {{'w'}, false}, {{}, false}};
  for (const Case& c : cases) {
    resetHeadless();
    for (int code : c.waiting) keyboardPut(static_cast<unsigned char>(code));
    ASSERT_EQ(runHeadless([] { return showTitle() ? 0 : 1; }), 0);
    EXPECT_TRUE(grActive());
    EXPECT_GT(litPixels(0, 300), 500) << "the title";
    // World y 10 of the title's window lies at pixel row 432 of a 480-line screen.
    EXPECT_EQ(litPixels(420, 445) > 0, c.banner) << c.waiting.size();
    EXPECT_FALSE(keyWaiting()) << "the waiting key is used up";
    EXPECT_GE(virtualMs(), 1500u);
    EXPECT_EQ(drawing.screenViewport.right, grMaxX());
    EXPECT_EQ(drawing.windowViewport.bottom, grMaxY());
  }
}

TEST_F(StartupTest, EscInTheStartUpBrowserStartsEditingOnAnAllZeroVoice) {
  writeFile("PIANO.p01", std::vector<uint8_t>(256, 7));
  RecordingMpu mpu;
  EXPECT_EQ(runEditorScript("wait:1600 shot:startbrowser Esc"), 3);  // editing, waiting for keys
  EXPECT_TRUE(grActive());
  EXPECT_EQ(std::count(voiceSession.workingVoice, voiceSession.workingVoice + 256, 0), 256);
  EXPECT_EQ(std::count(voiceSession.snapshotVoice, voiceSession.snapshotVoice + 256, 0), 256);
  EXPECT_TRUE(mpu.messages().empty());
}

// A file made elsewhere may hold bytes no data set can carry: the editor
// holds the voice as the instrument takes it (a name's letter as "?"), and
// the voice then differs from the file.
TEST_F(StartupTest, AChosenFileIsEditedAndBecomesTheSnapshot) {
  std::vector<uint8_t> voice(256);
  for (int i = 0; i < 256; ++i) voice[i] = static_cast<uint8_t>(i % 128);
  writeFile("bass.P01", voice);
  EXPECT_EQ(runEditorScript("wait:1600 Right Enter"), 3);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + 256), voice);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.snapshotVoice, voiceSession.snapshotVoice + 256), voice);
  EXPECT_FALSE(hasUnsavedChanges(voiceSession.workingVoice));

  const char name[] = "Gl\x94" "ckchen ";
  std::copy(name, name + 10, voice.begin() + 8);
  voice[100] = 0xFF;
  writeFile("bass.P01", voice);
  resetHeadless();
  RecordingMpu mpu;
  EXPECT_EQ(runEditorScript("wait:1600 Right Enter"), 3);
  std::vector<uint8_t> held = voice;
  held[10] = '?';
  held[100] = 0x7F;
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + 256), held);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.snapshotVoice, voiceSession.snapshotVoice + 256), held);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.keptVoice, voiceSession.keptVoice + 256), voice);
  EXPECT_TRUE(hasUnsavedChanges(voiceSession.workingVoice));
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(Bytes(mpu.messages()[0].begin() + 8, mpu.messages()[0].begin() + 254), Bytes(held.begin() + 8, held.begin() + 254));
}

std::string shotText(const std::string& name) {
  std::ifstream dump(shotDirectory() + name + ".txt");
  std::stringstream text;
  text << dump.rdbuf();
  return text.str();
}

// The instrument's reply to Get: its voice, a data set of unit 17 to part 1's area.
std::vector<uint8_t> instrumentReply(const std::vector<uint8_t>& data) {
  const uint8_t header[] = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};
  std::vector<uint8_t> m(sizeof header + data.size() + 2);
  std::copy(header, header + sizeof header, m.begin());
  std::copy(data.begin(), data.end(), m.begin() + sizeof header);
  unsigned sum = 0;
  for (std::size_t i = 5; i < m.size() - 2; ++i) sum += m[i];
  m[m.size() - 2] = static_cast<uint8_t>((128 - sum % 128) % 128);
  m.back() = 0xF7;
  return m;
}

// Get waits 1.2 s for the reply, its message stands 1.5 s (an instrument
// that has never answered: it is taken not to answer requests); then the
// browser is back, for a file or another try.
TEST_F(StartupTest, AnInstrumentThatDoesNotAnswerAtStartUpGivesItsMessageAndTheBrowserAgain) {
  std::vector<uint8_t> file(256);
  for (int i = 0; i < 256; ++i) file[i] = static_cast<uint8_t>(i % 128);
  writeFile("bass.p01", file);
  std::vector<uint8_t> data(246);
  for (int i = 0; i < 246; ++i) data[i] = static_cast<uint8_t>(i % 100);
  struct Case {
    const char* choiceAfter;
    std::vector<uint8_t> edited;
  };
  const Case cases[] = {
      {"Right Enter", file},                          // a file instead
      {"Space", instrumentReply(data)},               // the instrument again, and now it answers
  };
  for (const Case& c : cases) {
    resetHeadless();
    RecordingMpu mpu;
    mpu.replyAfterEachSysEx({{}, instrumentReply(data)});
    EXPECT_EQ(runEditorScript(std::string("wait:1600 Space wait:2000 shot:message wait:2000 shot:again ") + c.choiceAfter), 3);
    EXPECT_NE(shotText("message").find("The D-10 does not answer requests"), std::string::npos) << shotText("message");
    std::string again = shotText("again");
    EXPECT_NE(again.find("Select D-10 or Voice File for Editing"), std::string::npos) << again;
    EXPECT_EQ(again.find("does not answer"), std::string::npos) << "the bottom line is put back";
    EXPECT_TRUE(grActive()) << "editing";
    EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice, voiceSession.workingVoice + 256), c.edited);
    EXPECT_EQ(std::vector<uint8_t>(voiceSession.snapshotVoice, voiceSession.snapshotVoice + 256), c.edited);
  }
}

TEST_F(StartupTest, AltEResetsTheInterfaceClosesGraphicsAndOffersTheSaveBox) {
  RecordingMpu mpu;
  EXPECT_EQ(runEditorScript("wait:1600 Esc F2 Alt-E shot:endbox Enter"), 0);
  std::vector<std::string> commands;
  for (const std::string& event : mpu.events())
    if (event.rfind("cmd", 0) == 0) commands.push_back(event);
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[commands.size() - 2], "cmd FF");  // the last two: the reset, then 89
  EXPECT_EQ(commands.back(), "cmd 89");
  EXPECT_FALSE(grActive());
  EXPECT_EQ(readFile("D10.p01"), savedZeroVoice());
  // The shot has a text dump only when it was taken in text mode.
  std::ifstream dump(shotDirectory() + "endbox.txt");
  ASSERT_TRUE(dump.good());
  std::stringstream text;
  text << dump.rdbuf();
  EXPECT_NE(text.str().find("╔═════════██Save Voice To Disk██═════════╗"), std::string::npos);
}

TEST_F(StartupTest, EscOnTheOverviewEndsWithTheSaveBoxToo) {
  writeFile("D10.p01", {1, 2, 3});
  EXPECT_EQ(runEditorScript("wait:1600 Esc Esc Enter \"n\" \"last\" Enter"), 0);
  EXPECT_EQ(readFile("D10.p01"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(readFile("last.p01"), savedZeroVoice());
}

}  // namespace
