// A session's reset puts back everything the voice layer kept from the
// session before: the voices, the partial, the test note, the edited areas,
// what was found out about the link and the messages under way on it; the
// unit the command line chose stays until the unit's own reset.
#include <gtest/gtest.h>

#include <cstring>

#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/echoing_backend.h"
#include "tests/support/headless_fixture.h"
#include "voice/edited_areas.h"
#include "voice/get_voice.h"
#include "voice/instrument_unit.h"
#include "voice/kept_voice.h"
#include "voice/note_playing.h"
#include "voice/roland_link.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_session.h"

namespace {

class VoiceSessionTest : public HeadlessTest {
 protected:
  void TearDown() override {
    attachMpuBackend(nullptr);
    resetInstrumentUnit();
    HeadlessTest::TearDown();
  }
};

// The session's parts, each set against its fresh state.
struct Parts {
  bool voices, areas, findings, inFlight, unit;
};

Parts differFromFresh() {
  VoiceSession fresh;
  const VoiceSession& now = voiceSession;
  bool voices = std::memcmp(now.workingVoice, fresh.workingVoice, sizeof fresh.workingVoice) != 0 ||
                std::memcmp(now.snapshotVoice, fresh.snapshotVoice, sizeof fresh.snapshotVoice) != 0 ||
                std::memcmp(now.keptVoice, fresh.keptVoice, sizeof fresh.keptVoice) != 0 ||
                now.keptVoiceOrigin != fresh.keptVoiceOrigin || now.keptVoiceFile != fresh.keptVoiceFile ||
                now.currentPartial != fresh.currentPartial || now.testNoteSounding != fresh.testNoteSounding;
  bool areas = std::memcmp(now.areaWorking, fresh.areaWorking, sizeof fresh.areaWorking) != 0 ||
               std::memcmp(now.areaKept, fresh.areaKept, sizeof fresh.areaKept) != 0 ||
               std::memcmp(now.areaFetched, fresh.areaFetched, sizeof fresh.areaFetched) != 0;
  for (int area = 0; area < editedAreaCount; ++area) areas |= now.areaKeptOrigin[area] != fresh.areaKeptOrigin[area];
  return {voices, areas, !(static_cast<const LinkFindings&>(now) == fresh),
          !(static_cast<const MessagesInFlight&>(now) == fresh), !(static_cast<const InstrumentUnit&>(now) == fresh)};
}

TEST_F(VoiceSessionTest, AResetPutsBackEveryPartButTheUnit) {
  // Unit 27 is device ID 10h + 27 - 17 = 1Ah; part 2, channel 5.
  ASSERT_TRUE(setUnitNumber(27));
  ASSERT_TRUE(setEditedPart(2));
  ASSERT_TRUE(setNoteChannel(5));
  attachMpuBackend(makeEchoingBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), 3000));
  attachedSimulatedInstrument()->setDeviceId(0x1A);

  // A session: Get, an edit and a Memorize, the test note, the patch fetched
  // and edited, a read stopped with its reply still to come.
  ASSERT_EQ(getVoice(), linkDone);
  voiceSession.workingVoice[commonBlockOffset] = 'Q';
  ASSERT_EQ(sendVoice(voiceSession.workingVoice), linkDone);
  ASSERT_EQ(readBackVoice(voiceSession.workingVoice), linkDone);
  std::memcpy(voiceSession.snapshotVoice, voiceSession.workingVoice, voiceImageSize);
  keepVoiceFile(voiceSession.workingVoice, "Edited.p01");
  voiceSession.currentPartial = 3;
  ASSERT_EQ(toggleTestNote(), linkDone);
  ASSERT_EQ(fetchArea(editedPatch), linkDone);
  voiceSession.areaWorking[editedPatch][0] ^= 1;
  ASSERT_EQ(sendAreaBytes(editedPatch, 0, 1), linkDone);
  abandonReply(0x050000, 0x100, 0x80);
  voiceSession.badReplyAt = 0x050000;

  Parts before = differFromFresh();
  ASSERT_TRUE(before.voices && before.areas && before.findings && before.inFlight && before.unit);
  EXPECT_EQ(voiceSession.echoes, linkEchoes);
  EXPECT_EQ(voiceSession.keptVoiceFile, "Edited.p01");

  resetVoiceSession();
  Parts after = differFromFresh();
  EXPECT_FALSE(after.voices);
  EXPECT_FALSE(after.areas);
  EXPECT_FALSE(after.findings);
  EXPECT_FALSE(after.inFlight);
  EXPECT_EQ(voiceSession.unitDeviceId, 0x1A);
  EXPECT_EQ(voiceSession.editedPart, 2);
  EXPECT_EQ(voiceSession.noteChannel, 5);
  VoiceSession fresh;
  static_cast<InstrumentUnit&>(fresh) = voiceSession;
  EXPECT_TRUE(voiceSession == fresh);  // every field, those of no part above too

  resetInstrumentUnit();
  EXPECT_EQ(voiceSession.unitDeviceId, 0x10);  // unit 17
  EXPECT_EQ(voiceSession.editedPart, 1);
  EXPECT_EQ(voiceSession.noteChannel, 1);
  EXPECT_TRUE(voiceSession == VoiceSession{});
}

}  // namespace
