// Any file as a bank file, through the loader the tone memory screen uses:
// data sets as they stand, or a Standard MIDI File (the input starting with
// "MThd") read for its system-exclusive events. A load that finds a tone
// fills as many slots as it reports; any other outcome leaves the shown bank
// exactly as it was, with a reason to show.
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/fuzz_platform.h"
#include "operations/bank_file_access.h"

namespace {

ToneBank shown, before;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string path = fuzzScratchDirectory() + "/bank.syx";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) fuzzFailure("cannot write the bank file");

  std::memset(&shown, 0x5A, sizeof shown);
  for (bool& filled : shown.filled) filled = true;
  before = shown;
  BankReadCounts counts;
  std::string problem;
  BankLoad outcome = loadBankFile(path.c_str(), &shown, &counts, &problem);
  if (outcome == bankLoaded) {
    int filled = 0;
    for (bool f : shown.filled) filled += f;
    if (filled == 0 || filled != counts.tones) fuzzFailure("a load that reports other tones than it filled");
    for (int s = 0; s < toneSlotCount; ++s)
      for (int i = 0; shown.filled[s] && i < toneSlotSize; ++i)
        if (shown.slot[s][i] > 0x7F) fuzzFailure("a tone byte above 7 bits");
  } else {
    if (std::memcmp(&shown, &before, sizeof shown) != 0) fuzzFailure("a failed load changed the shown bank");
    if (problem.empty()) fuzzFailure("a failed load without a reason");
  }
  return 0;
}
