/*
 * Reads, merges and writes the small file that carries settings from one session to the next.
 * Reading takes each line through settingKeys to applyOptionValue, so a key obeys the same checks
 * as its command-line option; writing goes the other way, through each entry's value function. The
 * given set in HostSettings steers both directions: the file does not override an option in it,
 * and only those options are written back. Text quoted from a line passes through terminalSafe
 * before it joins the list of problems.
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
  // Also the name looked up in the given set, so it must be spelled exactly as the command line
  // records it.
  const char* option;
  // The value in force as the text to write. The option must accept this same text, since the next
  // session reads it back through applyOptionValue.
  std::string (*value)(const HostSettings&);
};
// The order here is the order in which settingsText appends keys that have no line in the file
// yet.
constexpr SettingKey settingKeys[] = {
    {"model", "--model", [](const HostSettings& s) { return s.model; }},
    {"midi", "--midi", [](const HostSettings& s) { return s.midi.link; }},
    {"unit", "--unit", [](const HostSettings& s) { return std::to_string(s.midi.unit); }},
    {"part", "--part", [](const HostSettings& s) { return std::to_string(s.midi.part); }},
    {"channel", "--channel", [](const HostSettings& s) { return std::to_string(s.midi.channel); }},
    {"display", "--display",
     [](const HostSettings& s) { return std::string(displayName(s.graphicsDriver, s.graphicsMode)); }},
};

// The match is exact, case included; nullptr means the key is unknown.
const SettingKey* findKey(const std::string& key) {
  for (const SettingKey& setting : settingKeys)
    if (key == setting.key) return &setting;
  return nullptr;
}

// Dropping the carriage return lets a file with CRLF line ends read like any other. Once a first
// character to keep is found, the search for the last one cannot fail.
std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Makes each missing directory of path's parent, private to the user as the
// base directory of configuration files is to be.
int makeParentDirectories(const std::string& path) {
  // Starting at 1 skips the root's slash. For /home/u/.config/tessaline/settings this tries /home,
  // /home/u, /home/u/.config and /home/u/.config/tessaline; the last part is the file and is not
  // made. Directories that exist already answer EEXIST, which is why that is no failure.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string directory = path.substr(0, slash);
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

// The file's text; "" when it is not there. False with a one-line reason
// when it cannot be read or is too long to be a settings file.
bool readSettingsText(const std::string& path, std::string* text, std::string* error) {
  text->clear();
  struct stat status;
  // Only a file that is really absent counts as empty. Any other failure goes on to the read,
  // because writeSettingsFile would take an empty text to mean that there are no lines to keep.
  if (stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR)) return true;
  if (!readFileBounded(path, settingsFileLimit, text, error)) return false;
  // The read can succeed and still bring more than the limit; a text of exactly 65536 bytes is
  // accepted.
  if (text->size() > settingsFileLimit) {
    *error = path + ": longer than a settings file, not read";
    return false;
  }
  return true;
}

}  // namespace

std::string settingsPath() {
  // A relative XDG_CONFIG_HOME is not valid and stands for unset.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // An empty value fails this test just as a relative one does, and HOME is tried next.
  if (config && config[0] == '/') return std::string(config) + "/tessaline/settings";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/tessaline/settings";
  return "";
}

void applySettingsText(const std::string& text, const std::string& path, HostSettings* settings,
                       std::vector<std::string>* problems) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    auto problem = [&](const std::string& why) {
      problems->push_back(terminalSafe(path) + ":" + std::to_string(number) + ": " + terminalSafe(why) + ", skipped");
    };
    // Only the first equals sign splits the line, so a value may contain others: "midi=a=b" gives
    // the key "midi" and the value "a=b".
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
    // This comes before the value is checked, so a bad value is not reported when the command line
    // has already settled that option.
    if (settings->given.count(setting->option)) continue;
    // A bad value leaves what was there: the option's checks come before it is set.
    if (!applyOptionValue(setting->option, value, settings)) problem("bad value '" + value + "' for " + key);
  }
}

// Goes through the old text once, copying or replacing line by line, then appends the chosen keys
// it did not meet. If a key has several lines, each one gets the new value, so they cannot
// disagree when read back.
std::string settingsText(const HostSettings& settings, const std::string& old) {
  std::vector<const SettingKey*> chosen;
  for (const SettingKey& setting : settingKeys)
    if (settings.given.count(setting.option)) chosen.push_back(&setting);
  std::string text;
  std::vector<bool> written(chosen.size(), false);
  std::size_t start = 0;
  while (start < old.size()) {
    std::size_t end = old.find('\n', start);
    std::string line = old.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? old.size() : end + 1;
    std::string content = trimmed(line);
    std::size_t equals = content.find('=');
    bool ended = end != std::string::npos;
    // Ends as the index of the chosen key this line sets, or as chosen.size() for a line to copy
    // as it is. Known keys whose option was not given are copied too.
    std::size_t k = 0;
    if (!content.empty() && content[0] != '#' && equals != std::string::npos)
      while (k < chosen.size() && trimmed(content.substr(0, equals)) != chosen[k]->key) ++k;
    else
      k = chosen.size();
    if (k == chosen.size()) {
      text += line + (ended ? "\n" : "");
      continue;
    }
    // The carriage return is still part of the line here, as only content was trimmed; it tells
    // which line end the replacement needs.
    bool crlf = !line.empty() && line.back() == '\r';
    text += std::string(chosen[k]->key) + " = " + chosen[k]->value(settings) + (crlf ? "\r\n" : "\n");
    written[k] = true;
  }
  // Without this, a last line lacking its newline would run into the first key appended below.
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (std::size_t k = 0; k < chosen.size(); ++k)
    if (!written[k]) text += std::string(chosen[k]->key) + " = " + chosen[k]->value(settings) + "\n";
  return text;
}

void readSettingsFile(const std::string& path, HostSettings* settings, std::vector<std::string>* problems) {
  std::string text, error;
  if (!readSettingsText(path, &text, &error)) problems->push_back(error);
  else applySettingsText(text, path, settings, problems);
}

bool writeSettingsFile(const std::string& path, const HostSettings& settings, std::string* error) {
  std::string old, reason;
  // A file that is there but cannot be read is not replaced: its lines would be lost.
  if (!readSettingsText(path, &old, &reason)) {
    *error = "cannot keep the settings in " + path + ": " + reason;
    return false;
  }
  std::string text = settingsText(settings, old);
  // This also covers a missing file with nothing given: both texts are empty, and neither a file
  // nor a directory is made.
  if (old == text) return true;
  // Both ways of failing leave their cause in reason and share the message below.
  if (int failure = makeParentDirectories(path)) reason = std::strerror(failure);
  else if (dosReplacePrivateFile(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size(), &reason))
    return true;
  *error = "cannot keep the settings in " + path + ": " + reason;
  return false;
}

std::string terminalSafe(const std::string& text) {
  std::string safe;
  auto escaped = [&](unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    safe += "\\x";
    safe += digits[byte >> 4];
    safe += digits[byte & 15];
  };
  for (std::size_t i = 0; i < text.size();) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char first = byte(i);
    if (first < 0x20 || first == 0x7F) {
      escaped(first), ++i;
      continue;
    }
    if (first < 0x80) {
      safe += static_cast<char>(first), ++i;
      continue;
    }
    // A whole UTF-8 sequence stays, unless it is a C1 control (U+0080..U+009F).
    std::size_t length = first >= 0xC2 && first <= 0xDF ? 2 : first >= 0xE0 && first <= 0xEF ? 3 : first >= 0xF0 && first <= 0xF4 ? 4 : 0;
    // Lead bytes that cannot start a sequence have length 0. One cut short by the end of the text
    // is not whole either: a final E2 82 comes out as \xe2\x82. The tests below rely on whole to
    // keep them from reading past the end.
    bool whole = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (byte(i + k) & 0xC0) == 0x80;
    if (!whole || (first == 0xC2 && byte(i + 1) < 0xA0)) {
      // Only one byte is passed over, so a good character right after a broken start is still
      // kept.
      escaped(first), ++i;
      continue;
    }
    safe += text.substr(i, length);
    i += length;
  }
  return safe;
}
