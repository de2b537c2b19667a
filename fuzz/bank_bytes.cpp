// Any bytes as a bank file: the tones found are counted as filled slots, and
// the bank written from them reads back as the same bank.
#include <cstring>
#include <vector>

#include "fuzz/fuzz_platform.h"
#include "operations/bank_files.h"

namespace {

ToneBank firstRead, secondRead;
uint8_t written[bankFileSize];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  BankReadCounts counts;
  int tones = readBankBytes(data, size, &firstRead, &counts);
  int filled = 0;
  for (bool f : firstRead.filled) filled += f;
  if (tones != filled || tones != counts.tones) fuzzFailure("the tone count is not the filled slots");
  for (int n : counts.skipped)
    if (n < 0) fuzzFailure("a negative count");

  std::size_t length = writeBankBytes(firstRead, 0x10, written);
  if (length != static_cast<std::size_t>(filled) * bankDataSetSize) fuzzFailure("a written bank of the wrong length");
  BankReadCounts again;
  if (readBankBytes(written, length, &secondRead, &again) != tones) fuzzFailure("the written bank holds other tones");
  for (int n : again.skipped)
    if (n != 0) fuzzFailure("the written bank has something to skip");
  for (int s = 0; s < toneSlotCount; ++s) {
    if (firstRead.filled[s] != secondRead.filled[s]) fuzzFailure("a slot filled differently after writing");
    if (firstRead.filled[s] && std::memcmp(firstRead.slot[s], secondRead.slot[s], toneSlotSize) != 0)
      fuzzFailure("a tone changed by writing and reading");
  }
  return 0;
}
