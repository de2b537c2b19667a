#include "host/midi_log_guard.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace {

// The same file: one inode on one device, whatever the names (a link, "./x");
// a name not there yet is the same only by the same spelling.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  bool firstThere = stat(a.c_str(), &first) == 0, secondThere = stat(b.c_str(), &second) == 0;
  if (firstThere && secondThere) return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return a == b;
}

}  // namespace

std::string midiLogClash(const HostSettings& settings, const std::string& settingsFile) {
  const std::string& log = settings.midi.logPath;
  if (log.empty()) return "";
  std::vector<std::pair<std::string, const char*>> files = {
      {settings.restorePath, "the file --restore reads"},
      {settings.backupPath, "the file --backup writes"},
      {settings.keysPath, "the key script"},
      {settings.midi.instrumentVoicePath, "the file --instrument-voice reads"},
      {settings.midi.instrumentBankPath, "the file --instrument-bank reads"},
      {settings.midi.instrumentDumpPath, "the file --instrument-dump reads"},
      {settingsFile, "the settings file"},
  };
  for (const std::string& path : settings.comparePaths) files.emplace_back(path, "a file --compare reads");
  for (const auto& [path, what] : files)
    if (!path.empty() && sameFile(log, path)) return "cannot write the MIDI log " + log + ": it is " + what;
  return "";
}
