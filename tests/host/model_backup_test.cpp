// --backup and --restore of an MT-32's and a D-110's whole memory on their
// simulated instruments: the file holds each of the model's memories at its
// own address and size (written here from the family's maps) and nothing of
// the D-10's, and a change made to the file is restored and verified.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

using Outcome = ProgramOutcome;

Outcome run(const std::string& arguments) { return runCommand(std::string(TESSALINE_BINARY) + " --no-settings " + arguments); }

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

constexpr int address(int a, int b, int c) { return a << 14 | b << 7 | c; }

// The runs of bytes the file's data sets cover, by start address, as far as
// they follow each other; each data set's frame and checksum checked.
std::map<int, int> coveredRuns(const Bytes& file) {
  std::map<int, int> runs;
  int runStart = -1, runEnd = -1;
  for (size_t at = 0; at < file.size();) {
    size_t end = at;
    while (end < file.size() && file[end] != 0xF7) ++end;
    EXPECT_LT(end, file.size());
    if (end >= file.size() || end - at < 10) break;
    EXPECT_EQ(file[at], 0xF0);
    EXPECT_EQ(file[at + 1], 0x41);
    EXPECT_EQ(file[at + 3], 0x16);
    EXPECT_EQ(file[at + 4], 0x12);
    int sum = 0;
    for (size_t i = at + 5; i < end; ++i) sum += file[i];
    EXPECT_EQ(sum % 128, 0) << "checksum of the data set at byte " << at;
    int start = address(file[at + 5], file[at + 6], file[at + 7]), size = int(end - at) - 9;
    if (start != runEnd) {
      if (runStart >= 0) runs[runStart] = runEnd - runStart;
      runStart = start;
    }
    runEnd = start + size;
    at = end + 1;
  }
  if (runStart >= 0) runs[runStart] = runEnd - runStart;
  return runs;
}

TEST(ModelBackup, EachModelsWholeMemoryIsBackedUpAndRestored) {
  const struct Case {
    const char* model;
    std::map<int, int> areas;  // start, size
    const char* backedUp;
    int changed;  // a byte the test changes in the file
    uint8_t value;
    const char* restored;
  } cases[] = {
      // MT-32: patches 128 x 8 at 05 00 00, timbres 64 x 256 at 08 00 00, the system's 23 bytes.
      {"MT-32",
       {{address(0x05, 0, 0), 1024}, {address(0x08, 0, 0), 64 * 256}, {address(0x10, 0, 0), 23}},
       "the system, 128 patches, 64 timbres",
       address(0x05, 0x00, 0x09), 41,  // patch 2's timbre number
       "1 patch"},
      // D-110: timbres 128 x 8, patches 64 x 128 at 06 00 00, tones 64 x 256, the system 23 + its patch name.
      {"D-110",
       {{address(0x05, 0, 0), 1024}, {address(0x06, 0, 0), 64 * 128}, {address(0x08, 0, 0), 64 * 256},
        {address(0x10, 0, 0), 33}},
       "the system, 128 timbres, 64 patches, 64 tones",
       address(0x06, 0x01, 0x00), 'Q',  // the first character of patch 2's name
       "1 patch"},
  };
  std::string dir = freshTestDirectory("model-backup");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    std::string backup = dir + "/" + c.model + ".syx", changed = dir + "/" + c.model + "-changed.syx";
    std::string model = std::string("--model ") + c.model + " --midi virtual ";
    Outcome backedUp = run(model + "--backup " + backup);
    EXPECT_EQ(backedUp.status, 0);
    EXPECT_EQ(backedUp.out, "Backed up to " + backup + " from the simulated " + c.model + " (no instrument): " + c.backedUp + "\n");
    Bytes file = fileBytes(backup);
    EXPECT_EQ(coveredRuns(file), c.areas);

    // The change as a data set at the file's end, where a later data set wins.
    Bytes change = rolandDataSet(0x10, c.changed, {c.value});
    file.insert(file.end(), change.begin(), change.end());
    std::ofstream(changed, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    Outcome restored = run(model + "--restore " + changed);
    EXPECT_EQ(restored.status, 0);
    EXPECT_EQ(restored.out, std::string("Restored to the simulated ") + c.model + " (no instrument) and verified: " + c.restored + "\n");
    Outcome same = run(model + "--restore " + backup);
    EXPECT_EQ(same.out, std::string("Nothing to restore: the simulated ") + c.model + " (no instrument) holds what the file holds\n");
  }
  if (!HasFailure()) std::filesystem::remove_all(dir);
}

}  // namespace
