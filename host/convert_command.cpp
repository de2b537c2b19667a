/*
 * Converts one file in a straight line: read it whole, sort its data sets by address, settle which
 * model it comes from, convert, and replace OUT. Each step returns early with its exit status, and
 * OUT is touched only by the last one, so an earlier failure leaves it as it was. Problems with
 * the names or the input go to standard error; the report and the reasons for not writing go to
 * standard output.
 */
#include "host/convert_command.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "operations/memory_dump_file.h"
#include "operations/model_files.h"
#include "operations/sysex_file.h"
#include "platform/dos_files.h"

namespace {

constexpr int doneStatus = 0, failedStatus = 1, usageStatus = 2;
constexpr uint8_t defaultDeviceId = 0x10;  // unit 17, where every model of the family starts

// Whether the two names are one file (a link, another path to it).
bool sameFile(const std::string& a, const std::string& b) {
  // stat fails for an OUT that does not exist yet, and then only equal names count as the same
  // file. Otherwise device and inode together decide.
  struct stat first{}, second{};
  if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0) return a == b;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

int runConvertCommand(const HostSettings& settings) {
  const std::string& in = settings.convertPath;
  const std::string& outName = settings.convertOut;
  if (sameFile(in, outName)) {
    std::fprintf(stderr, "tessaline: %s: the converted file is never written over the one it comes from\n",
                 outName.c_str());
    return usageStatus;
  }
  std::vector<uint8_t> bytes;
  std::string problem;
  switch (readSysExFile(in.c_str(), dumpFileLimit, &bytes, &problem)) {
    case sysExFileRead: break;
    // Gets its reason here and shares the message of the unreadable case.
    case sysExFileTooBig: problem = "over 4 MB, not a file of sounds"; [[fallthrough]];
    case sysExFileUnreadable:
      std::fprintf(stderr, "tessaline: %s: %s\n", in.c_str(), problem.c_str());
      return failedStatus;
  }
  AddressedBytes file;  // its bytes are on the heap
  readAddressedBytes(bytes.data(), bytes.size(), &file);
  if (file.dataSets == 0) {
    std::fprintf(stderr, "tessaline: %s: no data sets of the LA family in it\n", in.c_str());
    return failedStatus;
  }
  // modelName is asked, not model: model starts with a default name and cannot show whether
  // --model was given.
  bool modelGiven = !settings.modelName.empty();
  int fallback = modelGiven ? laModelNamed(settings.modelName.c_str()) : laD10;
  ModelRecognition recognised = recogniseModel(file, fallback, modelGiven ? "--model" : "the default model");
  int to = laModelNamed(settings.convertTo.c_str());
  std::printf("%s: %s\n", in.c_str(), recognised.text.c_str());
  FileConversion conversion = convertFile(file, recognised.model, to, defaultDeviceId);
  for (const std::string& line : conversion.report) std::printf("%s\n", line.c_str());
  // Checked before the write, so an empty result never replaces an existing OUT.
  if (conversion.dataSetCount == 0) {
    std::printf("Not written: nothing in %s has a counterpart on the %s\n", in.c_str(), laModelName(to));
    return failedStatus;
  }
  std::string reason;
  if (!dosReplaceOrdinaryFile(outName.c_str(), conversion.dataSets.data(), conversion.dataSets.size(), &reason)) {
    std::printf("Not written: %s: %s\n", outName.c_str(), reason.c_str());
    return failedStatus;
  }
  std::printf("Wrote %s: %d data set%s for %s\n", outName.c_str(), conversion.dataSetCount,
              conversion.dataSetCount == 1 ? "" : "s", withArticle(to).c_str());
  return doneStatus;
}
