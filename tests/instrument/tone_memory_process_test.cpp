// The whole program, headless, with the simulated D-10's tone memory started
// from a bank file and its memory protect on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "instrument/simulated_instrument.h"
#include "operations/bank_files.h"
#include "tests/support/file_bank.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_paths.h"

namespace {

// A bank of 64 tones named "File 1" ... "File 64", written as a bank file.
std::string writeBank(const std::string& dir) {
  ToneBank bank;
  fillFileBank(&bank, SimulatedInstrument());
  static uint8_t bytes[bankFileSize];
  writeBankBytes(bank, 0x10, bytes);
  std::string path = dir + "bank.syx";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), bankFileSize);
  return path;
}

// Runs the program through the shell from inside dir, so relative names in options, such as
// junk.syx, are found there. Standard error goes to the errors file, replaced on each run. Returns
// the exit code, or -1 if the shell did not end normally.
int runProgram(const std::string& options, const std::string& keys, const std::string& dir, const std::string& errors) {
  std::string keysPath = dir + "keys.txt";
  std::ofstream(keysPath) << keys;
  std::string command = "cd " + dir + " && " + std::string(TESSALINE_BINARY) + " --headless --keys " + keysPath +
                        " --shots " + dir + " " + options + " > /dev/null 2> " + errors;
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ToneMemoryProcess, StartsFromABankFileAndKeepsItWhenProtected) {
  std::string dir = freshTestDirectory("tone-memory-process") + "/";
  std::string bank = writeBank(dir);
  // The browser left with Esc, the tone memory screen read (after the title's
  // 1.5 s, 5.6 s of the wire), W on i11 answered Y.
  std::string keys = "wait:100 Esc Alt-B wait:8000 shot:bank \"wy\" shot:protected Esc Esc Enter\n";
  EXPECT_EQ(runProgram("--midi virtual:protected --instrument-bank " + bank, keys, dir, dir + "errors.txt"), 0);
  std::string shown = fileText(dir + "bank.txt");
  EXPECT_NE(shown.find("i11 File 1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("i88 File 64"), std::string::npos) << shown;
  EXPECT_NE(fileText(dir + "protected.txt").find("Not stored: the D-10 kept something else (memory protect?)"),
            std::string::npos);
}

TEST(ToneMemoryProcess, ABankFileWithoutTonesIsRefused) {
  std::string dir = freshTestDirectory("tone-memory-refused") + "/";
  std::ofstream(dir + "junk.syx") << "no tones here";
  struct Case {
    std::string options, error;
  } cases[] = {
      {"--instrument-bank junk.syx", "tessaline: cannot use junk.syx as a bank: no D-10 tone in it\n"},
      {"--instrument-bank missing.syx", "tessaline: cannot use missing.syx as a bank: No such file or directory\n"},
      {"--midi none --instrument-bank junk.syx",
       "tessaline: --instrument-bank needs the simulated D-10 (--midi virtual, virtual:noisy, virtual:protected or virtual:oneway)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(runProgram(c.options, "Esc\n", dir, dir + "errors.txt"), 0) << c.options;
    EXPECT_EQ(fileText(dir + "errors.txt"), c.error) << c.options;
  }
}

}  // namespace
