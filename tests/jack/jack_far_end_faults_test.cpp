// The program against far ends on a real JACK server that misbehave as real
// ones do: one behind a cable that echoes the editor's output, one that
// floods its output, one that goes away in the middle of a tone memory read
// and comes back under the same name, and sessions ended at awkward moments
// while the link is busy. Needs a JACK server, as the
// other JACK tests.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/jack/jack_session.h"
#include "tests/support/file_text.h"
#include "tests/support/jack_far_end.h"

namespace {

constexpr int scriptRanOut = 3;  // the headless host's exit status when the keys have run out

std::string midiOption(const JackFarEnd& far) { return "--midi 'jack:" + far.clientName() + ":MIDI'"; }

std::size_t linesContaining(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::size_t dataSets(const Lines& lines, const std::string& prefix) {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind(prefix + " F0 41 10 16 12 ", 0) == 0;
  }));
}

void expectWellFormed(const JackFarEnd& far) {
  for (const std::string& line : far.receivedMessages()) EXPECT_EQ(line.rfind("bad", 0), std::string::npos) << line;
}

class JackFarEndFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { writeVoiceFile(Session::voiceFixture()); }
};

// A cable that brings the editor's output back (a thru or merge box): each
// message comes back 2 ms after it has crossed the wire, in front of the
// instrument's answer. Get and Memorize take the instrument's answers, so
// their screens are those of the same keys against the simulated D-10; the
// editor says once that its input hears its own output, at the first Get
// and not at the second.
TEST_F(JackFarEndFaultsTest, BehindAnEchoGetAndMemorizeTakeTheInstrumentsAnswers) {
  JackFarEnd far;
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Echo D-10", {"--echo", "2"})) << far.failure();
  const std::string keys =
      "wait:2500 Enter wait:300 shot:notice wait:2500 shot:got "  // Get from the start-up browser
      "F1 \"+\" wait:300 Alt-M wait:1300 shot:memorized wait:1000 "  // a step, Memorize with its read-back
      "Alt-L wait:400 Enter wait:300 shot:again wait:2500 "            // Get again
      "Alt-E wait:300 Enter";
  ProgramRun echoed("echoed", keys, midiOption(far));
  far.stop();
  ProgramRun simulated("not-echoed", keys, "--midi virtual");
  ASSERT_EQ(echoed.status, 0) << echoed.stderrText();
  ASSERT_EQ(simulated.status, 0) << simulated.stderrText();
  const std::string notice = "The MIDI input hears the editor's own output (a thru or merge in the cable?)";
  EXPECT_NE(fileText(echoed.dir + "notice.txt").find(notice), std::string::npos) << fileText(echoed.dir + "notice.txt");
  EXPECT_EQ(fileText(echoed.dir + "again.txt").find(notice), std::string::npos) << fileText(echoed.dir + "again.txt");
  for (const char* shot : {"got.png", "memorized.png", "again.png"}) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(fileBytes(echoed.dir + shot), fileBytes(simulated.dir + shot));
  }
  expectWellFormed(far);
  EXPECT_EQ(far.receivedMessages(), sentMessages(echoed.log));
  EXPECT_EQ(sentMessages(echoed.log), sentMessages(simulated.log));
  EXPECT_EQ(parameterBytes(fileBytes(echoed.dir + "D10.p01")), far.part(1));
}

// 20 active-sensing messages a millisecond, all the time: Get, stepped
// values, a typed name and Memorize with its read-back all go through and
// are answered; what the input could not keep is said once on stderr.
TEST_F(JackFarEndFaultsTest, AFloodOfInputStarvesNoOutputAndIsSaidOnce) {
  JackFarEnd far;
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Flood D-10", {"--flood", "20"})) << far.failure();
  const std::string keys =
      "wait:2500 Enter wait:800 "           // Get
      "F1 \"+\" wait:300 \"+\" wait:300 "   // two stepped values
      "F5 \"Bells\" Enter wait:1000 "       // a typed name
      "Alt-M wait:2000 "                    // Memorize, read back
      "Alt-E wait:300 Enter";
  ProgramRun run("flood", keys, midiOption(far));
  far.stop();
  ASSERT_EQ(run.status, 0) << run.stderrText();
  expectWellFormed(far);
  Lines sent = sentMessages(run.log);
  EXPECT_EQ(far.receivedMessages(), sent);
  EXPECT_GE(sent.size(), 1u + 2u + 1u + 1u);
  EXPECT_EQ(dataSets(received(run.log), "in"), 2u);  // the reply to Get and the read-back
  EXPECT_EQ(linesContaining(run.stderrText(), "comes faster than it can be taken"), 1u) << run.stderrText();
  EXPECT_EQ(linesContaining(run.stderrText(), "\n"), 1u) << run.stderrText();
  EXPECT_EQ(parameterBytes(fileBytes(run.dir + "D10.p01")), far.part(1));
}

// A flood of 50 active-sensing messages a millisecond (the host port keeps
// little of it, but what it keeps slows every reply): Esc still stops each
// read at once. The tone memory's read and the patch memory's first read,
// each stopped early in a request of 4 and 16 data sets, say so within the
// second; the timbre memory is read whole; the Whole D-10's backup, stopped
// in its second area (read with one request), says so within the second,
// asks for no area after it and opens no Save box. Before, each stop waited
// for the request under way, seconds under this flood, and the backup's
// stop was lost at the area's end.
TEST_F(JackFarEndFaultsTest, EscStopsEveryReadAtOnceWhateverFloodsIn) {
  JackFarEnd far;
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Flooding D-10", {"--flood", "50"})) << far.failure();
  const std::string keys =
      "wait:2500 Enter wait:1500 "                         // Get
      "Alt-B wait:300 Esc wait:1000 shot:tones "           // the tone memory's read, stopped
      "Tab wait:1500 Esc wait:1000 shot:patches "          // the patch memory's first read, stopped
      "Tab wait:8000 shot:timbres "                        // the timbre memory's, whole
      "Tab wait:500 \"B\" wait:500 Esc wait:1000 shot:stopped "  // the backup, stopped
      "wait:3000 shot:after";
  ProgramRun run("flood-stops", keys, midiOption(far));
  far.stop();
  ASSERT_EQ(run.status, scriptRanOut) << run.stderrText();
  expectWellFormed(far);
  std::string tones = fileText(run.dir + "tones.txt"), patches = fileText(run.dir + "patches.txt"),
              timbres = fileText(run.dir + "timbres.txt"), stopped = fileText(run.dir + "stopped.txt"),
              after = fileText(run.dir + "after.txt");
  EXPECT_NE(tones.find("Stopped: "), std::string::npos) << tones;
  EXPECT_NE(patches.find("Stopped: "), std::string::npos) << patches;
  EXPECT_EQ(patches.find("Stopped: 128 "), std::string::npos) << patches;
  EXPECT_NE(timbres.find("128 timbres read from the D-10"), std::string::npos) << timbres;
  EXPECT_NE(stopped.find("Not backed up: stopped"), std::string::npos) << stopped;
  EXPECT_NE(after.find("Not backed up: stopped"), std::string::npos) << after;
  EXPECT_EQ(after.find("Back Up To Disk"), std::string::npos) << after;
  // Nothing was asked of the rhythm setup memory, the rhythm patterns, track or header (09 … 0C 00 00).
  for (const std::string& line : far.receivedMessages())
    for (const char* area : {"09", "0A", "0B", "0C"})
      EXPECT_NE(line.rfind(std::string("out F0 41 10 16 11 ") + area + " ", 0), 0u) << line;
}

// The far end quits at the tone memory read's second request, and one of
// the same name comes up in its place. The read says it had no reply; the
// next read finds the ports lost (said once), connects to the new far end
// by name and reads all 64 tones from it.
TEST_F(JackFarEndFaultsTest, AFarEndThatGoesMidReadIsFoundAgainWhenItComesBack) {
  JackFarEnd gone, back;
  ASSERT_TRUE(gone.start(JACK_FAR_END_BINARY, "Vanishing D-10", {"--quit-after", "3"})) << gone.failure();
  const std::string keys =
      "wait:2500 Enter wait:600 "                    // Get: the first message
      "Alt-B wait:4500 shot:failed "                 // the read: its second request goes unanswered
      "Esc wait:300 Alt-B wait:400 shot:lost "       // the far end is back: read again
      "wait:9000 shot:read Esc wait:300 Alt-E wait:300 Enter";
  Session session("vanishing", keys, midiOption(gone));
  EXPECT_TRUE(gone.waitForExit(8000));
  ASSERT_TRUE(back.startAs(JACK_FAR_END_BINARY, gone.clientName())) << back.failure();
  int status = session.wait();
  back.stop();
  ASSERT_EQ(status, 0) << session.stderrText();
  EXPECT_EQ(gone.receivedMessages().size(), 3u);
  expectWellFormed(back);
  EXPECT_EQ(back.receivedMessages().size(), 16u);  // a request a row of four
  std::string failed = fileText(session.dir + "failed.txt"), lost = fileText(session.dir + "lost.txt"),
              read = fileText(session.dir + "read.txt");
  EXPECT_NE(failed.find("4 of 64 tones read: no reply"), std::string::npos) << failed;
  EXPECT_EQ(failed.find("MIDI port lost"), std::string::npos) << failed;
  EXPECT_NE(lost.find("MIDI port lost"), std::string::npos) << lost;
  EXPECT_NE(read.find("64 tones read from the D-10"), std::string::npos) << read;
  EXPECT_EQ(read.find("MIDI port lost"), std::string::npos) << read;
}

// Sessions ended while the link is busy, several at once: by each end
// signal during Get and during the tone memory read, with the far end gone
// in the middle of the read, and by the script running out as the read
// ends. Each ends as it was ended, none by a crash, and each closes its JACK
// client in order (a sanitizer build reports any use of what is gone).
TEST_F(JackFarEndFaultsTest, SessionsEndedAtAwkwardMomentsEndCleanly) {
  const std::string read = "wait:2500 Enter wait:600 Alt-B";
  struct Ending {
    const char* what;
    std::string keys;
    int signal;  // 0: the script runs out
    unsigned afterMs;
    std::vector<std::string> farOptions;
  } endings[] = {
      {"SIGTERM during Get", "wait:2500 Enter wait:9000 F1", SIGTERM, 2560, {}},
      {"SIGTERM as the read starts", read + " wait:9000 F1", SIGTERM, 3130, {}},
      {"SIGINT in the read", read + " wait:9000 F1", SIGINT, 3700, {}},
      {"SIGHUP in the read", read + " wait:9000 F1", SIGHUP, 4450, {}},
      {"SIGTERM with the far end gone mid-read", read + " wait:9000 F1", SIGTERM, 4300, {"--quit-after", "3"}},
      {"the script runs out as the read ends", read, 0, 0, {}},
  };
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<JackFarEnd>> farEnds;
    std::vector<std::unique_ptr<Session>> sessions;
    std::vector<std::chrono::steady_clock::time_point> signalAt;
    for (const Ending& ending : endings) {
      farEnds.push_back(std::make_unique<JackFarEnd>());
      ASSERT_TRUE(farEnds.back()->start(JACK_FAR_END_BINARY, "Ending D-10", ending.farOptions)) << farEnds.back()->failure();
      signalAt.push_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(ending.afterMs + 97 * round));
      sessions.push_back(std::make_unique<Session>("ending-" + std::to_string(sessions.size()), ending.keys,
                                                   midiOption(*farEnds.back())));
    }
    std::vector<std::size_t> order(std::size(endings));
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return signalAt[a] < signalAt[b]; });
    for (std::size_t i : order) {
      if (!endings[i].signal) continue;
      std::this_thread::sleep_until(signalAt[i]);
      sessions[i]->signal(endings[i].signal);
    }
    for (std::size_t i = 0; i < std::size(endings); ++i) {
      SCOPED_TRACE(std::string(endings[i].what) + ", round " + std::to_string(round));
      int status = sessions[i]->wait();
      EXPECT_FALSE(sessions[i]->killedBySignal()) << "ended by signal " << status - 128 << "\n" << sessions[i]->stderrText();
      EXPECT_EQ(status, endings[i].signal ? 128 + endings[i].signal : scriptRanOut) << sessions[i]->stderrText();
      EXPECT_EQ(sessions[i]->stderrText().find("Sanitizer"), std::string::npos) << sessions[i]->stderrText();
      EXPECT_EQ(sessions[i]->stderrText().find("runtime error"), std::string::npos) << sessions[i]->stderrText();
    }
  }
}

}  // namespace
