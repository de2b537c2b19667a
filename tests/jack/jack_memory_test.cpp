// The whole instrument through a real JACK server: the tessaline binary
// backs up, compares and restores the simulated D-10 on JACK ports
// (tools/jack_far_end, paced like the MIDI wire). Each run reads or writes
// all of its 42 KB, some 14 seconds of the wire. Needs a JACK server, as the
// other tests here do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "instrument/simulated_instrument.h"
#include "tests/support/file_text.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/jack_far_end.h"
#include "tests/support/temp_paths.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome run(const std::string& arguments) {
  std::string err = testTempPath("stderr.txt");
  std::string command = std::string(TESSALINE_BINARY) + " --no-settings " + arguments + " 2> '" + err + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, fileText(err)};
}

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

const char everyArea[] =
    "the system, 128 timbres, 128 patches, 64 tones, the rhythm setup, the rhythm patterns, the rhythm track, the "
    "rhythm patterns' header";

class JackMemoryTest : public ::testing::Test {
 protected:
  JackFarEnd far;
  std::string midiOption() const { return "--midi 'jack:" + far.clientName() + ":midi'"; }
  void expectNoBadMessages() {
    for (const std::string& line : far.receivedMessages()) EXPECT_EQ(line.rfind("bad", 0), std::string::npos) << line;
  }
};

// A backup holds the far end's memory byte for byte, at its unit's device
// ID; compared with the same far end, nothing differs.
TEST_F(JackMemoryTest, ABackupComparesWithTheInstrumentAsNoDifferences) {
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Fern Memory", {"--unit", "18"})) << far.failure();
  std::string path = testTempPath("backup.syx");
  Outcome backup = run("--backup " + path + " --unit 18 " + midiOption());
  EXPECT_EQ(backup.status, 0) << backup.err;
  EXPECT_EQ(backup.out, "Backed up to " + path + " from the D-10 on jack:" + far.clientName() + ":midi: " + everyArea + "\n");
  SimulatedInstrument d10;
  EXPECT_EQ(fileBytes(path), backupBytesOf(d10, 0x11));
  Outcome compare = run("--compare " + path + " --unit 18 " + midiOption());
  EXPECT_EQ(compare.status, 0) << compare.err;
  EXPECT_EQ(compare.out, path + " -> the D-10 on jack:" + far.clientName() + ":midi\nNo differences\n");
  far.stop();
  expectNoBadMessages();
}

// Into a far end whose memory is blank, everything goes, and is read back.
TEST_F(JackMemoryTest, ARestoreIntoABlankInstrumentIsVerified) {
  ASSERT_TRUE(far.start(JACK_FAR_END_BINARY, "Fern Blank", {"--blank", "yes"})) << far.failure();
  std::string path = testTempPath("restore.syx");
  SimulatedInstrument d10;
  Bytes file = backupBytesOf(d10, 0x10);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  Outcome restore = run("--restore " + path + " " + midiOption());
  EXPECT_EQ(restore.status, 0) << restore.err;
  EXPECT_EQ(restore.out, "Restored to the D-10 on jack:" + far.clientName() + ":midi and verified: " + everyArea + "\n")
      << restore.err;
  far.stop();
  expectNoBadMessages();
}

}  // namespace
