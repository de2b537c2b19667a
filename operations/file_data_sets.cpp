#include "operations/file_data_sets.h"

#include <cstring>
#include <vector>

namespace {

// One complete message, F0 to F7: a data set's bytes go to the reader.
int takeMessage(const uint8_t* m, std::size_t length, TakeDataByte take, void* reader, int* passed) {
  RolandMessage message{};
  RolandRefusal refusal = parseRolandMessage(m, static_cast<int>(length), &message);
  if (refusal == refusedChecksum && m[rolandCommandAt] == dt1Command) {
    ++passed[passedBadChecksum];
    return 0;
  }
  if (refusal != rolandAccepted || message.command != dt1Command) {
    ++passed[passedOtherMessage];
    return 0;
  }
  bool kept = false;
  for (int i = 0; i < message.dataLength; ++i) kept |= take(message.address + i, message.data[i], reader);
  if (kept) return 1;
  ++passed[passedOtherArea];
  return 0;
}

}  // namespace

int walkFileDataSets(const uint8_t* bytes, std::size_t length, std::size_t longest, TakeDataByte take, void* reader,
                     int passed[passedOverCount]) {
  std::memset(passed, 0, passedOverCount * sizeof *passed);
  std::vector<uint8_t> message(longest);  // the message being gathered
  std::size_t held = 0;
  bool inMessage = false, tooLong = false;
  int taken = 0;
  for (std::size_t i = 0; i < length; ++i) {
    uint8_t byte = bytes[i];
    if (byte >= firstRealTime) continue;  // may stand anywhere, even inside a message
    if (byte == sysExStart) {
      if (inMessage) ++passed[passedOtherMessage];  // cut off by the next one
      inMessage = true;
      tooLong = false;
      held = 0;
    } else if (!inMessage) {
      ++passed[passedStrayByte];
      continue;
    } else if (byte >= 0x80 && byte != sysExEnd) {
      ++passed[passedOtherMessage];  // a status byte cuts the message off
      inMessage = false;
      continue;
    }
    if (held < longest) message[held++] = byte;
    else tooLong = true;
    if (byte == sysExEnd) {
      inMessage = false;
      if (tooLong) ++passed[passedTooLong];
      else taken += takeMessage(message.data(), held, take, reader, passed);
    }
  }
  if (inMessage) ++passed[passedOtherMessage];  // the file ends inside one
  return taken;
}

std::string skippedCountsText(const int* counts, const char* const (*words)[2], int reasons) {
  std::string text;
  for (int reason = 0; reason < reasons; ++reason) {
    int n = counts[reason];
    if (n == 0) continue;
    text += (text.empty() ? "skipped " : ", ") + std::to_string(n) + " " + words[reason][n == 1 ? 0 : 1];
  }
  return text;
}
