// Two sessions in one process, as the tests and the fuzz targets run them: a
// session that ended abruptly leaves nothing that the next one takes for its
// own. The second session makes no edit, so it ends at once with status 0,
// writes no file and sends the instrument only what a first session would.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "host/session_end.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"

namespace {

// Up to the overview on the all-zero start, and the end with no edit made.
const std::string toOverview = "wait:1600 Esc ";
const std::string plainSession = toOverview + "Alt-E Esc";

enum { endedBySignal = 128 + SIGTERM, scriptRanOut = 3 };

class TwoSessionsTest : public HeadlessTest {
 protected:
  void TearDown() override {
    for (int number : {SIGTERM, SIGHUP, SIGINT}) std::signal(number, SIG_DFL);
    HeadlessTest::TearDown();
  }
  ScratchDirectory scratch;
};

struct Heard {
  std::vector<Bytes> messages;
  Bytes commands;
};

// The plain session on the platform as it is now (the session's own state is
// left to runEditor).
Heard runPlainSession(int* status) {
  resetHeadless();
  RecordingMpu mpu;
  *status = runEditorScript(plainSession);
  return {mpu.messages(), mpu.commands()};
}

TEST_F(TwoSessionsTest, ASessionAfterOneThatEndedAbruptlyStartsAfresh) {
  int status = -1;
  const Heard alone = runPlainSession(&status);
  ASSERT_EQ(status, 0);

  struct Case {
    const char* how;
    std::string keys;
    int status;
    bool signalled = false;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    resetHeadless();
    {
      RecordingMpu first;
      typeScript(c.keys);
      if (c.signalled) {
        catchEndSignals();
        std::raise(SIGTERM);
      }
      EXPECT_EQ(runHeadless(runEditor), c.status);
    }
    std::vector<std::string> files = filesHere();
    const Heard second = runPlainSession(&status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(filesHere(), files);
    EXPECT_EQ(second.messages, alone.messages);
    EXPECT_EQ(second.commands, alone.commands);
  }
}

}  // namespace
