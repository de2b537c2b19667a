/*
 * Carries out one backup, restore or comparison of the instrument's memory per run.
 * runMemoryCommand installs a host, opens the MIDI link unless two files are compared, runs the
 * one command and takes link and host down again. The commands hold memory as MemoryDump objects
 * on the heap, filled from a file by loadFile or from the instrument by a read that reports
 * through printProgress. That hook keeps its state in lastShown, which has to be reset before a
 * command starts.
 */
#include "host/memory_commands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "host/headless_host.h"
#include "operations/memory_differences.h"
#include "operations/memory_dump_file.h"
#include "operations/whole_memory.h"
#include "platform/dos_files.h"
#include "platform/host.h"
#include "platform/midi_link.h"
#include "voice/instrument_model.h"
#include "voice/instrument_unit.h"
#include "voice/voice_session.h"

namespace {

constexpr int doneStatus = 0, failedStatus = 1, usageStatus = 2;

// One line on standard error each time an area begins and ends. The hook is
// a plain function, so what it last showed is kept here, for the one command
// a process runs (runMemoryCommand starts it afresh).
const MemoryProgress nothingShown = {"", -1, 0, 0};
MemoryProgress lastShown = nothingShown;
// Prints when the place or the activity changes and when an area reaches its total: of the calls
// 0/4, 1/4 and 4/4 for one area the first and last give a line. A repeated 4/4 is not printed
// again, because lastShown is updated on each call, printed or not.
bool printProgress(const MemoryProgress& progress) {
  bool areaDone = progress.done == progress.total;
  bool newArea = progress.place != lastShown.place || std::string(progress.doing) != lastShown.doing;
  if (newArea || (areaDone && lastShown.done != progress.done)) std::fprintf(stderr, "%s\n", progressText(progress).c_str());
  lastShown = progress;
  return true;
}

// Notes on converted content go to standard output and notes on skipped content to standard error;
// neither stops the load. After false the reason has been printed, so callers just return their
// failure status.
bool loadFile(const std::string& path, MemoryDump* dump) {
  DumpReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  if (!loadDumpFile(path.c_str(), dump, &counts, &problem, &converted)) {
    std::fprintf(stderr, "tessaline: %s: %s\n", path.c_str(), problem.c_str());
    return false;
  }
  for (const std::string& line : converted) std::printf("%s: %s\n", path.c_str(), line.c_str());
  std::string skipped = dumpSkippedText(counts);
  if (!skipped.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), skipped.c_str());
  return true;
}

// Areas with nothing to say are left out, and the comma goes in only once there is text before it.
std::string holdingText(const MemoryDump& dump) {
  std::string text;
  for (int place = 0; place < dumpAreaCount; ++place) {
    std::string part = areaHoldingText(dump, place);
    if (!part.empty()) text += (text.empty() ? "" : ", ") + part;
  }
  return text;
}

void sayUnanswered(const MemoryRead& read, const char* consequence) {
  for (int place = 0; place < dumpAreaCount; ++place)
    if (read.unanswered[place])
      std::printf("The %s did not answer for the %s: %s\n", modelName(), dumpMemoryArea(place).name, consequence);
}

// A tone's entry below its line, each of its lines indented.
void printIndented(const std::string& entry) {
  // A final newline adds no empty line, since the loop ends when at reaches the size. Trailing
  // blanks are cut; for a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to
  // 0, which leaves an empty text.
  for (std::size_t at = 0; at < entry.size();) {
    std::size_t end = entry.find('\n', at);
    if (end == std::string::npos) end = entry.size();
    std::string line = entry.substr(at, end - at);
    std::printf("    %s\n", line.substr(0, line.find_last_not_of(' ') + 1).c_str());
    at = end + 1;
  }
}

int backUp(const std::string& path) {
  auto dumpRead = std::make_unique<MemoryDump>();  // too large for the stack
  MemoryDump& dump = *dumpRead;
  std::string reason;
  // Before the instrument is read: a backup that cannot be kept is not worth its time.
  if (!dosCanReplaceOrdinaryFile(path.c_str(), &reason)) {
    std::printf("Not backed up: %s: %s\n", path.c_str(), reason.c_str());
    return failedStatus;
  }
  std::string instrument = linkedInstrumentText();
  std::fprintf(stderr, "Reading from %s\n", instrument.c_str());
  MemoryRead read = readInstrumentMemory(nullptr, &dump, printProgress);
  // Said before the result is checked, so the silent areas are named even when the read as a whole
  // failed.
  sayUnanswered(read, "left out");
  if (read.result != linkDone) {
    std::printf("%s\n", backupRefusalText(read.result).c_str());
    return failedStatus;
  }
  // The dump is saved under the device id of the unit the session talks to. A failed read has
  // returned by now, so it never reaches the file.
  if (!saveDumpFile(path.c_str(), dump, voiceSession.unitDeviceId, &reason)) {
    std::printf("Not backed up: %s: %s\n", path.c_str(), reason.c_str());
    return failedStatus;
  }
  std::printf("Backed up to %s from %s: %s\n", path.c_str(), instrument.c_str(), holdingText(dump).c_str());
  return doneStatus;
}

int restore(const std::string& path) {
  auto fileRead = std::make_unique<MemoryDump>();
  const MemoryDump& file = *fileRead;
  // The file is loaded in full before the instrument is touched, so an unreadable one changes
  // nothing there.
  if (!loadFile(path, fileRead.get())) return failedStatus;
  std::string instrument = linkedInstrumentText();
  std::fprintf(stderr, "%s holds %s\nRestoring it to %s\n", path.c_str(), holdingText(file).c_str(), instrument.c_str());
  RestoreReport report = restoreMemory(file, printProgress);
  for (const std::string& line : restoreReportLines(report, instrument)) std::printf("%s\n", line.c_str());
  return restoreVerified(report) ? doneStatus : failedStatus;
}

int compare(const HostSettings& settings) {
  // Both dumps stand in one heap array: a is always the first file, b the second file or the
  // instrument.
  auto dumps = std::make_unique<MemoryDump[]>(2);
  MemoryDump &a = dumps[0], &b = dumps[1];
  const std::string& first = settings.comparePaths[0];
  if (!loadFile(first, &a)) return failedStatus;
  std::vector<MemoryDifference> differences;
  std::string second = linkedInstrumentText();
  if (settings.comparePaths.size() > 1) {
    second = settings.comparePaths[1];
    if (!loadFile(second, &b)) return failedStatus;
    differences = memoryDifferences(a, b, first.c_str(), second.c_str());
  } else {
    std::fprintf(stderr, "Reading from %s\n", second.c_str());
    // The read is given a as well as b, so that what the file holds can decide what is asked of
    // the instrument.
    MemoryRead read = readWhatTheFileHolds(a, &b, printProgress);
    if (read.result != linkDone) {
      std::printf("Not compared: %s\n", memoryLinkProblem(read.result).c_str());
      return failedStatus;
    }
    differences = instrumentDifferences(a, b, first.c_str());
  }
  std::printf("%s -> %s\n", first.c_str(), second.c_str());  // which way the arrows go
  for (const MemoryDifference& difference : differences) {
    std::printf("%s\n", difference.text.c_str());
    // A negative record marks a difference with no tone record to compare further, so it gets its
    // one line only.
    if (!settings.compareAll || difference.record < 0) continue;
    for (const std::string& entry : toneDifferences(a, b, difference.record)) printIndented(entry);
  }
  if (differences.empty()) std::printf("No differences\n");
  // Finding differences counts as status 1, the same as a failure, so a script can test for
  // equality by the status alone.
  return differences.empty() ? doneStatus : failedStatus;
}

}  // namespace

int runMemoryCommand(const HostSettings& settings, const std::function<void()>& linkOpened) {
  installHeadlessHost(".", isHostMidiLink(settings.midi));
  lastShown = nothingShown;
  // Two paths mean file against file. A backup or restore, with no paths to compare, and a
  // comparison with one path need the link.
  bool needsInstrument = settings.comparePaths.size() != 2;
  std::string error;
  bool logRefused = false;
  if (needsInstrument && !openMidiLink(settings.midi, &error, &logRefused)) {
    std::fprintf(stderr, "tessaline: %s\n", error.c_str());
    installHost(nullptr);
    // The || binds before the ?:, so a host port or a refused log gives 2, while a simulated
    // instrument that cannot start, for instance for a bad voice file, gives 1.
    return isHostMidiLink(settings.midi) || logRefused ? usageStatus : failedStatus;
  }
  if (needsInstrument) linkOpened();
  // If several paths are set, backup wins over restore and restore over compare.
  int status = !settings.backupPath.empty()    ? backUp(settings.backupPath)
               : !settings.restorePath.empty() ? restore(settings.restorePath)
                                               : compare(settings);
  // Pushes the result out before the link is taken down. closeMidiLink also runs after a
  // comparison of two files, which opened no link here.
  std::fflush(stdout);
  closeMidiLink();
  installHost(nullptr);
  return status;
}
