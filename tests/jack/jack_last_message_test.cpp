// The message sent just before the program ends reaches the far end, on
// JACK servers with a short and a long period (1.3 ms and 5.3 ms at 48 kHz;
// the longer a cycle, the more likely the end falls between the message
// being handed to the port and its cycle). Each server is the test's own.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/jack/jack_session.h"
#include "tests/jack/private_jack_server.h"
#include "tests/support/jack_far_end.h"

namespace {

constexpr int scriptRanOut = 3;  // the headless host's exit status when the keys have run out

// A data set to part 1's tone temporary area (04 00 00): a stepped value or a loaded voice.
const std::string toneDataSet = "out F0 41 10 16 12 04 ";

std::size_t dataSetsSent(const std::string& log) {
  std::size_t count = 0;
  for (const std::string& line : sentMessages(log)) count += line.rfind(toneDataSet, 0) == 0;
  return count;
}

TEST(JackLastMessageTest, TheLastMessageSentReachesTheFarEndOnEveryWayOut) {
  const std::string got = "wait:3000 Enter wait:1000 ";  // Get from the start-up browser
  struct WayOut {
    const char* what;
    std::string keys;
    int signal;  // sent once the last data set is in the log; 0: none
    int status;
  } ways[] = {
      {"a step, then the keys run out", got + "F1 \"+\"", 0, scriptRanOut},
      {"a step, then Alt-E", got + "F1 \"+\" Alt-E Enter", 0, 0},
      {"a step, then SIGTERM", got + "F1 \"+\" wait:9000 F1", SIGTERM, 128 + SIGTERM},
      {"a voice loaded (256 bytes), then the keys run out", got + "Alt-L wait:400 Right Enter", 0, scriptRanOut},
  };
  for (unsigned period : {64u, 256u}) {
    SCOPED_TRACE("period " + std::to_string(period));
    PrivateJackServer server("last-" + std::to_string(period), period);
    ASSERT_TRUE(server.start()) << "jackd on the dummy driver did not start";
    std::vector<std::unique_ptr<JackFarEnd>> farEnds;
    std::vector<std::unique_ptr<Session>> sessions;
    std::vector<const WayOut*> wayOf;
    for (const WayOut& way : ways) {
      farEnds.push_back(std::make_unique<JackFarEnd>());
      ASSERT_TRUE(farEnds.back()->start(JACK_FAR_END_BINARY, "Last D-10")) << farEnds.back()->failure();
      std::string name = "last-" + std::to_string(period) + "-" + std::to_string(sessions.size());
      sessions.push_back(std::make_unique<Session>(name, way.keys, "--midi 'jack:" + farEnds.back()->clientName() + ":MIDI'"));
      wayOf.push_back(&way);
      // Clients that connect at the same moment can hold each other up on
      // JACK's side for a second or more, past the title the script waits out.
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      if (!wayOf[i]->signal) continue;
      while (dataSetsSent(sessions[i]->log) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      sessions[i]->signal(wayOf[i]->signal);
    }
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      SCOPED_TRACE(wayOf[i]->what);
      int status = sessions[i]->wait();
      farEnds[i]->stop();
      EXPECT_EQ(status, wayOf[i]->status) << sessions[i]->stderrText();
      Lines sent = sentMessages(sessions[i]->log);
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent.back().rfind(toneDataSet, 0), 0u) << sent.back();
      EXPECT_EQ(farEnds[i]->receivedMessages(), sent);
    }
  }
}

}  // namespace
