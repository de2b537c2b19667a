// The one reset a session starts with puts back every layer's state above
// the voice: a session driven through pages, an edit, undo, compare and the
// tone memory screen leaves each struct changed, and after the reset each is
// as a default-constructed one.
#include <gtest/gtest.h>

#include <memory>

#include "editor/editor_session.h"
#include "fields/area_fields.h"
#include "instrument/instrument_link.h"
#include "operations/operations_session.h"
#include "platform/mpu401_emulation.h"
#include "screens/drawing_state.h"
#include "tests/support/editor_fixture.h"

namespace {

class SessionResetTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
    startEditorOnOverview();
  }
  void TearDown() override {
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
};

TEST_F(SessionResetTest, EveryLayersStateIsBackAsAFreshOneAfterTheReset) {
  // The tone memory screen read and its cursor moved two slots on; the
  // partial page's third field stepped twice and one step undone; the patch
  // page drawn; compare left on.
  pressKeys("Alt-B wait:7000 Right Right Esc F3 Down Down \"++\" Ctrl-Z F6 Alt-A");

  auto freshOperations = std::make_unique<OperationsSession>();
  const EditorSession freshSession;
  const DrawingState freshDrawing;
  const FieldsState freshFields;
  struct Part {
    const char* name;
    std::function<bool()> isFresh;
  };
  const Part parts[] = {
      {"the page state", [&] { return session.pageState == freshSession.pageState; }},
      {"the undo history", [&] { return session.undo == freshSession.undo; }},
      {"what compare set aside", [&] { return session.compare == freshSession.compare; }},
      {"the editor's session", [&] { return session == freshSession; }},
      {"the drawing state", [&] { return drawing == freshDrawing; }},
      {"the tone names", [&] { return fieldsState == freshFields; }},
      {"the tone memory screen", [&] { return operations.toneMemory == freshOperations->toneMemory; }},
      {"the operations' session", [&] { return operations == *freshOperations; }},
  };
  ASSERT_EQ(session.pageState.page, patchPage);
  ASSERT_TRUE(session.comparing);
  ASSERT_EQ(session.undo.doneCount, 1);
  ASSERT_EQ(session.undo.stepCount, 2);
  ASSERT_EQ(operations.toneMemory.cursor, 2);
  for (const Part& part : parts) EXPECT_FALSE(part.isFresh()) << part.name << " did not change: the keys above did not reach it";

  resetEditorSession();
  for (const Part& part : parts) EXPECT_TRUE(part.isFresh()) << part.name << " is not back as a fresh one";
}

}  // namespace
