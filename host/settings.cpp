/*
 * Turns the remembered settings into text and back, and moves that text to and from the disk. One
 * table serves both directions: reading looks a key up in it and hands the value to
 * applyOptionValue under the option's name, writing calls the row's getter. A setting whose option
 * is already in settings->given is passed over, so the command line has to be taken in before the
 * file is read. Faults in the text are gathered as messages and never stop the remaining lines.
 */
#include "host/settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/bounded_file.h"
#include "platform/dos_files.h"

namespace {

// A settings file is a few lines; anything much longer is not one.
constexpr std::size_t settingsFileLimit = 64 * 1024;

// Each key sets what its option sets, with the option's own checks.
struct SettingKey {
  const char* key;
  const char* option;
  // A plain function pointer is enough because the getters capture nothing, which also lets the
  // table be constexpr.
  std::string (*value)(const HostSettings&);
};
// The order of the rows is the order of the lines written.
constexpr SettingKey settingKeys[] = {
    {"midi", "--midi", [](const HostSettings& s) { return s.midi.link; }},
    {"unit", "--unit", [](const HostSettings& s) { return std::to_string(s.midi.unit); }},
    {"part", "--part", [](const HostSettings& s) { return std::to_string(s.midi.part); }},
    {"channel", "--channel", [](const HostSettings& s) { return std::to_string(s.midi.channel); }},
    {"display", "--display",
     [](const HostSettings& s) { return std::string(displayName(s.graphicsDriver, s.graphicsMode)); }},
};

const SettingKey* findKey(const std::string& key) {
  for (const SettingKey& setting : settingKeys)
    if (key == setting.key) return &setting;
  return nullptr;
}

// Carriage returns go too, so a file with CRLF line ends reads the same. Text of blanks alone must
// return early: substr would throw when given npos as its start.
std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Makes each missing directory of path's parent, private to the user as the
// base directory of configuration files is to be.
int makeParentDirectories(const std::string& path) {
  // Starting at 1 skips the root's slash, and the last component is never made: "/a/b/settings"
  // tries "/a", then "/a/b".
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string directory = path.substr(0, slash);
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace

std::string settingsPath() {
  // A relative XDG_CONFIG_HOME is not valid and stands for unset.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/tessaline/settings";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/tessaline/settings";
  return "";
}

void applySettingsText(const std::string& text, const std::string& path, HostSettings* settings,
                       std::vector<std::string>* problems) {
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines count as well, so the number in a message is the one an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    auto problem = [&](const std::string& why) {
      problems->push_back(path + ":" + std::to_string(number) + ": " + why + ", skipped");
    };
    // Only the first = divides the line, so a value may itself hold one.
    std::size_t equals = content.find('=');
    if (equals == std::string::npos) {
      problem("not a key = value line");
      continue;
    }
    std::string key = trimmed(content.substr(0, equals)), value = trimmed(content.substr(equals + 1));
    const SettingKey* setting = findKey(key);
    if (!setting) {
      problem("unknown setting '" + key + "'");
      continue;
    }
    if (settings->given.count(setting->option)) continue;
    // A bad value leaves what was there: the option's checks come before it is set.
    if (!applyOptionValue(setting->option, value, settings)) problem("bad value '" + value + "' for " + key);
  }
}

std::string settingsText(const HostSettings& settings) {
  std::string text;
  for (const SettingKey& setting : settingKeys) text += std::string(setting.key) + " = " + setting.value(settings) + "\n";
  return text;
}

void readSettingsFile(const std::string& path, HostSettings* settings, std::vector<std::string>* problems) {
  struct stat status;
  // Only a missing file is silent. Other stat failures go on to the read, whose error is reported.
  if (stat(path.c_str(), &status) != 0 && errno == ENOENT) return;
  std::string text, error;
  if (!readFileBounded(path, settingsFileLimit, &text, &error)) {
    problems->push_back(error);
    return;
  }
  if (text.size() > settingsFileLimit) {
    problems->push_back(path + ": longer than a settings file, not read");
    return;
  }
  applySettingsText(text, path, settings, problems);
}

bool writeSettingsFile(const std::string& path, const HostSettings& settings, std::string* error) {
  std::string text = settingsText(settings), old, unused;
  // The new text's size is limit enough, since a longer file cannot equal it. Why this read failed
  // does not matter: the file is then simply written.
  if (readFileBounded(path, text.size(), &old, &unused) && old == text) return true;
  std::string reason;
  if (int failure = makeParentDirectories(path)) reason = std::strerror(failure);
  else if (dosReplacePrivateFile(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size(), &reason))
    return true;
  *error = "cannot keep the settings in " + path + ": " + reason;
  return false;
}
