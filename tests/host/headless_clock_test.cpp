// The headless host's two clocks: virtual (the default: pauses take no
// time) and real, for runs on a host MIDI port, where the instrument on the
// other end keeps real time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/headless_host.h"
#include "host/key_script.h"
#include "platform/host.h"
#include "platform/key_polling.h"
#include "platform/timing.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/temp_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<ScriptStep> script(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(parseKeyScript(text, &steps, &error)) << error;
  return steps;
}

class HeadlessClockTest : public HeadlessTest {};

TEST_F(HeadlessClockTest, ARealClockWaitsForRealAndAWakeEndsAWaitEarly) {
  installHeadlessHost(shotDirectory(), true);
  appendHeadlessScript(script("wait:150 Enter"));
  Clock::time_point start = Clock::now();
  while (keyboardCount() == 0 && Clock::now() - start < std::chrono::seconds(5)) host().waitEvents(1000);
  EXPECT_EQ(keyboardCount(), 1u);  // the key came at its time, not before (the clock counts whole ms)
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(149));
  EXPECT_GE(monotonicMs(), 150u);

  // Bytes from a MIDI port wake the program's wait from another thread.
  std::thread port([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    host().wake();
  });
  start = Clock::now();
  host().waitEvents(10000);
  port.join();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HeadlessClockTest, TheVirtualClockStaysTheDefault) {
  installHeadlessHost(shotDirectory());
  appendHeadlessScript(script("wait:60000 Enter"));
  Clock::time_point start = Clock::now();
  while (keyboardCount() == 0) host().waitEvents(1000);
  EXPECT_EQ(monotonicMs(), 60000u);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
