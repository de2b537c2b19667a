// --backup, --restore and --compare as a script runs them: the program
// against the simulated D-10, its standard output and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "instrument/simulated_instrument.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/program_run.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

using Outcome = ProgramOutcome;

// The arguments go into one command string, so a case can hold several options and file names
// separated by spaces.
Outcome run(const std::string& arguments) { return runCommand(std::string(TESSALINE_BINARY) + " " + arguments); }

// A file that cannot be opened gives empty bytes, not an error, so a missing backup shows up as a
// failed comparison.
Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are written out before the program is next run.
void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Address bytes carry seven bits each, so 07 00 00 is 0x07 << 14. A12 is the second patch, 38
// bytes on, and its name starts at +21: offset 59 in all, sent as 07 00 3B.
const int patchA12Name = (0x07 << 14) + 38 + 21;

TEST(MemoryCommand, BacksUpComparesAndRestoresForScripts) {
  std::string backup = testTempPath("backup.syx"), other = testTempPath("other.syx");
  Outcome backedUp = run("--backup " + backup);
  EXPECT_EQ(backedUp.status, 0);
  EXPECT_EQ(backedUp.out, "Backed up to " + backup +
                              " from the simulated D-10 (no instrument): the system, 128 timbres, 128 patches, 64 "
                              "tones, the rhythm setup, the rhythm patterns, "
                              "the rhythm track, the rhythm patterns' header\n");
  SimulatedInstrument d10;
  // 0x10 is the device byte of unit 17, the default. A new simulated instrument must give the same
  // bytes as the one inside the program, in the same order.
  EXPECT_EQ(fileBytes(backup), backupBytesOf(d10, 0x10));

  // The backup with patch A12 renamed "Brass 2" at its end, where a later data set wins.
  Bytes renamed = fileBytes(backup);
  // Thirteen characters, as many as "Sim Patch A12" has: the spaces overwrite the old name's tail.
  // With the first seven alone the name would read "Brass 2ch A12".
  Bytes name = rolandDataSet(0x10, patchA12Name, {'B', 'r', 'a', 's', 's', ' ', '2', ' ', ' ', ' ', ' ', ' ', ' '});
  renamed.insert(renamed.end(), name.begin(), name.end());
  writeBytes(other, renamed);

  struct Case {
    std::string arguments;
    // 0 is done or no differences, 1 is differences found or the work not done, 2 is a command
    // line that is refused.
    int status;
    // The whole standard output, compared exactly. Empty means that nothing may be printed there,
    // as with a refused command line or a missing file.
    std::string out;
  } cases[] = {
      {"--compare " + backup, 0, backup + " -> the simulated D-10 (no instrument)\nNo differences\n"},
      {"--compare " + backup + " " + other, 1, backup + " -> " + other + "\nPatch A12  Name:  Sim Patch A12 -> Brass 2\n"},
      {"--compare " + other + " --instrument-dump " + other, 0,
       other + " -> the simulated D-10 (no instrument)\nNo differences\n"},
      {"--compare " + backup + " " + other + " " + other, 2, ""},
      {"--restore " + other, 0, "Restored to the simulated D-10 (no instrument) and verified: 1 patch\n"},
      {"--restore " + backup, 0, "Nothing to restore: the simulated D-10 (no instrument) holds what the file holds\n"},
      {"--restore " + other + " --midi virtual:protected", 1,
       "Not stored in the simulated D-10 (no instrument): 1 patch (is the D-10's memory protect on?)\nPatch A12\n"},
      // An instrument that does not answer is sent all the file holds, unverified; it cannot be backed up.
      {"--restore " + other + " --midi virtual:oneway", 1,
       "Sent, not verified: the instrument does not answer requests\n"
       "Sent to the simulated D-10 (no instrument): the system, 128 timbres, 128 patches, 64 tones, the rhythm setup, "
       "the rhythm patterns, the rhythm track, the rhythm patterns' header\n"},
      {"--backup " + other + " --midi virtual:oneway", 1,
       "Not backed up: a backup needs an instrument that answers requests\n"},
      {"--restore " + testTempPath("missing.syx"), 1, ""},
      {"--compare", 2, ""},
      {"--backup " + backup + " --restore " + other, 2, ""},
  };
  // Each case starts the program anew with a fresh simulated D-10: restoring the renamed patch
  // changes nothing for the next case, which finds the backup already matching.
  for (const Case& c : cases) {
    Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_EQ(result.out, c.out) << c.arguments;
  }
}

// --help names the instrument the program runs on where it speaks of it.
TEST(MemoryCommand, HelpNamesTheInstrument) {
  Outcome help = run("--help");
  EXPECT_EQ(help.status, 0);
  // Each string ends with its newline, so wording and column alignment are both fixed, but not the
  // order of the lines.
  for (const char* line : {
           "  --unit N                the D-10's unit number, 17 to 32 (default 17)\n",
           "  --backup FILE           read the D-10's whole memory and write it to FILE as data sets\n",
           "  --restore FILE          send the D-10 what differs from FILE, then read it back to check\n",
           "  --compare FILE [FILE2]  list what differs between FILE and the D-10 (or FILE2), first line\n",
           "                          \"FILE -> the D-10\": the values before each arrow are FILE's\n",
       })
    EXPECT_NE(help.out.find(line), std::string::npos) << line;
}

}  // namespace
