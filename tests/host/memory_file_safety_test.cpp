// The real program where --backup or --midi-log would put its bytes over
// something that must stay: what stands at the backup's name unless it is an
// ordinary file, a backup that cannot be kept (checked before the instrument
// is asked for anything), the old backup while a new one is not complete,
// and a MIDI log named like a file the command reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_text.h"
#include "tests/support/instrument_dump.h"
#include "tests/support/temp_paths.h"

namespace {

namespace fs = std::filesystem;

int runIn(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && HOME=" + dir + " XDG_CONFIG_HOME=" + dir + "/config timeout -s KILL 60 " +
                        TESSALINE_BINARY + " " + arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Requests (RQ1: F0 41, device 10h, model 16h, command 11h) in a MIDI log.
int requestsIn(const std::string& log) {
  std::istringstream lines(fileText(log));
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.rfind("out F0 41 10 16 11", 0) == 0;
  return count;
}

// The kind of what stands at a name, not following a link.
fs::file_type kindOf(const std::string& path) { return fs::symlink_status(path).type(); }

TEST(MemoryFileSafety, ABackupIsRefusedBeforeAnyRequestWhereItCannotBeKept) {
  std::string dir = freshTestDirectory("backup-targets");
  ASSERT_EQ(mkfifo((dir + "/fifo.syx").c_str(), 0600), 0);
  writeBytes(dir + "/kept.syx", {0xF0, 0xF7});
  fs::create_symlink("kept.syx", dir + "/link.syx");
  fs::create_directory(dir + "/folder.syx");
  writeBytes(dir + "/plain", {1, 2, 3});
  // A device node of our own (the numbers of the null device): never one of the machine's.
  bool haveDevice = mknod((dir + "/device.syx").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  fs::create_directory(dir + "/locked");
  fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  bool lockedHolds = access((dir + "/locked").c_str(), W_OK) != 0;  // not for root

  struct Case {
    std::string name;
    std::string reason;
    fs::file_type kind;  // what stands there before and after
    bool applies;
  } cases[] = {
      {"fifo.syx", "Not an ordinary file: a FIFO", fs::file_type::fifo, true},
      {"link.syx", "Not an ordinary file: a symbolic link", fs::file_type::symlink, true},
      {"device.syx", "Not an ordinary file: a character device", fs::file_type::character, haveDevice},
      {"folder.syx", "Not an ordinary file: a directory", fs::file_type::directory, true},
      {"missing/b.syx", "No such file or directory", fs::file_type::not_found, true},
      {"plain/b.syx", "Not a directory", fs::file_type::not_found, true},
      {"locked/b.syx", "Permission denied", fs::file_type::not_found, lockedHolds},
  };
  for (const Case& c : cases) {
    if (!c.applies) continue;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runIn(dir, "--backup " + c.name + " --midi-log log"), 1);
    EXPECT_EQ(fileText(dir + "/stdout"), "Not backed up: " + c.name + ": " + c.reason + "\n");
    EXPECT_EQ(requestsIn(dir + "/log"), 0) << fileText(dir + "/log");
    EXPECT_EQ(kindOf(dir + "/" + c.name), c.kind);
  }
  EXPECT_EQ(fileBytes(dir + "/kept.syx"), (Bytes{0xF0, 0xF7}));
  EXPECT_EQ(fs::read_symlink(dir + "/link.syx"), "kept.syx");

  fs::permissions(dir + "/locked", fs::perms::owner_all);
}

TEST(MemoryFileSafety, ABackupReplacesAnOrdinaryFileOnlyWhenItIsComplete) {
  std::string dir = freshTestDirectory("backup-replaces");
  const Bytes old = {0xF0, 0x41, 0x10, 0x16, 0x12, 0xF7};
  writeBytes(dir + "/b.syx", old);
  fs::permissions(dir + "/b.syx", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Nothing answers: the old backup stays as it was, and nothing is left beside it.
  EXPECT_EQ(runIn(dir, "--backup b.syx --midi virtual:silent"), 1);
  EXPECT_EQ(fileText(dir + "/stdout"), "Not backed up: a backup needs an instrument that answers requests\n");
  EXPECT_EQ(fileBytes(dir + "/b.syx"), old);

  // The silent link given above is remembered now: the simulated D-10 is named again.
  EXPECT_EQ(runIn(dir, "--backup b.syx --midi virtual"), 0) << fileText(dir + "/stderr");
  SimulatedInstrument d10;
  EXPECT_EQ(fileBytes(dir + "/b.syx"), backupBytesOf(d10, 0x10));
  EXPECT_EQ(fs::status(dir + "/b.syx").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // No temporary file is left beside it.
  std::vector<std::string> hidden;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string()[0] == '.') hidden.push_back(entry.path().filename());
  EXPECT_EQ(hidden, std::vector<std::string>{});
}

TEST(MemoryFileSafety, AMidiLogNamedLikeAFileTheCommandReadsIsRefused) {
  std::string dir = freshTestDirectory("log-inputs");
  ASSERT_EQ(runIn(dir, "--backup v.syx"), 0);
  const Bytes backup = fileBytes(dir + "/v.syx");
  ASSERT_GT(backup.size(), 0u);
  ASSERT_EQ(runIn(dir, "--backup other.syx"), 0);
  fs::create_symlink("v.syx", dir + "/alias.syx");
  fs::create_hard_link(dir + "/v.syx", dir + "/hard.syx");
  std::ofstream(dir + "/keys") << "Esc\n";
  const std::string keys = fileText(dir + "/keys");
  fs::create_directories(dir + "/config/tessaline");
  std::ofstream(dir + "/config/tessaline/settings") << "# mine\nunit = 17\n";
  const std::string settings = fileText(dir + "/config/tessaline/settings");

  struct Case {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"--restore v.syx --midi-log v.syx", "it is the file --restore reads"},
      {"--restore v.syx --midi-log ./v.syx", "it is the file --restore reads"},
      {"--restore v.syx --midi-log alias.syx", "it is the file --restore reads"},
      {"--restore v.syx --midi-log hard.syx", "it is the file --restore reads"},
      {"--compare other.syx v.syx --midi-log v.syx", "it is a file --compare reads"},
      {"--compare v.syx --midi-log v.syx", "it is a file --compare reads"},
      {"--backup v.syx --midi-log v.syx", "it is the file --backup writes"},
      {"--backup b.syx --instrument-dump v.syx --midi-log v.syx", "it is the file --instrument-dump reads"},
      {"--headless --keys keys --instrument-bank v.syx --midi-log v.syx", "it is the file --instrument-bank reads"},
      {"--headless --keys keys --midi-log keys", "it is the key script"},
      {"--backup b.syx --midi-log config/tessaline/settings", "it is the settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(runIn(dir, c.arguments), 2);
    std::string log = c.arguments.substr(c.arguments.rfind(' ') + 1);
    EXPECT_EQ(fileText(dir + "/stderr"), "tessaline: cannot write the MIDI log " + log + ": " + c.message + "\n");
    EXPECT_EQ(fileText(dir + "/stdout"), "");
    EXPECT_EQ(fileBytes(dir + "/v.syx"), backup);
  }
  EXPECT_EQ(fileText(dir + "/keys"), keys);
  EXPECT_EQ(fileText(dir + "/config/tessaline/settings"), settings);
  EXPECT_FALSE(fs::exists(dir + "/b.syx"));
}

}  // namespace
