// The real program reading the instrument's memory through a cable that
// spoils replies: a data set with a wrong checksum or a shifted address is
// asked for again once, and a second bad one is said as what it is, with
// where it belongs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/pty_far_end.h"
#include "tests/support/temp_paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

int runIn(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && timeout -s KILL 60 " + std::string(TESSALINE_BINARY) +
                        " --no-settings " + arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> requestsIn(const std::string& log) {
  std::istringstream lines(fileText(log));
  std::vector<std::string> requests;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("out F0 41 10 16 11", 0) == 0) requests.push_back(line);
  return requests;
}

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The data sets of a file whose address's first digit is high.
Bytes dataSetsAt(const Bytes& file, uint8_t high) {
  Bytes kept;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = at;
    while (end < file.size() && file[end] != 0xF7) ++end;
    if (end - at > 5 && file[at + 5] == high) kept.insert(kept.end(), file.begin() + long(at), file.begin() + long(end) + 1);
    at = end + 1;
  }
  return kept;
}

// Patch memory starts at 07 00 00; its data set at 07 02 00 is the third,
// 256 bytes on. A request is F0 41 10 16 11, address, size, checksum, F7.
constexpr int spoiledAt = (0x07 << 14) | (0x02 << 7);
const char* const wholePatchMemory[] = {
    "out F0 41 10 16 11 07 00 00 00 20 00 59 F7",  // 4,096 bytes
    "out F0 41 10 16 11 07 20 00 00 06 00 53 F7",  // the other 768 of 4,864
};
const char askedAgain[] = "out F0 41 10 16 11 07 02 00 00 02 00 75 F7";

TEST(BadReply, ADataSetThatComesWrongIsAskedForAgainOnceThenSaidWithItsAddress) {
  std::string dir = freshTestDirectory("bad-reply");
  // The instrument's patches, as the simulated D-10 holds them.
  ASSERT_EQ(runIn(dir, "--backup whole.syx"), 0) << fileText(dir + "/stderr");
  writeBytes(dir + "/patches.syx", dataSetsAt(fileBytes(dir + "/whole.syx"), 0x07));

  struct Case {
    const char* what;
    int times;  // the reply at 07 02 00 spoiled this often
    PtyFarEnd::Spoiler spoil;
  } const kinds[] = {
      {"a wrong checksum", 0, [](Bytes* m) { (*m)[m->size() - 2] ^= 1; }},
      {"an address one byte on", 0, [](Bytes* m) { setDataSetAddress(m, spoiledAt + 1); }},
      {"an address a data set back", 0, [](Bytes* m) { setDataSetAddress(m, spoiledAt - 256); }},
  };
  for (const Case& kind : kinds)
    for (int times : {1, 2}) {
      SCOPED_TRACE(std::string(kind.what) + ", " + std::to_string(times) + " time(s)");
      int spoiled = 0;
      PtyFarEnd far;
      ASSERT_TRUE(far.start([&](Bytes* m) {
        if (dataSetAddress(*m) == spoiledAt && (*m)[4] == 0x12 && spoiled < times) ++spoiled, kind.spoil(m);
      })) << far.failure();
      // A file of the patch memory only: the read is that area.
      ASSERT_EQ(runIn(dir, "--compare patches.syx --midi raw:" + far.path() + " --midi-log log"), times == 1 ? 0 : 1)
          << fileText(dir + "/stderr");
      far.stop();
      EXPECT_EQ(spoiled, times);
      // Asked for again once, at once after the replies to its request, whatever came of it.
      std::vector<std::string> expected = {wholePatchMemory[0], askedAgain};
      if (times == 1) expected.push_back(wholePatchMemory[1]);
      EXPECT_EQ(requestsIn(dir + "/log"), expected);
      EXPECT_EQ(fileText(dir + "/stdout"), times == 1 ? "patches.syx -> the D-10 on raw:" + far.path() + "\nNo differences\n"
                                                      : "Not compared: bad reply from the D-10 at 07 02 00\n");
    }
}

}  // namespace
