// --compare and --restore through the program against the simulated D-10:
// every byte a file holds is compared, a record held in part is said to be,
// only the addresses the file holds are asked of the instrument, and the
// list says which way its arrows go.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/program_run.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

using Outcome = ProgramOutcome;

Outcome run(const std::string& arguments) { return runCommand(std::string(TESSALINE_BINARY) + " --no-settings " + arguments); }

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Addresses and sizes as the D-10's documents give them.
constexpr int address(int a, int b, int c) { return a << 14 | b << 7 | c; }
const int rhythmPatterns = address(0x0A, 0x00, 0x00), toneI11 = address(0x08, 0x00, 0x00),
          timbreA11 = address(0x05, 0x00, 0x00), patchA11 = address(0x07, 0x00, 0x00);

// count bytes of the simulated instrument's memory from at, with the byte at
// changed (its low 7 bits flipped to another value) so that exactly one differs.
Bytes instrumentBytesWithOneChanged(int at, int count, int changed) {
  SimulatedInstrument d10;
  Bytes bytes(d10.memory(at), d10.memory(at) + count);
  bytes[static_cast<std::size_t>(changed)] ^= 0x01;
  return bytes;
}

class CompareCommand : public testing::Test {
 protected:
  std::string dir = freshTestDirectory("compare");
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }
  std::string file(const std::string& name, int at, const Bytes& data) {
    std::string path = dir + "/" + name;
    writeBytes(path, rolandDataSet(0x10, at, data));
    return path;
  }
};

// Each file holds part of a record or of an area, one byte of it other than
// the instrument holds: the comparison finds it and says how much of the
// record the file holds; the restore sends it, verifies it and says it
// restored that part, not the whole.
TEST_F(CompareCommand, APartialRecordIsComparedAndRestoredAsSuch) {
  SimulatedInstrument d10;
  std::string toneName(reinterpret_cast<const char*>(d10.memory(toneI11)), 10);
  toneName.erase(toneName.find_last_not_of(' ') + 1);
  struct Case {
    std::string name;
    int at, count, changed;
    std::string compared, restored;
  } cases[] = {
      {"patterns.syx", rhythmPatterns, 256, 100, "Rhythm patterns  256 of 16,384 bytes in @, 1 differs\n",
       "Restored to the simulated D-10 (no instrument) and verified: 256 of 16,384 bytes of the rhythm patterns\n"},
      // The tone's 246 bytes without the slot's 10 spare ones; its parameters are listed with --all.
      {"tone.syx", toneI11, 246, 30, "Tone i11  " + toneName + ":  246 of 256 bytes in @, 1 differs\n",
       "Restored to the simulated D-10 (no instrument) and verified: 1 tone\n"},
      {"timbre.syx", timbreA11, 7, 1, "Timbre A11  7 of 8 bytes in @, 1 differs\n",
       "Restored to the simulated D-10 (no instrument) and verified: 1 timbre in part\n"},
      {"patch.syx", patchA11, 37, 36, "Patch A11  37 of 38 bytes in @, 1 differs\n",
       "Restored to the simulated D-10 (no instrument) and verified: 1 patch in part\n"},
  };
  for (const Case& c : cases) {
    std::string path = file(c.name, c.at, instrumentBytesWithOneChanged(c.at, c.count, c.changed));
    std::string compared = c.compared;
    compared.replace(compared.find('@'), 1, path);
    Outcome result = run("--compare " + path + " --midi virtual");
    EXPECT_EQ(result.status, 1) << c.name;
    // A named parameter that differs is listed too, above the record's line.
    EXPECT_TRUE(result.out.ends_with(compared)) << c.name << ":\n" << result.out;
    EXPECT_EQ(result.out.find("No differences"), std::string::npos) << c.name;
    result = run("--restore " + path + " --midi virtual");
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(result.out, c.restored) << c.name;
    // File against file: the partial one against a whole backup of the instrument.
    std::string whole = dir + "/whole.syx";
    writeBytes(whole, backupBytesOf(d10, 0x10));
    result = run("--compare " + path + " " + whole);
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_NE(result.out.find(compared), std::string::npos) << c.name << ":\n" << result.out;
  }
}

// What crosses the cable: the requests ask for the addresses the file holds,
// not its whole area (a file of 512 bytes of the 16,384-byte rhythm patterns
// asks for 512: size 00 04 00), the data set that differs goes out, and
// only it is read back.
TEST_F(CompareCommand, OnlyTheAddressesTheFileHoldsAreRead) {
  Bytes data = instrumentBytesWithOneChanged(rhythmPatterns, 512, 300);
  Bytes first(data.begin(), data.begin() + 256), second(data.begin() + 256, data.end());
  Bytes bytes = rolandDataSet(0x10, rhythmPatterns, first), tail = rolandDataSet(0x10, rhythmPatterns + 256, second);
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  std::string path = dir + "/patterns.syx", log = dir + "/midi.log";
  writeBytes(path, bytes);
  struct Case {
    std::string command;
    std::vector<std::string> requestsAndDataSets;
  } cases[] = {
      {"--compare", {"11 0A 00 00 00 04 00"}},
      {"--restore", {"11 0A 00 00 00 04 00", "12 0A 02 00", "11 0A 02 00 00 02 00"}},
  };
  for (const Case& c : cases) {
    Outcome result = run(c.command + " " + path + " --midi virtual --midi-log " + log);
    EXPECT_EQ(result.status, c.command == "--restore" ? 0 : 1) << c.command;
    std::ifstream in(log);
    std::vector<std::string> sent;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("out F0 41 10 16 11 ", 0) == 0) sent.push_back(line.substr(16, 20));
      if (line.rfind("out F0 41 10 16 12 ", 0) == 0) sent.push_back(line.substr(16, 11));
    }
    EXPECT_EQ(sent, c.requestsAndDataSets) << c.command;
  }
}

// The first line says which way the arrows go; a tone that differs is one
// line with both its names, and --all lists below it the parameters that
// differ, indented.
TEST_F(CompareCommand, ATonesLineNamesBothAndAllListsItsParameters) {
  SimulatedInstrument d10;
  const int toneI23 = address(0x08, 0x00, 0x00) + 10 * 256;
  std::string name(reinterpret_cast<const char*>(d10.memory(toneI23)), 10);
  name.erase(name.find_last_not_of(' ') + 1);
  d10.loadMemory(toneI23, reinterpret_cast<const uint8_t*>("Other"), 5);
  std::string path = dir + "/changed.syx";
  writeBytes(path, backupBytesOf(d10, 0x10));
  std::string other(reinterpret_cast<const char*>(d10.memory(toneI23)), 10);
  other.erase(other.find_last_not_of(' ') + 1);
  std::string heading = path + " -> the simulated D-10 (no instrument)\n", toneLine = "Tone i23  " + other + " -> " + name + ":  1 parameter differs\n";
  Outcome plain = run("--compare " + path + " --midi virtual");
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.out, heading + toneLine);
  Outcome all = run("--compare " + path + " --all --midi virtual");
  EXPECT_EQ(all.status, 1);
  ASSERT_TRUE(all.out.starts_with(heading + toneLine)) << all.out;
  std::string parameters = all.out.substr(heading.size() + toneLine.size());
  EXPECT_TRUE(parameters.starts_with("    Common")) << parameters;
  EXPECT_NE(parameters.find(other), std::string::npos) << parameters;
  EXPECT_EQ(parameters.back(), '\n');
  EXPECT_EQ(parameters.find('\n'), parameters.size() - 1) << "one parameter, one line";
  EXPECT_EQ(run("--all --midi virtual").status, 2);
  EXPECT_EQ(run("--compare " + path + " " + path + " " + path).status, 2);
}

// An instrument that does not answer: the progress never counts bytes that
// did not come (the whole memory is 41,980 bytes), and the backup says
// plainly that it needs one that answers.
TEST_F(CompareCommand, ProgressWithoutAReplyCountsNothingDone) {
  std::string command = std::string(TESSALINE_BINARY) + " --no-settings --backup " + dir + "/x.syx --midi virtual:silent 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  pclose(pipe);
  EXPECT_EQ(out,
            "Reading from the simulated D-10 (no instrument)\n"
            "Reading system, 0 of 41,980 bytes\n"
            "Not backed up: a backup needs an instrument that answers requests\n");
}

}  // namespace
