#include "operations/bank_file_access.h"

#include <memory>
#include <vector>

#include "operations/file_data_sets.h"
#include "operations/model_files.h"
#include "operations/sysex_file.h"
#include "platform/dos_files.h"
#include "voice/instrument_model.h"

namespace {

// What each reason for skipping is called, for one and for several.
const char* const skipWords[skipReasonCount][2] = {
    {"with a bad checksum", "with a bad checksum"},
    {"for another area", "for other areas"},
    {"other message", "other messages"},
    {"part of a tone", "parts of tones"},
    {"with no free slot", "with no free slot"},
    {"stray byte", "stray bytes"},
};

}  // namespace

BankLoad loadBankFile(const char* name, ToneBank* bank, BankReadCounts* counts, std::string* problem,
                      std::vector<std::string>* converted) {
  std::vector<uint8_t> bytes;
  switch (readSysExFile(name, bankFileLimit, &bytes, problem)) {
    case sysExFileRead: break;
    case sysExFileTooBig: *problem = "over 4 MB, not a bank file"; return bankTooBig;
    case sysExFileUnreadable: return bankUnreadable;
  }
  std::vector<std::string> report = carryToModel(&bytes, modelName());
  if (converted) *converted = report;
  auto read = std::make_unique<ToneBank>();  // the shown bank stays as it was unless this one has a tone
  if (readBankBytes(bytes.data(), bytes.size(), read.get(), counts) == 0) {
    // A file without a tone is named by the messages it holds; its other bytes need no count.
    BankReadCounts messages = *counts;
    messages.skipped[skippedStrayBytes] = 0;
    std::string skipped = skippedText(messages);
    *problem = "no " + std::string(modelName()) + " tone in it" + (skipped.empty() ? "" : ", " + skipped);
    return bankNoTone;
  }
  *bank = *read;
  return bankLoaded;
}

bool saveBankFile(const char* name, const ToneBank& bank, uint8_t deviceId, std::string* reason) {
  std::vector<uint8_t> file(bankFileSize);
  std::size_t length = writeBankBytes(bank, deviceId, file.data());
  return dosReplaceFile(name, file.data(), length, reason);
}

std::string skippedText(const BankReadCounts& counts) { return skippedCountsText(counts.skipped, skipWords, skipReasonCount); }
