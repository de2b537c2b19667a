// How a session ends: the end-of-session Save box that can be left, the
// window's close wherever the program is, and the end at once that keeps an
// unsaved voice in a rescue file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "instrument/instrument_link.h"
#include "instrument/simulated_instrument.h"
#include "platform/midi_link.h"
#include "tests/operations/scratch_directory.h"
#include "tests/operations/text_screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/midi_link_fixture.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"

namespace {

// Up to the overview on the all-zero start: Esc in the start-up browser.
const std::string toOverview = "wait:1600 Esc ";
// An edit on the overview: partial 1 switched on.
const std::string edit = "Alt-F1 ";

class SessionEndTest : public HeadlessTest {
 protected:
  void TearDown() override {
    closeMidiLink();
    HeadlessTest::TearDown();
  }
  ScratchDirectory scratch;
};

using Names = std::vector<std::string>;

// What a file holding the all-zero start with partial 1 switched on holds.
std::vector<uint8_t> editedZeroVoice() {
  VoiceImage voice{};
  commonByte(voice, partialSwitchOffset) = 1;
  completeDataSet(voice);
  return std::vector<uint8_t>(voice, voice + voiceImageSize);
}

std::string boxMessage() { return cellText(21, 11, 27); }

TEST_F(SessionEndTest, EscLeavesTheEndBoxWithoutAFileWhenNothingWasChanged) {
  std::vector<uint8_t> piano(256, 7);
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"the all-zero start", toOverview},
      {"a voice file loaded", "wait:1600 Right Enter "},
      {"an edit saved with Alt-S", toOverview + edit + "Alt-S \"KEPT\" Enter "},
      {"an edit undone by hand", toOverview + edit + edit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetHeadless();  // each script from the start of the clock: a save's notice takes its time
    ScratchDirectory inner;
    writeFile("PIANO.p01", piano);
    Names before = filesHere();
    EXPECT_EQ(runEditorScript(c.keys + "Alt-E Esc"), 0);
    Names after = filesHere();
    after.erase(std::remove(after.begin(), after.end(), "KEPT.p01"), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(readFile("PIANO.p01"), piano);
  }
}

TEST_F(SessionEndTest, LeavingTheEndBoxWithUnsavedChangesNeedsY) {
  EXPECT_EQ(runEditorScript(toOverview + edit + "Alt-E Esc"), 3);
  EXPECT_EQ(boxMessage(), "Leave without saving? (Y/N)");
  struct Case {
    const char* answer;
    int status;
    Names files;
  };
  const Case cases[] = {
      {"\"y\"", 0, {}},
      {"\"Y\"", 0, {}},
      {"\"n\" Enter", 0, {"D10.p01"}},       // N: back to the name, and Enter saves
      {"Esc Esc \"x\" Space \"y\"", 0, {}},  // Esc is no, like N; other keys are not an answer
      {"\"n\" Esc \"y\"", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ScratchDirectory inner;
    resetHeadless();
    EXPECT_EQ(runEditorScript(toOverview + edit + "Alt-E Esc " + c.answer), c.status);
    EXPECT_EQ(filesHere(), c.files);
  }
  EXPECT_TRUE(filesHere().empty());  // nothing landed outside the inner directories
}

TEST_F(SessionEndTest, AVoiceFromTheInstrumentCountsAsUnchanged) {
  // Each run on a fresh instrument: the clock starts again at 0.
  auto run = [](const std::string& keys) {
    resetHeadless();
    closeMidiLink();
    openTestMidiLink("virtual", testTempPath("session-end.log"));
    return runEditorScript(keys);
  };
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"the instrument's entry of the browser", "wait:1600 Enter "},
      {"Get", toOverview + edit + "Alt-G "},
      {"a tone taken on the tone memory screen", toOverview + edit + "Alt-B wait:7000 Right Enter "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.keys + "Alt-E Esc"), 0);
    EXPECT_TRUE(filesHere().empty());
    EXPECT_EQ(run(c.keys + edit + "Alt-E Esc"), 3);  // an edit after it is unsaved
    EXPECT_EQ(boxMessage(), "Leave without saving? (Y/N)");
  }
}

// The first close ends whatever is in progress as its Esc would, then the
// end-of-session box comes; here Esc leaves it, as nothing was changed. A
// close that went unheard would leave the script's Esc to the dialog and the
// run waiting for keys (3).
TEST_F(SessionEndTest, AWindowCloseEndsTheSessionFromAnyDialog) {
  writeFile("D10.p01", {1, 2, 3});
  struct Case {
    const char* where;
    std::string keys;
  };
  const Case cases[] = {
      {"the title", "wait:500 close"},
      {"the start-up browser", "wait:1600 close"},
      {"a page", toOverview + "F2 close"},
      {"typed entry", toOverview + "F1 \"1\" close"},
      {"the Save box", toOverview + "Alt-S close"},
      {"its overwrite question", toOverview + "Alt-S Enter close"},
      {"the Initialize menu", toOverview + "Alt-I close"},
      {"the Load browser", toOverview + "Alt-L close"},
      {"a note run", toOverview + "PgUp wait:300 close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    resetHeadless();
    EXPECT_EQ(runEditorScript(c.keys + " shot:end Esc"), 0);
    EXPECT_EQ(filesHere(), Names{"D10.p01"});
    EXPECT_EQ(readFile("D10.p01"), (std::vector<uint8_t>{1, 2, 3}));
  }
}

TEST_F(SessionEndTest, AWindowCloseInTheEndBoxIsItsEsc) {
  EXPECT_EQ(runEditorScript(toOverview + "Alt-E close"), 0);  // nothing changed: it leaves
  EXPECT_TRUE(filesHere().empty());
  resetHeadless();
  EXPECT_EQ(runEditorScript(toOverview + edit + "Alt-E close"), 3);  // it asks, and waits for the answer
  EXPECT_EQ(boxMessage(), "Leave without saving? (Y/N)");
  EXPECT_TRUE(filesHere().empty());
}

TEST_F(SessionEndTest, ASecondCloseEndsAtOnceKeepingAnUnsavedVoice) {
  writeFile("RESCUE1.p01", {4, 5, 6});
  struct Case {
    const char* where;
    std::string keys;
  };
  const Case cases[] = {
      {"a page", toOverview + edit + "close close"},
      {"the end box", toOverview + edit + "close wait:100 close"},
      {"the leave question", toOverview + edit + "Alt-E close close"},
      {"the Save box", toOverview + edit + "Alt-S close wait:100 close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    resetHeadless();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runEditorScript(c.keys), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tessaline: the voice being edited is kept in RESCUE2.p01\n");
    EXPECT_EQ(readFile("RESCUE2.p01"), editedZeroVoice());
    EXPECT_EQ(readFile("RESCUE1.p01"), (std::vector<uint8_t>{4, 5, 6}));
    std::filesystem::remove("RESCUE2.p01");
  }
  resetHeadless();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runEditorScript(toOverview + "close close"), 0);  // nothing to keep
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(filesHere(), Names{"RESCUE1.p01"});
}

TEST_F(SessionEndTest, ARescueThatCannotBeWrittenSaysWhyAndTheRunStillEnds) {
  for (int n = 1; n <= 99; ++n) writeFile("RESCUE" + std::to_string(n) + ".p01", {});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runEditorScript(toOverview + edit + "close close"), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tessaline: the voice being edited could not be kept: RESCUE1 to RESCUE99 are all taken\n");
  EXPECT_EQ(filesHere().size(), 99u);
}

// The end at once stops a note still sounding and resets the interface, as
// the end of a session does.
TEST_F(SessionEndTest, EndingSilencesTheTestNoteAndResetsTheInterface) {
  struct Case {
    const char* how;
    std::string keys;
  };
  const Case cases[] = {
      {"the end box", toOverview + "Space Alt-E Esc"},
      {"at once", toOverview + "Space close close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    resetHeadless();
    closeMidiLink();
    std::string log = testTempPath("session-end-notes.log");
    openTestMidiLink("virtual", log);
    EXPECT_EQ(runEditorScript(c.keys), 0);
    const std::vector<ReceivedNote>& notes = attachedSimulatedInstrument()->notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].velocity, 0x40);
    EXPECT_EQ(notes[1].key, notes[0].key);
    EXPECT_EQ(notes[1].velocity, 0);
    std::vector<uint8_t> logged = readFile(log);
    EXPECT_EQ(std::string(logged.end() - 14, logged.end()), "cmd FF\ncmd 89\n");  // the reset, then Thru
  }
}

}  // namespace
