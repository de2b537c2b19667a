#include "host/midi_link_assembly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "instrument/instrument_link.h"
#include "platform/host.h"
#include "platform/mpu401_emulation.h"
#include "platform/timing.h"
#include "tests/support/echoing_backend.h"
#include "tests/support/file_text.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/midi_link_fixture.h"
#include "tests/support/temp_paths.h"
#include "operations/instrument_commands.h"
#include "voice/mpu401.h"
#include "voice/note_playing.h"
#include "voice/tone_memory_exchange.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

bool fetched = false;  // what the last Get came to

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) out.push_back(line);
  return out;
}

class MidiLinkTest : public HeadlessTest {
 protected:
  std::string logPath = testTempPath("midi-link-test.log");
  void TearDown() override {
    closeMidiLink();
    HeadlessTest::TearDown();
  }
  void open(const std::string& link, const std::string& voicePath = "") { openTestMidiLink(link, logPath, voicePath); }
  void get() {
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = 0;
    runHeadless([] {
      fetched = fetchVoice();
      return 0;
    });
  }
};

// What the session found out about one link does not hold for the next: a
// link that echoed the editor's own messages is replaced by one that does
// not, and a slot read back exactly as it was written is the instrument's
// answer, not an echo passed over.
TEST_F(MidiLinkTest, ANewLinkStartsWithNothingKnownOfTheOneBefore) {
  struct Way {
    const char* what;
    bool (*open)(const MidiSettings&, std::string*);
  } ways[] = {
      {"opened", [](const MidiSettings& s, std::string* e) { return openMidiLink(s, e); }},
      {"switched to in a running session", switchMidiLink},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    attachMpuBackend(makeEchoingBackend(makeSimulatedInstrumentBackend(SimulatedInstrument::quiet, nullptr), 3000));
    uint8_t slot[toneSlotSize], held[toneSlotSize];
    for (int i = 0; i < toneSlotSize; ++i) slot[i] = static_cast<uint8_t>((i * 3 + 1) & 0x7F);
    EXPECT_EQ(runHeadless([&] { return writeToneSlot(7, slot, toneSlotSize, held) == linkDone ? 0 : 1; }), 0);
    ASSERT_EQ(voiceSession.echoes, linkEchoes);
    MidiSettings settings;
    std::string error;
    ASSERT_TRUE(way.open(settings, &error)) << error;
    slot[0] ^= 1;
    EXPECT_EQ(runHeadless([&] { return writeToneSlot(7, slot, toneSlotSize, held) == linkDone ? 0 : 1; }), 0);
    EXPECT_EQ(std::vector<uint8_t>(held, held + toneSlotSize), std::vector<uint8_t>(slot, slot + toneSlotSize));
  }
}

TEST_F(MidiLinkTest, GetFetchesTheSimulatedToneOnWireTimeAndLogsIt) {
  open("virtual");
  get();
  EXPECT_TRUE(fetched);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254),
            std::vector<uint8_t>(simulatedStartTone, simulatedStartTone + toneDataSize));
  // 13 bytes out, the latency, 256 bytes back, on the (virtual) clock.
  EXPECT_GE(virtualMs(), 86u + SimulatedInstrument::replyLatencyUs / 1000);
  EXPECT_LE(virtualMs(), 86u + SimulatedInstrument::replyLatencyUs / 1000 + 3);
  std::vector<std::string> log = lines(fileText(logPath));
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "cmd FF");
  EXPECT_EQ(log[1], "cmd 3F");
  EXPECT_EQ(log[2], "out F0 41 10 16 11 04 00 00 00 01 76 05 F7");
  EXPECT_EQ(log[3].substr(0, 27), "in F0 41 10 16 12 04 00 00 ");
  EXPECT_EQ(log[3].size(), 2 + 256 * 3u);
}

TEST_F(MidiLinkTest, GetStartsFromTheInstrumentVoiceFile) {
  std::string path = testTempPath("instrument-voice.p01");
  std::vector<uint8_t> file(256);
  for (int i = 0; i < 256; ++i) file[i] = static_cast<uint8_t>((i * 13) & 0x7F);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 256);
  open("virtual", path);
  get();
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254), std::vector<uint8_t>(file.begin() + 8, file.begin() + 254));
}

TEST_F(MidiLinkTest, BadSettingsAreRefusedWithAReason) {
  std::string short_ = testTempPath("short.p01");
  std::ofstream(short_) << "too short";
  const MidiSettings cases[] = {
      {"virtual", "", short_},
      {"virtual", "", testTempPath("missing.p01")},
      {"raw:/nonexistent/midi", "", ""},
      {"none", "", short_},
      {"virtual:odd", "", ""},
      {"virtual", "/nonexistent/dir/log", ""},
  };
  for (const MidiSettings& settings : cases) {
    SCOPED_TRACE(settings.link);
    std::string error;
    EXPECT_FALSE(openMidiLink(settings, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST_F(MidiLinkTest, WithoutAnInstrumentGetEndsWithinThreeSeconds) {
  for (const char* link : {"none", "virtual:silent"}) {
    SCOPED_TRACE(link);
    resetHeadless();
    open(link);
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = 9;
    runHeadless([] {
      fetched = fetchVoice();
      return 0;
    });
    EXPECT_FALSE(fetched);
    EXPECT_LT(virtualMs(), 3000u);
    EXPECT_EQ(voiceSession.workingVoice[100], 9);
  }
}

TEST_F(MidiLinkTest, NoisyInstrumentStillYieldsTheRightImage) {
  open("virtual:noisy");
  runHeadless([] {
    delayMs(1000);  // active sensing piles up meanwhile
    return 0;
  });
  get();
  EXPECT_TRUE(fetched);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254),
            std::vector<uint8_t>(simulatedStartTone, simulatedStartTone + toneDataSize));
}

TEST_F(MidiLinkTest, OutputKeepsToTheWireAndPausesAfterSysEx) {
  open("virtual");
  runHeadless([] {
    sendVoice(voiceSession.workingVoice);  // 256 bytes: 82 ms on the wire
    sendParameter(5, 171);
    return 0;
  });
  // The parameter waited for the voice's bytes and the 25 ms pause behind them.
  EXPECT_GE(virtualMs(), 81u + 25u);
  EXPECT_EQ(attachedSimulatedInstrument()->dataSetsApplied(), 2);
  EXPECT_EQ(attachedSimulatedInstrument()->tone()[171], 5);
  EXPECT_EQ(lines(fileText(logPath)), (std::vector<std::string>{"cmd FF", "cmd 3F", lines(fileText(logPath))[2], "cmd FF", "cmd 3F",
                                                                 "out F0 41 10 16 12 04 01 2B 05 4B F7"}));
}

// A host port that takes whole messages puts a message on its own wire
// once it has its last byte: the interface hands the bytes on as they come
// and counts the port's wire time once, then the pause after a long message.
class WholeMessagePort : public MidiBackend {
 public:
  std::vector<uint64_t>* firstBytesAtMs;
  explicit WholeMessagePort(std::vector<uint64_t>* at) : firstBytesAtMs(at) {}
  void send(uint8_t byte, uint64_t atUs) override {
    ++length;
    if (byte == 0xF0) firstBytesAtMs->push_back(monotonicMs());
    if (byte == 0xF7) {
      freeUs = std::max(freeUs, atUs) + length * wireByteUs;
      length = 0;
    }
  }
  bool receive(uint64_t, uint8_t*) override { return false; }
  bool pacesItsWire() const override { return true; }
  uint64_t wireFreeUs() const override { return freeUs; }

 private:
  uint64_t length = 0, freeUs = 0;
};

TEST_F(MidiLinkTest, APortTakingWholeMessagesPacesEachByteOnce) {
  std::vector<uint64_t> firstBytesAtMs;
  attachMpuBackend(std::make_unique<WholeMessagePort>(&firstBytesAtMs));
  uint64_t voiceSentMs = 0;
  runHeadless([&] {
    sendVoice(voiceSession.workingVoice);
    voiceSentMs = virtualMs();
    sendParameter(5, 171);
    return 0;
  });
  ASSERT_EQ(firstBytesAtMs.size(), 2u);
  EXPECT_LE(voiceSentMs - firstBytesAtMs[0], 1u);  // handed over at once, not paced here as well
  // 82 ms on the port's wire, then the pause: not the wire time twice.
  EXPECT_GE(firstBytesAtMs[1] - firstBytesAtMs[0], 80u + 25u);
  EXPECT_LE(firstBytesAtMs[1] - firstBytesAtMs[0], 82u + 25u + 1u);
}

// A host port that can go away and come back.
class VanishingPort : public MidiBackend {
 public:
  bool* gone;
  explicit VanishingPort(bool* flag) : gone(flag) {}
  void send(uint8_t, uint64_t) override {}
  bool receive(uint64_t, uint8_t*) override { return false; }
  bool lost() override { return *gone; }
};

// A send that finds the port gone says so once (the notice takes 1.5 s),
// not at every message, and again only after the port has been back.
TEST_F(MidiLinkTest, ALostPortIsReportedOnceUntilItIsBack) {
  bool gone = false;
  attachMpuBackend(std::make_unique<VanishingPort>(&gone));
  std::vector<uint64_t> noteMs;
  auto notes = [&](const std::vector<bool>& lost) {
    for (bool l : lost) {
      gone = l;
      runHeadless([&] {
        uint64_t start = virtualMs();
        toggleTestNote();
        noteMs.push_back(virtualMs() - start);
        return 0;
      });
    }
  };
  notes({false, true, true, true, false, true});
  ASSERT_EQ(noteMs.size(), 6u);
  for (std::size_t i : {0u, 2u, 3u, 4u}) EXPECT_LT(noteMs[i], 100u) << i;
  for (std::size_t i : {1u, 5u}) EXPECT_GE(noteMs[i], 1500u) << i;
  voiceSession.testNoteSounding = false;
}

// Only a character device is opened: a voice file named by mistake is left as it was.
TEST_F(MidiLinkTest, RawRefusesAnythingButACharacterDevice) {
  std::string file = testTempPath("tone.p01"), folder = testTempPath("folder"), fifo = testTempPath("fifo");
  std::ofstream(file, std::ios::binary) << std::string(256, '\x11');
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, const char*> cases[] = {
      {file, "a regular file"}, {folder, "a directory"}, {fifo, "a FIFO"}};
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    MidiSettings settings;
    settings.link = "raw:" + path;
    std::string error;
    EXPECT_FALSE(openMidiLink(settings, &error));
    EXPECT_EQ(error, "cannot use " + path + " as a MIDI device: it is " + kind);
  }
  EXPECT_EQ(fileText(file), std::string(256, '\x11'));
  rmdir(folder.c_str());
  unlink(fifo.c_str());
  unlink(file.c_str());
}

// The raw backend for real: a pseudo-terminal, with the simulated D-10 on the other end.
TEST_F(MidiLinkTest, RawBackendTalksToAnInstrumentOnAPseudoTerminal) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  std::string slave = ptsname(master);
  open("raw:" + slave);  // sets the terminal raw
  fcntl(master, F_SETFL, O_NONBLOCK);
  std::atomic<bool> stop{false};
  std::thread instrument([&] {
    SimulatedInstrument d10;
    uint64_t nowUs = 0;
    while (!stop) {
      uint8_t byte;
      while (read(master, &byte, 1) == 1) d10.receive(byte, nowUs);
      while (d10.transmit(nowUs, &byte)) (void)!write(master, &byte, 1);
      usleep(1000);
      nowUs += 1000000;  // its own clock, fast: timing is not under test here
    }
  });
  installHost(nullptr);  // real time: the other end runs on its own
  for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = 0;
  fetched = fetchVoice();
  EXPECT_EQ(toggleTestNote(), linkDone);
  stop = true;
  instrument.join();
  close(master);
  EXPECT_TRUE(fetched);
  EXPECT_EQ(std::vector<uint8_t>(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254),
            std::vector<uint8_t>(simulatedStartTone, simulatedStartTone + toneDataSize));
  voiceSession.testNoteSounding = false;
}

// Without the ALSA sequencer and with no JACK server under the name asked
// for (the tests' own server is set aside here), nothing is there to list.
TEST(MidiPorts, ListingWithoutAMidiSystemGivesOneLine) {
  const char* server = std::getenv("JACK_DEFAULT_SERVER");
  std::string previous = server ? server : "";
  setenv("JACK_DEFAULT_SERVER", ("tessaline-none-" + std::to_string(getpid())).c_str(), 1);
  // What JACK's library would print about the missing server goes to stderr: caught here.
  std::string stderrPath = testTempPath("stderr.txt");
  std::fflush(stderr);
  int savedStderr = dup(STDERR_FILENO);
  int caught = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(caught, STDERR_FILENO);
  close(caught);
  std::string error;
  char buffer[4096] = {};
  FILE* out = fmemopen(buffer, sizeof buffer, "w");
  bool listed = listMidiPorts(out, &error);
  std::fclose(out);
  std::string openError;
  MidiSettings settings;
  for (const char* link : {"1", "jack:D-10"}) {
    settings.link = link;
    EXPECT_FALSE(openMidiLink(settings, &openError)) << link;
  }
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  if (server) setenv("JACK_DEFAULT_SERVER", previous.c_str(), 1);
  else unsetenv("JACK_DEFAULT_SERVER");
  if (listed) GTEST_SKIP() << "this machine has an ALSA sequencer";
  EXPECT_EQ(error, "no MIDI system on this machine: no ALSA sequencer (/dev/snd/seq) and no JACK server");
  EXPECT_EQ(openError, "no JACK server answers (is jackd or PipeWire's JACK running?)");
  EXPECT_EQ(std::string(buffer), "");
  EXPECT_EQ(fileText(stderrPath), "");  // JACK's library says nothing of its own
}

}  // namespace
