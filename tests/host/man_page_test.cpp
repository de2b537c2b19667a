// The man page and --help describe the same options: each option the usage
// names has an entry of its own in the man page's OPTIONS, and each entry
// there is an option the usage names and the command line takes.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "host/command_line.h"
#include "tests/support/file_text.h"

namespace {

std::set<std::string> optionsNamedIn(const std::string& text) {
  std::set<std::string> names;
  std::regex option("--[a-z][a-z-]*[a-z]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
    names.insert(it->str());
  return names;
}

// The options that head an entry (the line after .TP) of the OPTIONS section,
// with roff's escaped hyphens as plain ones.
std::set<std::string> manPageOptionEntries(const std::string& page) {
  std::set<std::string> names;
  std::istringstream lines(page);
  std::string line;
  bool inOptions = false, entryNext = false;
  while (std::getline(lines, line)) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (entryNext) {
      std::string plain = std::regex_replace(line, std::regex(R"(\\-)"), "-");
      std::smatch heading;
      if (std::regex_search(plain, heading, std::regex("^\\.BI? (--[a-z][a-z-]*[a-z])"))) names.insert(heading[1]);
    }
    entryNext = line.rfind(".TP", 0) == 0;
  }
  return names;
}

}  // namespace

TEST(ManPageTest, DescribesTheOptionsOfTheUsage) {
  std::string page = fileText(TESSALINE_SOURCE_DIR "/docs/tessaline.1");
  ASSERT_FALSE(page.empty());
  std::set<std::string> inUsage = optionsNamedIn(usageText());
  std::set<std::string> inManPage = manPageOptionEntries(page);
  ASSERT_FALSE(inUsage.empty());

  for (const std::string& name : inUsage) EXPECT_TRUE(inManPage.count(name)) << name << " has no entry in the man page";
  for (const std::string& name : inManPage) {
    EXPECT_TRUE(inUsage.count(name)) << name << " is in the man page, not in --help";
    HostSettings settings;
    std::string error;
    const char* arguments[] = {"tessaline", name.c_str(), "x"};
    parseCommandLine(3, arguments, &settings, &error);
    EXPECT_EQ(error.find("unknown option"), std::string::npos) << name << ": " << error;
  }
}
