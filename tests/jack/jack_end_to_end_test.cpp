// The whole program through a real JACK server: the tessaline binary,
// headless, opens the JACK ports of the simulated D-10 (tools/jack_far_end,
// paced like the MIDI wire) by a part of their name, with a JACK client of
// its own. The far end records and checks every message it receives; the
// same key script is run against the built-in simulated D-10 too, and both
// must have sent the same bytes. Needs a JACK server: scripts/test.sh starts one (see
// scripts/with-jack-server.sh); without one these tests fail and say so.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/jack/jack_session.h"
#include "tests/jack/private_jack_server.h"
#include "tests/support/file_text.h"
#include "tests/support/jack_far_end.h"
#include "tests/support/temp_paths.h"

namespace {

class JackEndToEndTest : public ::testing::Test {
 protected:
  JackFarEnd far;
  Bytes organ;

  void SetUp() override { organ = writeVoiceFile(Session::voiceFixture()); }

  void startFarEnd(const std::vector<std::string>& options = {}) {
    ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Fern Gerät Ü", options)) << far.failure();
  }
  // The far end's ports by a part of their name: spaces, a colon's
  // neighbour and non-ASCII letters in another case.
  std::string midiOption() const {
    return "--midi 'jack:gerät ü " + far.clientName().substr(std::string("Fern Gerät Ü ").size()) + ":midi'";
  }

  void expectNoBadMessages() {
    for (const std::string& line : far.receivedMessages()) EXPECT_EQ(line.rfind("bad", 0), std::string::npos) << line;
  }
};

// Get at start-up from part 1 and part 2, at unit 17 and at unit 20; the
// voice saved at the end is what the far end holds in that part, with that
// unit's device ID and part's address in its header.
TEST_F(JackEndToEndTest, GetFromEachPartAtEachUnit) {
  struct Case {
    int unit, part;
    Bytes request, header;
  } cases[] = {
      {17, 1, {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7}, {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00}},
      {17, 2, {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x01, 0x76, 0x00, 0x01, 0x76, 0x0E, 0xF7}, {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x76}},
      {20, 1, {0xF0, 0x41, 0x13, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7}, {0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x00, 0x00}},
      {20, 2, {0xF0, 0x41, 0x13, 0x16, 0x11, 0x04, 0x01, 0x76, 0x00, 0x01, 0x76, 0x0E, 0xF7}, {0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("unit " + std::to_string(c.unit) + ", part " + std::to_string(c.part));
    startFarEnd({"--unit", std::to_string(c.unit)});
    std::string options = midiOption() + " --unit " + std::to_string(c.unit) + " --part " + std::to_string(c.part);
    ProgramRun run("unit-part", "wait:2500 Enter wait:300 Alt-E wait:300 Enter", options);
    far.stop();
    EXPECT_EQ(run.status, 0) << run.stderrText();
    EXPECT_EQ(far.receivedMessages(), Lines{logLine(c.request)});
    EXPECT_EQ(sentMessages(run.log), Lines{logLine(c.request)});
    Bytes saved = fileBytes(run.dir + "D10.p01");
    ASSERT_EQ(saved.size(), 256u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 8), c.header);
    EXPECT_EQ(parameterBytes(saved), far.part(c.part));
  }
}

// A whole session: Get, a stepped value, a typed name, a note run, Memorize
// and a voice file loaded with Alt-L. The far end received exactly what the
// program sent, and what the same keys send to the built-in simulated D-10;
// the screens after Get are the same, and the voice saved at the end is the
// one the far end holds.
TEST_F(JackEndToEndTest, ASessionSendsTheFarEndWhatTheSimulatedInstrumentIsSent) {
  const std::string keys =
      "wait:2500 Enter wait:400 shot:got "     // the start-up browser's "< D-10 >": Get
      "F1 \"+\" wait:300 "                     // a stepped value
      "F5 \"Bells\" Enter wait:1000 "          // a typed name: ten data sets
      "PgUp wait:8200 "                        // a rising note run, left to end
      "Alt-M wait:1500 "                       // Memorize
      "Alt-L wait:400 Right Enter wait:800 "   // load Organ.p01
      "shot:loaded Alt-E wait:300 Enter";      // end, saving D10.p01
  startFarEnd();
  ProgramRun jack("jack-session", keys, midiOption());
  far.stop();
  ProgramRun simulated("simulated-session", keys, "--midi virtual");
  ASSERT_EQ(jack.status, 0) << jack.stderrText();
  ASSERT_EQ(simulated.status, 0) << simulated.stderrText();

  expectNoBadMessages();
  Lines sent = sentMessages(jack.log);
  EXPECT_EQ(far.receivedMessages(), sent);
  EXPECT_EQ(sentMessages(simulated.log), sent);
  std::size_t notes = 0, dataSets = 0;
  for (const std::string& line : sent) {
    notes += line.rfind("out 90 ", 0) == 0;
    dataSets += line.rfind("out F0 41 10 16 12 ", 0) == 0;
  }
  EXPECT_EQ(notes, 122u);
  EXPECT_EQ(dataSets, 1u + 10u + 1u + 2u);  // step, name, Memorize, the loaded voice (browser and Alt-L)
  EXPECT_EQ(received(jack.log), received(simulated.log));
  EXPECT_EQ(fileBytes(jack.dir + "got.png"), fileBytes(simulated.dir + "got.png"));
  EXPECT_EQ(fileBytes(jack.dir + "loaded.png"), fileBytes(simulated.dir + "loaded.png"));

  Bytes saved = fileBytes(jack.dir + "D10.p01");
  EXPECT_EQ(parameterBytes(saved), far.part(1));
  EXPECT_EQ(parameterBytes(saved), parameterBytes(organ));
}

// The far end quits after the second message (a stepped value). The
// editor goes on: the next message finds the port gone and says so once,
// Get says "No reply from the D-10", and the session ends normally.
TEST_F(JackEndToEndTest, AFarEndThatQuitsMidSessionIsReportedAndTheSessionEnds) {
  startFarEnd({"--quit-after", "2"});
  const std::string keys =
      "wait:2500 Enter wait:400 F1 \"+\" wait:1500 "        // Get, a step: the far end quits
      "Alt-L wait:400 Enter shot:lost wait:2300 shot:noreply "  // the browser's "< D-10 >"
      "wait:2000 Esc wait:300 \"+\" wait:300 Alt-E wait:300 Enter";  // the browser comes back after a failed Get
  ProgramRun run("far-end-quits", keys, midiOption());
  EXPECT_TRUE(far.waitForExit(1000));
  EXPECT_EQ(far.exitStatus(), 0);
  EXPECT_EQ(run.status, 0) << run.stderrText();
  expectNoBadMessages();
  EXPECT_EQ(far.receivedMessages().size(), 2u);
  EXPECT_NE(fileText(run.dir + "lost.txt").find("MIDI port lost"), std::string::npos) << fileText(run.dir + "lost.txt");
  EXPECT_NE(fileText(run.dir + "noreply.txt").find("No reply from the D-10"), std::string::npos)
      << fileText(run.dir + "noreply.txt");
  EXPECT_EQ(fileBytes(run.dir + "D10.p01").size(), 256u);
}

// The JACK server stops once the start-up Get has been answered: the next
// message finds the port lost and says so, Get finds no reply, and the
// session ends normally.
TEST_F(JackEndToEndTest, AJackServerThatStopsIsALostPort) {
  PrivateJackServer server;
  ASSERT_TRUE(server.start()) << "jackd on the dummy driver did not start";
  startFarEnd();
  const std::string keys =
      "wait:2500 Enter wait:3500 "                              // Get; meanwhile the server stops
      "Alt-L wait:400 Enter shot:lost wait:2300 shot:noreply "  // the browser's "< D-10 >"
      "wait:2000 Esc wait:300 Alt-E wait:300 Enter";  // the browser comes back after a failed Get
  std::string log = testTempPath("server-stops") + "/midi.log";
  std::unique_ptr<ProgramRun> run;
  std::thread program([&] { run = std::make_unique<ProgramRun>("server-stops", keys, midiOption()); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (received(log).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(received(log).size(), 1u);  // the reply to Get came before the server stopped
  server.stopLater();
  program.join();
  server.stop();
  EXPECT_TRUE(far.waitForExit(5000));  // it ends with its server
  EXPECT_EQ(run->status, 0) << run->stderrText();
  EXPECT_EQ(far.receivedMessages().size(), 1u);
  EXPECT_NE(fileText(run->dir + "lost.txt").find("MIDI port lost"), std::string::npos) << fileText(run->dir + "lost.txt");
  EXPECT_NE(fileText(run->dir + "noreply.txt").find("No reply from the D-10"), std::string::npos)
      << fileText(run->dir + "noreply.txt");
}

}  // namespace
