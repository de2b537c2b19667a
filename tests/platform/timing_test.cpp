/*
 * Checks that the random sequence depends on its seed alone, and that the clock in seconds moves
 * on with delayMs.
 */
#include "platform/timing.h"

#include <ctime>

#include "tests/support/headless_fixture.h"

class TimingTest : public HeadlessTest {};

TEST_F(TimingTest, RandomSequenceRepeatsForASeedAndStaysInRange) {
  seedRandom(1234);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(nextRandom());
  seedRandom(1234);
  for (int value : first) {
    EXPECT_EQ(nextRandom(), value);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 32767);
  }
  seedRandom(1235);
  EXPECT_NE(nextRandom(), first[0]);
}

TEST_F(TimingTest, ClockSecondsStartsAtRealTimeAndFollowsTheVirtualClock) {
  long start = clockSeconds();
  // Two seconds of slack, as the real clock may tick between the two readings.
  EXPECT_LE(std::labs(start - static_cast<long>(std::time(nullptr))), 2);
  delayMs(10000);
  EXPECT_EQ(clockSeconds(), start + 10);
}
