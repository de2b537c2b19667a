// Enter on a tone of the library screen makes it the working voice, sent to
// the instrument, and one undo puts the voice before it back; the screen is
// reached by its own key and by Tab through the librarian's screens.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "instrument/instrument_link.h"
#include "operations/library_screen.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/editor_fixture.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// A tone of 246 bytes (its name in the first 10), as the library keeps it.
std::vector<uint8_t> libraryTone() {
  std::vector<uint8_t> bytes(246, 0x21);
  std::memcpy(bytes.data(), "Warm Pad  ", 10);
  return bytes;
}

const LibraryHost oneToneHost = {
    [](std::string*) { return true; },
    [](const LibraryRowQuery& query, std::string*) {
      std::vector<LibraryRow> rows;
      if (query.offset == 0) rows.push_back({7, "Warm Pad", "tone", "D-10", "pads.syx Tone i11", "", false, libraryTone()});
      return rows;
    },
    [](int64_t, bool, std::string*) { return true; },
    [](int64_t) { return std::vector<std::string>{}; }};

class LibraryScreenTakeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    libraryScreenState.host = &oneToneHost;
    startEditorOnOverview();
  }
  void TearDown() override {
    libraryScreenState.host = nullptr;
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
};

TEST_F(LibraryScreenTakeTest, EnterTakesTheToneAndOneUndoPutsTheVoiceBefore) {
  struct Route {
    const char* name;
    const char* keys;
  };
  for (const Route& route : {Route{"its own key", "Alt-K wait:100 Enter"},
                             Route{"Tab from the tone memory", "Alt-B wait:7000 Tab Tab Tab Tab wait:100 Enter"}}) {
    SCOPED_TRACE(route.name);
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    std::vector<uint8_t> before(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize);
    pressKeys(route.keys);
    std::vector<uint8_t> tone = libraryTone();
    EXPECT_EQ(std::memcmp(voiceSession.workingVoice + commonBlockOffset, tone.data(), tone.size()), 0);
    EXPECT_EQ(std::memcmp(attachedSimulatedInstrument()->tone(), tone.data(), tone.size()), 0);  // sent to the temporary area
    pressKeys("Ctrl-Z");
    EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice + commonBlockOffset, voiceSession.workingVoice + commonBlockOffset + 246),
              std::vector<uint8_t>(before.begin() + commonBlockOffset, before.begin() + commonBlockOffset + 246));
  }
}

}  // namespace
