// The editor's key loop against the simulated D-10 behind the emulated
// MPU-401, with the MIDI log, in process under the headless host.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "instrument/instrument_link.h"
#include "platform/graphics.h"
#include "host/midi_link_assembly.h"
#include "screens/overview_page.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/midi_link_fixture.h"
#include "tests/support/temp_paths.h"
#include "voice/note_playing.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Lines = std::vector<std::string>;

// Runs scripted keystrokes through the real key handler and judges the result from the MIDI log,
// the simulated instrument's memory and the global session state. A test opens a link, prepares
// the globals, calls runKeys, then inspects what was sent. The link has to be open before the keys
// run, and fields set beforehand survive because runKeys resets only the page, partial, sounding
// note and running flag.
class EditorWithInstrumentTest : public HeadlessTest {
 protected:
  std::string logPath = testTempPath("editor-link.log");

  void TearDown() override {
    closeMidiLink();
    grClose();
    HeadlessTest::TearDown();
  }

  void openLink(const std::string& link, const std::string& voicePath = "") { openTestMidiLink(link, logPath, voicePath); }

  // The key loop on the overview, as start-up leaves it, until the script ends.
  void runKeys(const std::string& script) {
    typeScript(script);
    runHeadless([] {
      grInit(vgaDriver, vgaHiMode);
      session.pageState.page = overviewPage;
      voiceSession.currentPartial = 0;
      // Space toggles on this flag, so clearing it makes the first Space of a script a note-on.
      voiceSession.testNoteSounding = false;
      session.running = true;
      drawOverview(pageHelpLine(overviewPage));
      while (session.running) handleKey();
      return 0;
    });
  }

  // Rereads the file from the start on each call; a file that cannot be opened gives an empty
  // list.
  Lines log() const {
    std::ifstream file(logPath);
    Lines out;
    for (std::string line; std::getline(file, line);) out.push_back(line);
    return out;
  }

  // The log's "out" lines, each checked to follow its own "cmd FF", "cmd 3F".
  Lines sentMessages() const {
    Lines all = log(), out;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].rfind("out ", 0) != 0) continue;
      // The i >= 2 test comes first so that the look back cannot index before the start. EXPECT
      // rather than ASSERT keeps collecting after a bad line.
      EXPECT_TRUE(i >= 2 && all[i - 2] == "cmd FF" && all[i - 1] == "cmd 3F") << "line " << i << ": " << all[i];
      out.push_back(all[i].substr(4));
    }
    return out;
  }

  // The pointer must have toneDataSize bytes left, which is why callers pass a voice image plus 8,
  // past its header.
  static std::vector<uint8_t> data(const uint8_t* bytes) { return std::vector<uint8_t>(bytes, bytes + toneDataSize); }
};

TEST_F(EditorWithInstrumentTest, AltGFetchesTheInstrumentsTone) {
  openLink("virtual");
  // Zeroed first, so a match afterwards can only have come over the link.
  for (uint8_t& byte : voiceSession.workingVoice) byte = 0;
  runKeys("Alt-G");
  EXPECT_EQ(data(voiceSession.workingVoice + 8), data(simulatedStartTone));
  EXPECT_EQ(voiceSession.workingVoice[0], 0xF0);
  // The size field 00 01 76 is in 7-bit digits: 1 * 128 + 118 = 246 bytes. The checksum brings
  // address and size to a multiple of 128: 4 + 1 + 118 + 5 = 128.
  EXPECT_EQ(sentMessages(), (Lines{"F0 41 10 16 11 04 00 00 00 01 76 05 F7"}));
  EXPECT_EQ(log().back().substr(0, 9), "in F0 41 ");
}

TEST_F(EditorWithInstrumentTest, AltGFetchesTheVoiceTheInstrumentWasStartedWith) {
  std::string path = testTempPath("started-with.p01");
  std::vector<uint8_t> file(256);
  // The mask keeps each byte a legal 7-bit MIDI data value, e.g. i = 8 gives 253 & 7F = 125.
  for (int i = 0; i < 256; ++i) file[i] = static_cast<uint8_t>((i * 31 + 5) & 0x7F);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // link opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 256);
  openLink("virtual", path);
  runKeys("Alt-G");
  EXPECT_EQ(data(voiceSession.workingVoice + 8), data(file.data() + 8));
}

TEST_F(EditorWithInstrumentTest, SteppingTheTvaLevelOfPartialThreeSendsAddress0401_2B) {
  openLink("virtual");
  for (uint8_t& byte : voiceSession.workingVoice) byte = 0;
  partialByte(voiceSession.workingVoice, 2, 41) = 70;
  session.pageState.field = tvaLevelField;
  runKeys("F3 \"+_\"");
  // "+" raises 70 to 71 (47 hex) and "_" takes it back to 70 (46 hex); each step sends its own
  // message.
  EXPECT_EQ(sentMessages(), (Lines{"F0 41 10 16 12 04 01 2B 47 09 F7", "F0 41 10 16 12 04 01 2B 46 0A F7"}));
  // Address 01 2B is 1 * 128 + 43 = 171, the offset into the tone.
  EXPECT_EQ(attachedSimulatedInstrument()->tone()[171], 70);
}

TEST_F(EditorWithInstrumentTest, TheNameGoesOutAsTenDataSets) {
  openLink("virtual");
  for (uint8_t& byte : voiceSession.workingVoice) byte = 0;
  session.pageState.commonField = 0;
  runKeys("F5 \"Bells\" Enter");
  Lines sent = sentMessages();
  ASSERT_EQ(sent.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    char prefix[32];
    // Eight bytes at three characters each make the 24 compared below; data and checksum are left
    // out.
    std::snprintf(prefix, sizeof prefix, "F0 41 10 16 12 04 00 %02X ", i);
    EXPECT_EQ(sent[i].substr(0, 24), prefix);
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(attachedSimulatedInstrument()->tone()), 5), "Bells");
}

TEST_F(EditorWithInstrumentTest, PgUpPlaysSixtyOneNotePairs) {
  openLink("virtual");
  runKeys("PgUp");
  Lines sent = sentMessages();
  ASSERT_EQ(sent.size(), 122u);
  for (int n = 0; n < 61; ++n) {
    char on[16], off[16];
    // Note-off is a note-on with velocity 00. The notes run from 24 to 60 hex, 61 in all.
    std::snprintf(on, sizeof on, "90 %02X 40", 0x24 + n);
    std::snprintf(off, sizeof off, "90 %02X 00", 0x24 + n);
    EXPECT_EQ(sent[2 * n], on);
    EXPECT_EQ(sent[2 * n + 1], off);
  }
  EXPECT_EQ(attachedSimulatedInstrument()->notes().size(), 122u);
}

TEST_F(EditorWithInstrumentTest, AKeyDuringARunStopsItAndDoesNothingElse) {
  openLink("virtual");
  session.pageState.field = tvfSustainLevelField;
  runKeys("F1 PgDn wait:600 Down");
  Lines sent = sentMessages();
  ASSERT_GE(sent.size(), 2u);
  // A full run would send 122 messages, so fewer than 20 shows it was cut short.
  EXPECT_LT(sent.size(), 20u);
  EXPECT_EQ(sent.size() % 2, 0u);  // the note playing when the key came still ended
  EXPECT_EQ(sent.back().substr(6), "00");
  EXPECT_EQ(session.pageState.field, 20);  // the arrow did not move the selection
}

TEST_F(EditorWithInstrumentTest, SpaceThreeTimesLeavesTheNoteOn) {
  openLink("virtual");
  runKeys("Space Space Space");
  EXPECT_EQ(sentMessages(), (Lines{"90 3C 40", "90 3C 00", "90 3C 40"}));
  EXPECT_TRUE(voiceSession.testNoteSounding);
}

TEST_F(EditorWithInstrumentTest, WithoutAnInstrumentGetGivesUpAndTheEditorGoesOn) {
  for (const char* link : {"none", "virtual:silent"}) {
    SCOPED_TRACE(link);
    resetHeadless();
    openLink(link);
    // A successful Get would put F0 in byte 0, so a surviving 3 shows the voice was left alone.
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = 3;
    session.pageState.field = tvaLevelField;
    // The key after Alt-G is typed at once; it is read when Get has returned.
    runKeys("Alt-G F1 \"+\"");
    EXPECT_EQ(voiceSession.workingVoice[0], 3);
    EXPECT_EQ(session.pageState.page, partialPage);
    EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, 41), 4);  // the step still happened
    EXPECT_LT(virtualMs(), 3000u);
  }
}

TEST_F(EditorWithInstrumentTest, NoisyInstrumentStillGivesTheRightImage) {
  openLink("virtual:noisy");
  for (uint8_t& byte : voiceSession.workingVoice) byte = 0;
  runKeys("wait:1000 Alt-G");
  EXPECT_EQ(data(voiceSession.workingVoice + 8), data(simulatedStartTone));
}

}  // namespace
