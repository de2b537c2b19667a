// SIGTERM, SIGHUP and SIGINT end the real program at once wherever it is,
// headless on a real clock: a voice with unsaved changes goes to a rescue
// file first, the file it was loaded from stays as it was, and the exit
// status is 128 + the signal's number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "voice/voice_data_set.h"
#include "voice/voice_image.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string fileText(const std::filesystem::path& path) {
  Bytes bytes = fileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The voice file every run starts from, and what a rescue of it holds after
// partial 1 has been switched on.
Bytes oldVoice() {
  Bytes voice(voiceImageSize);
  for (int i = 0; i < voiceImageSize; ++i) voice[i] = static_cast<uint8_t>((i * 13 + 1) & 0x7E);  // partial 1 off
  return voice;
}

Bytes rescuedVoice() {
  Bytes voice = oldVoice();
  commonByte(voice.data(), partialSwitchOffset) ^= 1;
  completeDataSet(voice.data());
  return voice;
}

// The program in dir, its output in files there. On a host MIDI port the
// script's waits take real time; /dev/null is a port that never answers.
pid_t startProgram(const std::filesystem::path& dir) {
  pid_t child = fork();
  if (child != 0) return child;
  int out = open((dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int err = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (chdir(dir.c_str()) != 0 || out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(120);
  execl(TESSALINE_BINARY, TESSALINE_BINARY, "--headless", "--keys", "keys", "--shots", "shots", "--midi", "raw:/dev/null",
        static_cast<char*>(nullptr));
  _exit(121);
}

TEST(EndSignalTest, ASignalEndsTheProgramAtOnceWhereverItIsAndKeepsTheVoice) {
  // The old file loaded and partial 1 switched on, then the place the signal finds.
  const std::string edited = "wait:1600 Right Enter Alt-F1 ";
  struct Case {
    const char* where;
    std::string keys;
    int signal;
    bool rescued;
  };
  const Case cases[] = {
      {"the start-up browser", "", SIGTERM, false},
      {"a page", edited, SIGTERM, true},
      {"typed entry", edited + "F1 \"2\"", SIGHUP, true},
      {"the Initialize menu", edited + "Alt-I", SIGINT, true},
      {"the Save box", edited + "Alt-S \"NEW\"", SIGTERM, true},
      {"the end box", edited + "Alt-E", SIGHUP, true},
      {"a note run", edited + "PgUp", SIGINT, true},
      {"a wait for the instrument", edited + "Alt-G", SIGTERM, true},
  };
  std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / ("end_signal_" + std::to_string(getpid()));
  std::filesystem::remove_all(base);
  std::vector<pid_t> pids;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::filesystem::path dir = base / std::to_string(i);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "OLD.p01", std::ios::binary).write(reinterpret_cast<const char*>(oldVoice().data()), voiceImageSize);
    std::ofstream(dir / "keys") << cases[i].keys << " wait:600000 shot:never\n";
    pids.push_back(startProgram(dir));
    ASSERT_GT(pids.back(), 0);
  }
  // The title's pause is 1.5 s of real time, the Get's wait for a reply 1.2 s after it.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  for (std::size_t i = 0; i < std::size(cases); ++i) kill(pids[i], cases[i].signal);
  const Clock::time_point signalled = Clock::now();
  long slowestMs = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.where);
    std::filesystem::path dir = base / std::to_string(i);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pids[i], &status, WNOHANG)) == 0 && Clock::now() - signalled < std::chrono::seconds(1))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (ended == 0) {
      ADD_FAILURE() << "still running a second after the signal";
      kill(pids[i], SIGKILL);
      waitpid(pids[i], &status, 0);
      continue;
    }
    slowestMs = std::max<long>(slowestMs, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - signalled).count());
    ASSERT_TRUE(WIFEXITED(status)) << fileText(dir / "stderr");
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << fileText(dir / "stderr");
    EXPECT_EQ(fileBytes(dir / "OLD.p01"), oldVoice());
    EXPECT_FALSE(std::filesystem::exists(dir / "NEW.p01"));
    EXPECT_FALSE(std::filesystem::exists(dir / "D10.p01"));
    if (c.rescued) {
      EXPECT_EQ(fileBytes(dir / "RESCUE1.p01"), rescuedVoice());
      EXPECT_EQ(fileText(dir / "stderr"), "tessaline: the voice being edited is kept in RESCUE1.p01\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(dir / "RESCUE1.p01"));
      EXPECT_EQ(fileText(dir / "stderr"), "");
    }
  }
  RecordProperty("slowest_end_ms", std::to_string(slowestMs));
  std::filesystem::remove_all(base);
}

}  // namespace
