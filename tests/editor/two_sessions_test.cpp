// Two sessions in one process, as the tests and the fuzz targets run them: a
// session that ended abruptly leaves nothing that the next one takes for its
// own. The second session makes no edit, so it ends at once with status 0,
// writes no file, sends the instrument only what a first session would and
// knows no tone names the first one read.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "fields/area_fields.h"
#include "host/session_end.h"
#include "instrument/instrument_link.h"
#include "platform/mpu401_emulation.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/gone_port.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"

namespace {

// Up to the overview on the all-zero start, the test note on and off (two
// messages, no edit), and the end with no edit made.
const std::string toOverview = "wait:1600 Esc ";
const std::string plainSession = toOverview + "Space Space Alt-E Esc";

enum { endedBySignal = 128 + SIGTERM, scriptRanOut = 3 };

// An interface slow to answer at first: busy for this many looks, a
// millisecond apart, longer than the short wait after one found silent and
// well within the wait a session starts with.
enum { slowStartLooks = 100 };

// What a session runs on besides the recording interface, or instead of it
// (the simulated D-10 answering through the emulated interface).
enum class Link { plain, silentInterface, lostPort, simulatedD10 };

class TwoSessionsTest : public HeadlessTest {
 protected:
  void TearDown() override {
    for (int number : {SIGTERM, SIGHUP, SIGINT}) std::signal(number, SIG_DFL);
    attachMpuBackend(nullptr);
    HeadlessTest::TearDown();
  }
  ScratchDirectory scratch;
};

struct Heard {
  std::vector<Bytes> messages;
  Bytes commands;
  uint64_t endMs;  // on the virtual clock: the notices a session says take their time
};

// The plain session on the platform as it is now (the session's own state is
// left to runEditor), on an interface slow to start and, when the port is
// lost, behind a port that is gone.
Heard runPlainSession(int* status, bool portLost) {
  resetHeadless();
  RecordingMpu mpu;
  mpu.setBusyReads(slowStartLooks);
  if (portLost) attachMpuBackend(std::make_unique<GonePort>());
  *status = runEditorScript(plainSession);
  Heard heard{mpu.messages(), mpu.commands(), virtualMs()};
  attachMpuBackend(nullptr);
  return heard;
}

TEST_F(TwoSessionsTest, ASessionAfterOneThatEndedAbruptlyStartsAfresh) {
  int status = -1;
  const Heard alone = runPlainSession(&status, false);
  ASSERT_EQ(status, 0);
  const Heard aloneWithoutPort = runPlainSession(&status, true);
  ASSERT_EQ(status, 0);

  struct Case {
    const char* how;
    std::string keys;
    int status;
    bool signalled = false;
    Link link = Link::plain;  // the second session's port is lost too when the first's was
  };
  const Case cases[] = {
      {"the script ran out after an edit", toOverview + "Alt-F1", scriptRanOut},
      {"a signal", toOverview + "Alt-F1", endedBySignal, true},
      {"a second close of the window", toOverview + "Alt-F1 close close", 0},
      {"while comparing", toOverview + "Alt-F1 Alt-A", scriptRanOut},
      {"in typed entry", toOverview + "Alt-F1 F2 \"4\"", scriptRanOut},
      {"in a dialog", toOverview + "Alt-F1 Alt-I Down", scriptRanOut},
      {"with the test note sounding", toOverview + "Alt-F1 Space", scriptRanOut},
      {"in a note run", toOverview + "Alt-F1 PgUp wait:300 close close", 0},
      {"at the end box", toOverview + "Alt-F1 Alt-E", scriptRanOut},
      {"having found the interface silent", toOverview + "Alt-F1", scriptRanOut, false, Link::silentInterface},
      {"having lost its port", toOverview + "Alt-F1", scriptRanOut, false, Link::lostPort},
      {"after the tone memory was read", toOverview + "Alt-B wait:7000 Esc F6", scriptRanOut, false, Link::simulatedD10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    resetHeadless();
    {
      std::optional<RecordingMpu> first;
      if (c.link == Link::simulatedD10) attachMpuBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr));
      else first.emplace().setAcknowledging(c.link != Link::silentInterface);
      if (c.link == Link::lostPort) attachMpuBackend(std::make_unique<GonePort>());
      typeScript(c.keys);
      if (c.signalled) {
        catchEndSignals();
        std::raise(SIGTERM);
      }
      EXPECT_EQ(runHeadless(runEditor), c.status);
      if (c.link == Link::simulatedD10) {
        attachMpuBackend(nullptr);
        EXPECT_STRNE(fieldsState.memoryToneName[0], "") << "the first session read no tone names";
      }
    }
    std::vector<std::string> files = filesHere();
    const bool portLost = c.link == Link::lostPort;
    const Heard second = runPlainSession(&status, portLost);
    const Heard& expected = portLost ? aloneWithoutPort : alone;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(filesHere(), files);
    EXPECT_EQ(second.messages, expected.messages);
    EXPECT_EQ(second.commands, expected.commands);
    EXPECT_EQ(second.endMs, expected.endMs);
    int named = 0;
    for (int slot = 0; slot < memoryToneCount; ++slot) named += fieldsState.memoryToneName[slot][0] != 0;
    EXPECT_EQ(named, 0) << "tone names left from the first session";
  }
}

}  // namespace
