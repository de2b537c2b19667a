// A send that fails in the middle of editing: the routine returns the fault,
// the editor says it once however often the user goes on, and again only
// after a send has gone through; a note run ends at the fault.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "fields/field_tables.h"
#include "platform/mpu401_emulation.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/gone_port.h"
#include "tests/support/recording_mpu.h"
#include "voice/link_result.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

std::vector<LinkResult> said;

class SendFaultTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    said.clear();
    sayLinkResult = [](LinkResult result) { said.push_back(result); };
    pressKeys("F1");
    session.pageState.field = tvaLevelField;
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    EditorTest::TearDown();
  }
};

struct Fault {
  const char* what;
  LinkResult result;
  void (*fail)(RecordingMpu&, bool failing);
};

const Fault faults[] = {
    {"a lost port", linkPortLost,
     [](RecordingMpu&, bool failing) { attachMpuBackend(failing ? std::make_unique<GonePort>() : nullptr); }},
    {"no interface", linkNoInterface, [](RecordingMpu& mpu, bool failing) { mpu.setAbsent(failing); }},
};

TEST_F(SendFaultTest, AParameterSendReturnsItsFaultAndTheEditorSaysItOnce) {
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    said.clear();
    RecordingMpu mpu;
    fault.fail(mpu, true);
    EXPECT_EQ(sendParameter(5, 171), fault.result);
    int level = partialByte(voiceSession.workingVoice, 0, fieldOffset[tvaLevelField]);
    pressKeys("\"+++\"");
    EXPECT_EQ(said, (std::vector<LinkResult>{fault.result}));
    EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, fieldOffset[tvaLevelField]), level + 3);  // the steps still happened
    fault.fail(mpu, false);
    pressKeys("\"_\"");  // goes through: the next fault is news again
    fault.fail(mpu, true);
    pressKeys("\"__\"");
    EXPECT_EQ(said, (std::vector<LinkResult>{fault.result, fault.result}));
    fault.fail(mpu, false);
    pressKeys("\"+\"");
  }
}

// PgUp's run of 61 notes stops after the first note on a lost port.
TEST_F(SendFaultTest, ANoteRunEndsAtAFault) {
  RecordingMpu mpu;
  attachMpuBackend(std::make_unique<GonePort>());
  pressKeys("PgUp");
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{{0x90, 0x24, 0x40}, {0x90, 0x24, 0x00}}));
  EXPECT_EQ(said, (std::vector<LinkResult>{linkPortLost}));
}

}  // namespace
