/*
 * Builds and reads the files the JACK tests compare, and runs the program as a child process. A
 * Session puts its key script and voice file in place before it spawns the program, whose log and
 * streams land in the same directory. After that pid steers everything: above 0 the child is still
 * to be reaped, -1 means there is nothing to signal or wait for.
 */
#include "tests/jack/jack_session.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

extern char** environ;

Lines fileLines(const std::string& path) {
  std::ifstream file(path);
  Lines out;
  for (std::string line; std::getline(file, line);) out.push_back(line);
  return out;
}

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Lines sentMessages(const std::string& logPath) {
  Lines out;
  for (const std::string& line : fileLines(logPath))
    if (line.rfind("out ", 0) == 0) out.push_back(line);
  return out;
}

Lines received(const std::string& logPath) {
  Lines out;
  for (const std::string& line : fileLines(logPath))
    if (line.rfind("in ", 0) == 0 && line != "in FE") out.push_back(line);
  return out;
}

std::string logLine(const Bytes& message) {
  std::string line = "out";
  char hex[4];
  for (uint8_t byte : message) {
    std::snprintf(hex, sizeof hex, " %02X", byte);
    line += hex;
  }
  return line;
}

Bytes parameterBytes(const Bytes& voiceFile) {
  // Drops the 8 bytes before the parameters and the checksum and F7 after them: 256 - 10 = 246.
  return voiceFile.size() == 256 ? Bytes(voiceFile.begin() + 8, voiceFile.begin() + 254) : Bytes();
}

Bytes writeVoiceFile(const std::string& path) {
  Bytes voice = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x00, 0x00};
  const char name[] = "Organ Pipe";
  voice.insert(voice.end(), name, name + 10);
  // The name took parameters 0 to 9, so this fills 10 to 245, each below 64: i = 10 gives 73 & 63
  // = 9.
  for (int i = 10; i < 246; ++i) voice.push_back(static_cast<uint8_t>((i * 7 + 3) & 0x3F));
  unsigned sum = 0;
  for (int i = 5; i < 254; ++i) sum += voice[i];
  // The outer % 128 turns 128 into 0 when the sum is a multiple of 128, since a data byte must
  // stay below 0x80.
  voice.push_back(static_cast<uint8_t>((128 - sum % 128) % 128));
  voice.push_back(0xF7);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(voice.data()), 256);
  return voice;
}

std::string Session::voiceFixture() { return testTempPath("Organ.p01"); }

Session::Session(const std::string& name, const std::string& keys, const std::string& options) {
  dir = freshTestDirectory(name) + "/";
  log = dir + "midi.log";
  std::ofstream(dir + "keys.txt") << keys << "\n";
  if (std::filesystem::exists(voiceFixture())) std::filesystem::copy_file(voiceFixture(), dir + "Organ.p01");
  // exec: the shell becomes the program, so a signal sent reaches the program itself.
  std::string command = "cd '" + dir + "' && exec " + TESSALINE_BINARY +
                        " --headless --keys keys.txt --shots . --midi-log midi.log " + options +
                        " > stdout.txt 2> stderr.txt";
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  // With pid at -1 after a failed start, signal() and the destructor do nothing and wait() returns
  // -1.
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid = -1;
}

Session::~Session() {
  if (pid > 0) {
    kill(pid, SIGKILL);
    wait();
  }
}

void Session::signal(int number) {
  if (pid > 0) kill(pid, number);
}

int Session::wait() {
  if (pid > 0) {
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    signalled = WIFSIGNALED(raw);
    exitStatus = signalled ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
    // Once reaped, the number may pass to another process; clearing it stops later signals and
    // lets a second wait() return the kept status.
    pid = -1;
  }
  return exitStatus;
}

std::string Session::stderrText() const { return fileText(dir + "stderr.txt"); }
