#include "platform/keyboard.h"

#include "platform/key_polling.h"
#include "platform/mouse.h"
#include "platform/timing.h"
#include "host/headless_host.h"
#include "tests/support/headless_fixture.h"

class KeyboardTest : public HeadlessTest {};

TEST_F(KeyboardTest, FullBufferDropsNewKeysAndPushBackGoesInFront) {
  for (int i = 0; i < 40; ++i) keyboardPut(static_cast<unsigned char>(i + 1));
  unreadKeyCode(99);
  EXPECT_EQ(readKeyCode(), 99);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(readKeyCode(), i + 1);
  EXPECT_FALSE(keyWaiting());
}

TEST_F(KeyboardTest, SingleTestCostsNoTimeButPollingLoopSleeps) {
  typeScript("wait:1000 Esc");
  EXPECT_FALSE(keyWaiting());
  EXPECT_EQ(virtualMs(), 0u);  // a note run's test between notes must not delay it
  int polls = 1;
  while (!keyWaiting()) ++polls;
  EXPECT_EQ(virtualMs(), 1000u);  // the loop slept until the key came, in few steps
  EXPECT_LT(polls, 20);
  EXPECT_EQ(readKeyCode(), 27);
}

TEST_F(KeyboardTest, ReadingWithNoScriptLeftEndsTheRunWithStatusThree) {
  typeScript("\"a\"");
  EXPECT_EQ(runHeadless([] { return readKeyCode() + readKeyCode(); }), 3);
  resetHeadless();
  EXPECT_EQ(runHeadless([] {
              while (!keyWaiting()) {
              }
              return 0;
            }),
            3);
}

TEST_F(KeyboardTest, DelayAdvancesTheVirtualClockAndKeysArriveOnTime) {
  typeScript("wait:300 F3");
  delayMs(200);
  EXPECT_EQ(virtualMs(), 200u);
  EXPECT_FALSE(keyWaiting());
  delayMs(200);
  EXPECT_EQ(virtualMs(), 400u);
  EXPECT_EQ(readKeyCode(), 0);
  EXPECT_EQ(readKeyCode(), 0x3D);
}

TEST_F(KeyboardTest, AnEndRequestGivesEscBeforeTheKeysUntilItIsTaken) {
  keyboardPut('a');
  requestEnd();
  EXPECT_TRUE(keyWaiting());
  EXPECT_EQ(readKeyCode(), 27);
  EXPECT_EQ(readKeyCode(), 27);  // every dialog on the way out hears it
  EXPECT_TRUE(endRequested());
  EXPECT_TRUE(takeEndRequest());
  EXPECT_FALSE(takeEndRequest());
  EXPECT_FALSE(endRequested());
  EXPECT_EQ(readKeyCode(), 'a');  // the key typed before stays
  EXPECT_FALSE(keyWaiting());
}

TEST_F(KeyboardTest, AnEndRequestReachesAReadThatIsWaiting) {
  typeScript("wait:500 close wait:500 \"b\"");
  EXPECT_EQ(readKeyCode(), 27);
  EXPECT_EQ(virtualMs(), 500u);
}

// A dialog that ignores Esc hears only so many of them, then waits for real keys.
TEST_F(KeyboardTest, AnEndRequestGivesABoundedNumberOfEscapes) {
  typeScript("wait:1000 \"k\"");
  requestEnd();
  int escapes = 0;
  while (readKeyCode() == 27) ++escapes;
  EXPECT_GE(escapes, 8);
  EXPECT_LE(escapes, 64);
  EXPECT_EQ(virtualMs(), 1000u);
  EXPECT_TRUE(endRequested());  // still to be taken by the key loop
}

// A session starts on an empty keyboard and mouse queue whatever the one
// before left: keys, a pushed-back code, an end request, a polling streak.
TEST_F(KeyboardTest, ASessionStartsWithNothingLeftOfTheOneBefore) {
  for (int i = 0; i < 40; ++i) keyboardPut('a');
  unreadKeyCode('b');
  requestEnd();
  mousePut(MouseEvent{});
  readKeyCode();  // an Esc of the end request taken, others still to come
  while (keyWaiting()) readKeyCode();
  typeScript("wait:5000 \"c\"");
  EXPECT_FALSE(keyWaiting());  // the first empty test of a polling streak

  installHeadlessHost(shotDirectory());
  EXPECT_EQ(keyboardCount(), 0u);
  EXPECT_EQ(mouseCount(), 0u);
  EXPECT_FALSE(endRequested());
  typeScript("wait:1000 Esc");
  EXPECT_FALSE(keyWaiting());
  EXPECT_EQ(virtualMs(), 0u) << "a single test after the start does not sleep as a streak's would";
  for (int i = 0; i < 32; ++i) keyboardPut(static_cast<unsigned char>('A' + i));
  for (int i = 0; i < 32; ++i) ASSERT_EQ(readKeyCode(), 'A' + i) << "the whole buffer's room, no Esc first";
}
