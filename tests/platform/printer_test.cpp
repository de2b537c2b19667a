#include "platform/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/operations/scratch_directory.h"

namespace {

// A search path holding only a stand-in for the spooler (or nothing).
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
    bin = scratch.path + "/bin";
    std::filesystem::create_directory(bin);
    setenv("PATH", bin.c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

  void installSpooler(const std::string& body) {
    std::string script = bin + "/lp";
    std::string text = "#!/bin/sh\n" + body + "\n";
    writeFile(script, std::vector<uint8_t>(text.begin(), text.end()));
    chmod(script.c_str(), 0755);
  }

  ScratchDirectory scratch;
  std::string savedPath, bin;
};

const std::string listing = "Tessaline voice listing\n  Level1:  100\n";

TEST_F(PrinterTest, ASpoolerThatTakesTheJobGetsTheTextOnItsInput) {
  installSpooler("/bin/cat > " + scratch.path + "/spooled; echo 'request id is 1'; echo noise >&2");
  EXPECT_EQ(printText(listing), printedToSpooler);
  EXPECT_EQ(readFile("spooled"), std::vector<uint8_t>(listing.begin(), listing.end()));
  EXPECT_FALSE(std::filesystem::exists(printFileName));
}

TEST_F(PrinterTest, ARefusedJobOrNoSpoolerGoesToTheFile) {
  struct Case {
    const char* spooler;  // null: no lp on the search path
  };
  // Refusing before reading anything also checks that a closed pipe does not end the program.
  const Case cases[] = {{nullptr}, {"exit 1"}, {"/bin/cat > /dev/null; exit 2"}, {"kill -9 $$"}};
  for (const Case& c : cases) {
    std::filesystem::remove(printFileName);
    std::filesystem::remove(bin + "/lp");
    if (c.spooler) installSpooler(c.spooler);
    std::string big = listing + std::string(200000, 'x');
    EXPECT_EQ(printText(big), printedToFile) << (c.spooler ? c.spooler : "no lp");
    EXPECT_EQ(readFile(printFileName), std::vector<uint8_t>(big.begin(), big.end()));
  }
}

// Each printout without a spooler is a file of its own: the first free name
// of tessaline-print.txt, tessaline-print-2.txt, ...; whatever stands at a
// name (a file, a directory, a link to a file elsewhere) is left as it is.
TEST_F(PrinterTest, APrintoutNeverReplacesAnEarlierOne) {
  writeFile("tessaline-print-2.txt", {'o', 'l', 'd'});
  std::filesystem::create_directory("tessaline-print-3.txt");
  writeFile("elsewhere", {'e'});
  std::filesystem::create_symlink("elsewhere", "tessaline-print-4.txt");
  std::filesystem::create_symlink("nowhere", "tessaline-print-5.txt");
  const char* expected[] = {"tessaline-print.txt", "tessaline-print-6.txt", "tessaline-print-7.txt"};
  for (int i = 0; i < 3; ++i) {
    std::string text = listing + std::to_string(i), written, reason;
    ASSERT_EQ(printText(text, &reason, &written), printedToFile) << reason;
    EXPECT_EQ(written, expected[i]);
    EXPECT_EQ(readFile(expected[i]), std::vector<uint8_t>(text.begin(), text.end()));
  }
  EXPECT_EQ(readFile("tessaline-print-2.txt"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(std::filesystem::is_directory("tessaline-print-3.txt"));
  EXPECT_EQ(readFile("elsewhere"), (std::vector<uint8_t>{'e'}));
  EXPECT_TRUE(std::filesystem::is_symlink("tessaline-print-5.txt"));
  EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

// When no file can be made, the reason is the file system's, and when every
// name is taken it says so; nothing is written either way.
TEST_F(PrinterTest, APrintoutThatCannotBeWrittenSaysWhy) {
  for (int number = 1; number <= 999; ++number)
    writeFile(number == 1 ? "tessaline-print.txt" : "tessaline-print-" + std::to_string(number) + ".txt", {});
  std::string reason, written;
  EXPECT_EQ(printText(listing, &reason, &written), printFailed);
  EXPECT_EQ(reason, "tessaline-print.txt to tessaline-print-999.txt are all taken");
  EXPECT_EQ(written, "");
  EXPECT_FALSE(std::filesystem::exists("tessaline-print-1000.txt"));

  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(scratch.path + "/gone");  // the current directory no longer exists
  EXPECT_EQ(printText(listing, &reason, &written), printFailed);
  EXPECT_EQ(reason, "No such file or directory");
  std::filesystem::current_path(scratch.path);
}

// Whether the process runs: a killed one may stay a zombie a moment, or for
// good where nothing reaps orphans.
bool running(const std::string& pidFile) {
  std::vector<uint8_t> text = readFile(pidFile);
  if (text.empty()) return false;
  std::vector<uint8_t> stat = readFile("/proc/" + std::to_string(std::stoi(std::string(text.begin(), text.end()))) + "/stat");
  std::string state(stat.begin(), stat.end());
  std::size_t end = state.rfind(')');
  return end != std::string::npos && end + 2 < state.size() && state[end + 2] != 'Z';
}

// A spooler that takes nothing in (the pipe fills) and never ends is given
// up after the bound: stopped with what it started, and nothing goes to the
// file, since the job may yet have been queued.
TEST_F(PrinterTest, ASpoolerThatDoesNotAnswerInTimeIsStopped) {
  installSpooler("/bin/sleep 600 & echo $! > " + scratch.path + "/started; echo $$ > " + scratch.path +
                 "/pid; exec /bin/sleep 600");
  std::string big = listing + std::string(200000, 'x');
  EXPECT_EQ(printText(big), printNotAnswered);
  EXPECT_FALSE(std::filesystem::exists(printFileName));
  ASSERT_FALSE(readFile("pid").empty());
  ASSERT_FALSE(readFile("started").empty());
  EXPECT_FALSE(running("pid")) << "the spooler still runs";
  for (int tries = 0; tries < 100 && running("started"); ++tries) usleep(10000);  // the kill is not awaited
  EXPECT_FALSE(running("started")) << "what the spooler started still runs";
}

}  // namespace
