// The pointer on the graphics pages, driven by the key script's mouse tokens.
#include "editor/mouse_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/undo_history.h"
#include "fields/field_tables.h"
#include "platform/mouse.h"
#include "screens/common_page.h"
#include "screens/envelope_panels.h"
#include "screens/page_hit_testing.h"
#include "screens/partial_page.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"
#include "voice/voice_image.h"
#include "voice/voice_map.h"
#include "voice/voice_session.h"

namespace {

// Starts each test with all four partials switched on and every partial byte at 20, so that the
// envelope times and levels, which run from 0 to 100, can be dragged either way. The bytes are
// written before the editor starts.
class PointerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x0F;
    for (int p = 0; p < partialCount; ++p)
      for (int i = 0; i < partialBlockSize; ++i) partialByte(voiceSession.workingVoice, p, i) = 20;
    startEditorOnOverview();
  }
};

// Joins a token and a point, as in "click:" with 1, 1 giving "click:1,1". A wheel token brings its
// notch count and a comma along, so "wheel:1," gives "wheel:1,1,1".
std::string at(const char* token, int x, int y) { return std::string(token) + std::to_string(x) + "," + std::to_string(y); }

// A point inside a field's value bar, as the page drew it.
std::string onField(const char* token, PartialField field) {
  // Field positions are relative to the viewport, so its corner is added to get screen
  // coordinates. They are read when the string is built, not when the script runs, so the page
  // must already have been drawn by an earlier pressKeys call.
  return at(token, drawing.screenViewport.left + drawing.fieldPosition[field].x + 2, drawing.screenViewport.top + drawing.fieldPosition[field].y + 3);
}

// The tone area's address 04 00 00 is three 7-bit digits, hence the shift by 14; the partial's
// parameter address is added to it.
Bytes parameterMessage(int partial, int offset, int value) {
  return rolandDataSet(0x10, (0x04 << 14) + partialParameterAddress(partial, offset), {uint8_t(value)});
}

TEST_F(PointerTest, AClickSelectsAFieldAsTheArrowsDo) {
  struct Case {
    const char* keys;
    PartialField field;
  };
  const Case cases[] = {{"Down Down", 9}, {"Left", 3}, {"Up", 53}, {"Down Down Down Down Down Down", 26}};
  for (const Case& c : cases) {
    session.pageState.field = 0;
    pressKeys(std::string("F2 ") + c.keys);
    ASSERT_EQ(session.pageState.field, c.field) << c.keys;
    std::vector<uint8_t> byKeys = screenPixels();
    // Back to field 0 and redrawn, so the click has to change both the selection and the picture
    // by itself to match what the arrows left.
    session.pageState.field = 0;
    pressKeys("F2");
    pressKeys(onField("click:", c.field));
    EXPECT_EQ(session.pageState.field, c.field) << c.keys;
    EXPECT_EQ(screenPixels(), byKeys) << c.keys;
  }
}

TEST_F(PointerTest, AClickOutsideEveryFieldChangesNothing) {
  pressKeys("F1");
  std::vector<uint8_t> before = screenPixels();
  pressKeys(at("click:", 1, 1) + " " + at("wheel:1,", 1, 1));
  EXPECT_EQ(session.pageState.field, 0);
  EXPECT_EQ(screenPixels(), before);
}

TEST_F(PointerTest, TheWheelStepsTheFieldUnderItAsPlusAndUnderscore) {
  RecordingMpu mpu;
  const int level = fieldOffset[tvaLevelField];  // 0..100
  // Written straight into the voice, so it adds neither a message nor an undo step to those
  // counted below.
  partialByte(voiceSession.workingVoice, 0, level) = 99;
  pressKeys("F1");  // the page records where its fields are
  pressKeys(onField("wheel:2,", 9));
  EXPECT_EQ(session.pageState.field, 9);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, level), 0);  // 100, then round to 0
  // Both notches are sent, the passing 100 as well as the final 0; they are not merged into one
  // change.
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{parameterMessage(0, level, 100), parameterMessage(0, level, 0)}));
  pressKeys(onField("wheel:-1,", 9));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, level), 100);
  EXPECT_EQ(undoableStepCount(), 3);  // a step for each notch, as for each key
  std::vector<uint8_t> byWheel = screenPixels();
  // Undoing the last notch brings the value back to 0, and the underscore key wraps it to 100
  // again, so the screen must match the wheel's.
  pressKeys("Alt-Z \"_\"");
  EXPECT_EQ(screenPixels(), byWheel);
}

TEST_F(PointerTest, AClickOnTheSelectedFieldStartsTypedEntry) {
  pressKeys("F1");
  // The first click only selects field 5; the second finds it selected and opens the entry that
  // takes the digits. On the common page below, Down has already selected row 1, so one click is
  // enough.
  pressKeys(onField("click:", 5) + " " + onField("click:", 5) + " \"42\" Enter");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, fieldOffset[5]), 42);
  pressKeys("F5 Down");
  pressKeys(at("click:", drawing.screenViewport.left + drawing.commonValueX + 2, drawing.screenViewport.top + drawing.commonFieldY[1] + 3) +
            " \"7\" Enter");
  EXPECT_EQ(session.pageState.commonField, 1);
  EXPECT_EQ(commonByte(voiceSession.workingVoice, structure12Offset), 6);  // structures are stored one below their number
}

TEST_F(PointerTest, OnTheCommonPageAClickSelectsTheRow) {
  pressKeys("F5 Down Down Down");
  std::vector<uint8_t> byKeys = screenPixels();
  session.pageState.commonField = 0;
  pressKeys("F5");
  pressKeys(at("click:", drawing.screenViewport.left + drawing.commonValueX + 4, drawing.screenViewport.top + drawing.commonFieldY[3] + 2));
  EXPECT_EQ(session.pageState.commonField, 3);
  EXPECT_EQ(screenPixels(), byKeys);
}

// The point in the middle of a box the overview drew.
std::string inBox(const char* token, const ScreenBox& box) {
  // Unlike the field positions, these boxes are used as screen coordinates, with no viewport
  // corner added.
  return at(token, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

TEST_F(PointerTest, OverviewClicksActAsTheFunctionKeys) {
  for (int partial = 0; partial < partialCount; ++partial) {
    pressKeys(inBox("click:", drawing.overviewPartialBox[partial]));
    EXPECT_EQ(session.pageState.page, partialPage);
    EXPECT_EQ(voiceSession.currentPartial, partial);
    // The next partial's box can only be clicked on the overview, so each round goes back there.
    pressKeys("Esc");
  }
  // Aims 20 pixels right of and 10 below the common box's top left corner, not at its middle.
  pressKeys(inBox("click:", ScreenBox{drawing.overviewCommonBox.left, drawing.overviewCommonBox.top, drawing.overviewCommonBox.left + 40,
                                              drawing.overviewCommonBox.top + 20}));
  EXPECT_EQ(session.pageState.page, commonPage);
  pressKeys("Esc " + inBox("click:", drawing.overviewSwitchBox[2]));
  EXPECT_EQ(session.pageState.page, overviewPage);
  // Switch box 2 stands for bit 2: 0x0F without 0x04 is 0x0B, and the second click sets it again.
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x0B);
  pressKeys(inBox("click:", drawing.overviewSwitchBox[2]));
  EXPECT_EQ(commonByte(voiceSession.workingVoice, partialSwitchOffset), 0x0F);
}

TEST_F(PointerTest, WhileComparingTheMouseOnlyBringsTheWorkingVoiceBack) {
  pressKeys("F1");
  const int level = fieldOffset[9];
  partialByte(voiceSession.workingVoice, 0, level) = 40;
  pressKeys("Alt-A");
  ASSERT_TRUE(session.comparing);
  // This notch is used up by ending the comparison. Had it also acted as a wheel step, field 9
  // would be selected and the level would be 41.
  pressKeys(onField("wheel:1,", 9));
  EXPECT_FALSE(session.comparing);
  EXPECT_EQ(session.pageState.field, 0);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, level), 40);
  pressKeys("Alt-A");
  pressKeys(onField("click:", 9));
  EXPECT_FALSE(session.comparing);
  EXPECT_EQ(session.pageState.field, 0);
  // With the comparison over, the same click selects as usual.
  pressKeys(onField("click:", 9));
  EXPECT_EQ(session.pageState.field, 9);
}

TEST_F(PointerTest, ARightClickIsEsc) {
  pressKeys("F3 " + at("rclick:", 300, 100));
  EXPECT_EQ(session.pageState.page, overviewPage);
  EXPECT_TRUE(session.running);
  pressKeys(at("rclick:", 300, 100));
  EXPECT_FALSE(session.running);
}

// The TVA envelope's breakpoint after time 2: its handle on the page.
EnvelopeHandle tvaPoint(int index) { return partialPageEnvelope(tvaEnvelope, voiceSession.currentPartial).handles[index]; }

// Writes the start and end points of a drag as "drag:x,y,x,y". Screen y grows downwards, so a
// negative dy drags up, towards higher levels.
std::string dragBy(const EnvelopeHandle& handle, int dx, int dy) {
  return "drag:" + std::to_string(handle.x) + "," + std::to_string(handle.y) + "," + std::to_string(handle.x + dx) + "," +
         std::to_string(handle.y + dy);
}

TEST_F(PointerTest, DraggingABreakpointChangesItsTimeAndLevelAsOneStep) {
  pressKeys("F1");
  RecordingMpu mpu;
  EnvelopeGraph graph = partialPageEnvelope(tvaEnvelope, 0);
  EnvelopeHandle point = graph.handles[1];  // after time 2, at level 2
  // The expected values below hold only if this handle moves exactly these two bytes.
  ASSERT_EQ(point.timeOffset, tvaEnvTime2Offset);
  ASSERT_EQ(point.levelOffset, tvaEnvLevel2Offset);
  // 10 pixels right and 8 up, in the graph's scale (about 1.6 time steps and 1.7 level steps a pixel).
  const int dx = 10, dy = -8;
  // Pixels divided by pixels per step, rounded, are added to the starting 20: at the scale above,
  // about 20 + 16 = 36 for the time and 20 + 14 = 34 for the level.
  const int time = 20 + int(std::lround(dx / graph.pixelsPerTime)), level = 20 + int(std::lround(-dy / graph.pixelsPerLevel));
  ASSERT_GT(time, 30);
  ASSERT_GT(level, 30);
  std::vector<uint8_t> before = screenPixels();
  pressKeys(dragBy(point, dx, dy));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvTime2Offset), time);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvLevel2Offset), level);
  // Each change is a data set of its own byte; the last ones carry the final values.
  ASSERT_FALSE(mpu.messages().empty());
  // A drag may send several values on its way, so the loop keeps the latest message for each
  // address and rejects any other address.
  Bytes lastTime, lastLevel;
  for (const Bytes& message : mpu.messages()) {
    ASSERT_EQ(message.size(), 11u);
    // Bytes 5 to 7 carry the address, seven bits in each, most significant first.
    int address = message[5] << 14 | message[6] << 7 | message[7];
    if (address == (0x04 << 14) + partialParameterAddress(0, tvaEnvTime2Offset)) lastTime = message;
    else if (address == (0x04 << 14) + partialParameterAddress(0, tvaEnvLevel2Offset)) lastLevel = message;
    else ADD_FAILURE() << "a data set to another address";
  }
  EXPECT_EQ(lastTime, parameterMessage(0, tvaEnvTime2Offset, time));
  EXPECT_EQ(lastLevel, parameterMessage(0, tvaEnvLevel2Offset, level));
  // The page shows the new values and graph as the keys would have left them.
  std::vector<uint8_t> dragged = screenPixels();
  EXPECT_NE(dragged, before);
  // However many messages went out, the drag is one undo step, and that step restores both the
  // time and the level.
  EXPECT_EQ(undoableStepCount(), 1);
  pressKeys("Alt-Z");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvTime2Offset), 20);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvLevel2Offset), 20);
  EXPECT_EQ(screenPixels(), before);
}

TEST_F(PointerTest, ADragStaysWithinTheFieldsRange) {
  pressKeys("F1");
  EnvelopeHandle point = tvaPoint(0);
  // Far right and up (as far as the screen goes), then far left and down.
  pressKeys(dragBy(point, 639 - point.x, -point.y));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvTime1Offset), 100);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvLevel1Offset), 100);
  // The first drag moved the breakpoint, so its handle is fetched again before it is grabbed. Both
  // drags stop at the ends of the range, where the step keys and the wheel would wrap.
  point = tvaPoint(0);
  pressKeys(dragBy(point, -point.x, 340 - point.y));
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvTime1Offset), 0);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvLevel1Offset), 0);
}

TEST_F(PointerTest, EscDuringADragPutsTheValuesBackAndLeavesNoStep) {
  pressKeys("F1");
  std::vector<uint8_t> before = screenPixels();
  EnvelopeHandle point = tvaPoint(2);
  RecordingMpu mpu;
  // The button is still down when Esc comes.
  MouseEvent press;
  // The events are queued by hand so that the release can be held back until after Esc. The kind
  // is left at its default, which serves here as the press.
  press.x = int16_t(point.x);
  press.y = int16_t(point.y);
  mousePut(press);
  MouseEvent move = press;
  move.kind = MouseEvent::motion;
  move.x = int16_t(point.x + 30);
  move.y = int16_t(point.y - 20);
  mousePut(move);
  // Running this script also lets the loop take the queued press and motion, so a drag is under
  // way when Esc arrives.
  pressKeys("Esc");
  EXPECT_EQ(session.pageState.page, partialPage);  // the Esc went to the drag
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvTime3Offset), 20);
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, tvaEnvLevel3Offset), 20);
  EXPECT_EQ(screenPixels(), before);
  EXPECT_EQ(undoableStepCount(), 0);
  // The instrument heard the values change, and then hears them as they were.
  ASSERT_GE(mpu.messages().size(), 4u);
  // At least two messages carry the changed values and two more the restored ones; the restoring
  // pair comes last, time before level.
  std::vector<Bytes> last(mpu.messages().end() - 2, mpu.messages().end());
  EXPECT_EQ(last, (std::vector<Bytes>{parameterMessage(0, tvaEnvTime3Offset, 20), parameterMessage(0, tvaEnvLevel3Offset, 20)}));
  // The release after it is no drag.
  MouseEvent release = move;
  release.kind = MouseEvent::release;
  mousePut(release);
  // An empty script still runs the loop, which takes the queued release; with the drag already
  // cancelled, it must not record a step.
  pressKeys("");
  EXPECT_EQ(undoableStepCount(), 0);
}

}  // namespace
