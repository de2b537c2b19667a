// --convert FILE --to MODEL OUT through the program: the file's model told
// or assumed and said, the report on standard output, OUT written as the
// target's data sets, the exit statuses, and the input never written over.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/roland_data_set.h"
#include "tests/support/temp_paths.h"

namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome run(const std::string& arguments) {
  std::string command = std::string(TESSALINE_BINARY) + " --no-settings " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (int c; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

constexpr int address(int a, int b, int c) { return a << 14 | b << 7 | c; }

// A tone of one synth partial pair (structure 1) whose pitch sustain is 0,
// as an MT-32 or an old D-110 editor leaves it.
Bytes toneWithPitchSustain(int sustain) {
  Bytes tone(246, 0);
  for (int k = 0; k < 4; ++k) tone[14 + 58 * k + 18] = static_cast<uint8_t>(sustain);
  return tone;
}

class ConvertCommand : public testing::Test {
 protected:
  std::string dir = freshTestDirectory("convert");
  void TearDown() override {
    if (!HasFailure()) std::filesystem::remove_all(dir);
  }
  std::string path(const std::string& name) { return dir + "/" + name; }
};

// A D-110 file (its patch at 06 00 00 tells it) to a D-10: the tone's pitch
// sustain becomes 50, the patch is left out, and OUT holds the tone's slot.
TEST_F(ConvertCommand, RecognisedFileIsConvertedAndSaysWhatChanged) {
  Bytes file = rolandDataSet(0x10, address(0x06, 0, 0), Bytes(128, 0));
  Bytes tone = rolandDataSet(0x10, address(0x08, 0, 0), toneWithPitchSustain(0));
  file.insert(file.end(), tone.begin(), tone.end());
  writeBytes(path("d110.syx"), file);
  Outcome outcome = run("--convert " + path("d110.syx") + " --to D-10 " + path("d10.syx"));
  EXPECT_EQ(outcome.status, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("d110.syx: a D-110 file (a patch at 06 00 00)\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Converted from a D-110 tone: pitch sustain set to 50 in 4 partials\n"), std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("Left out: 1 patch (no D-10 counterpart)\n"), std::string::npos) << outcome.out;
  Bytes slot = toneWithPitchSustain(50);
  slot.resize(256, 0);  // the memory slot's spare bytes 246-255 written 0
  EXPECT_EQ(readBytes(path("d10.syx")), rolandDataSet(0x10, address(0x08, 0, 0), slot));
}

// A voice file's tone says nothing of its model: the default or --model
// decides, and the output says which was assumed.
TEST_F(ConvertCommand, AFileThatCannotBeToldTakesTheModelGiven) {
  writeBytes(path("tone.syx"), rolandDataSet(0x10, address(0x04, 0, 0), toneWithPitchSustain(20)));
  struct Case {
    std::string options, said, report;
    Bytes written;
  } cases[] = {
      {"--to D-10", "taken as a D-10 file, as the default model says (nothing in it tells the models apart)",
       "Converted from a D-10 tone: copied as it is", rolandDataSet(0x10, address(0x04, 0, 0), toneWithPitchSustain(20))},
      {"--model MT-32 --to D-10", "taken as an MT-32 file, as --model says (nothing in it tells the models apart)",
       "Converted from an MT-32 timbre: pitch sustain set to 50 in 4 partials",
       rolandDataSet(0x10, address(0x04, 0, 0), toneWithPitchSustain(50))},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path("out.syx"));
    Outcome outcome = run("--convert " + path("tone.syx") + " " + c.options + " " + path("out.syx"));
    EXPECT_EQ(outcome.status, 0) << c.options << outcome.out;
    EXPECT_NE(outcome.out.find("tone.syx: " + c.said + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(c.report + "\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(readBytes(path("out.syx")), c.written) << c.options;
  }
}

// 2 for what the command line gets wrong, an OUT that is the input among
// them (by its name or a link to it); 1 for a file that cannot be read, holds
// nothing to carry, or an OUT that cannot be written. The input is never
// changed and a failed write leaves no file.
TEST_F(ConvertCommand, ExitStatusesAndTheInputNeverWrittenOver) {
  Bytes input = rolandDataSet(0x10, address(0x05, 0, 0), Bytes(8, 1));
  writeBytes(path("in.syx"), input);
  writeBytes(path("junk.syx"), Bytes{0x01, 0x02, 0x03});
  writeBytes(path("patches.syx"), rolandDataSet(0x10, address(0x07, 0, 0), Bytes(38, 0)));
  std::filesystem::create_symlink(path("in.syx"), path("link.syx"));
  struct Case {
    std::string arguments;
    int status;
    std::string said;
    std::string unwritten;  // a file that must not appear
  } cases[] = {
      {"--convert " + path("in.syx") + " --to D-110 " + path("in.syx"), 2, "never written over", ""},
      {"--convert " + path("in.syx") + " --to D-110 " + path("link.syx"), 2, "never written over", ""},
      {"--convert " + path("in.syx") + " --to D-99 " + path("a.syx"), 2, "bad value 'D-99' for --to", path("a.syx")},
      {"--convert " + path("in.syx") + " --to D-110", 2, "needs --to MODEL and one file to write", ""},
      {"--convert " + path("in.syx") + " " + path("b.syx"), 2, "needs --to MODEL", path("b.syx")},
      {"--convert " + path("missing.syx") + " --to D-10 " + path("c.syx"), 1, "missing.syx: No such file", path("c.syx")},
      {"--convert " + path("junk.syx") + " --to D-10 " + path("d.syx"), 1, "no data sets of the LA family", path("d.syx")},
      {"--convert " + path("patches.syx") + " --to MT-32 " + path("e.syx"), 1,
       "Not written: nothing in " + path("patches.syx") + " has a counterpart on the MT-32", path("e.syx")},
      {"--convert " + path("in.syx") + " --to D-10 " + path("no-such-dir/f.syx"), 1, "Not written:", ""},
  };
  for (const Case& c : cases) {
    Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.out;
    EXPECT_NE(outcome.out.find(c.said), std::string::npos) << c.arguments << "\n" << outcome.out;
    if (!c.unwritten.empty()) EXPECT_FALSE(std::filesystem::exists(c.unwritten)) << c.arguments;
    EXPECT_EQ(readBytes(path("in.syx")), input) << c.arguments;
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.syx")));
  }
}

// An MT-32 file restored to a D-10 goes out converted: its rhythm setup of 64
// keys (03 01 10) into the D-10's rhythm memory at 09 00 00 with off at 127,
// its system's reverb mode 1 (hall) as the D-10's 2 (Hall 1), its master
// volume (byte 22) not at all; and the report says so.
TEST_F(ConvertCommand, AFileOfAnotherModelReachesTheInstrumentConverted) {
  Bytes system(23, 0x40);
  system[1] = 1;
  system[22] = 80;
  Bytes rhythm(64 * 4, 0);
  for (int key = 0; key < 64; ++key) rhythm[key * 4] = 94;
  Bytes file = rolandDataSet(0x10, address(0x10, 0, 0), system);
  Bytes keys = rolandDataSet(0x10, address(0x03, 0x01, 0x10), rhythm);
  file.insert(file.end(), keys.begin(), keys.end());
  writeBytes(path("mt32.syx"), file);
  Outcome outcome = run("--restore " + path("mt32.syx") + " --midi virtual --midi-log " + path("log"));
  EXPECT_EQ(outcome.status, 0) << outcome.out;
  EXPECT_NE(outcome.out.find("mt32.syx: An MT-32 file (a system area of 23 bytes, a rhythm setup of 64 keys at 03 01 "
                             "10), converted for the D-10\n"),
            std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("Converted from 64 MT-32 rhythm keys: 64 keys off at 94 made off at 127"), std::string::npos)
      << outcome.out;
  std::ifstream log(path("log"));
  bool rhythmSent = false, systemSent = false;
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("out ", 0) != 0) continue;
    EXPECT_EQ(line.find("12 03 01 10"), std::string::npos) << line;
    rhythmSent |= line.rfind("out F0 41 10 16 12 09 00 00 7F", 0) == 0;
    if (line.rfind("out F0 41 10 16 12 10 00 00", 0) == 0) {
      systemSent = true;
      // 22 bytes from master tune to the last MIDI channel: no master volume after them.
      EXPECT_EQ(line.substr(0, 36), "out F0 41 10 16 12 10 00 00 40 02 40") << line;
      EXPECT_EQ(line.size(), std::string("out F0 41 10 16 12 10 00 00").size() + 3 * 22 + 6) << line;
    }
  }
  EXPECT_TRUE(rhythmSent);
  EXPECT_TRUE(systemSent);
}

}  // namespace
